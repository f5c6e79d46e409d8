// A group box drawn as the platform draws it: the frame line runs through
// the middle of the caption's line and the caption sits on it, so that the
// stored places of the controls inside (from y = 16) fall inside the frame.
#pragma once

#include <QGroupBox>

class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent = nullptr);

    // Where the caption is drawn and where the frame begins, in the box's
    // own coordinates (the caption: its text alone).
    QRect CaptionRect() const;
    QRect FrameRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
