// A list box's frame on whole device pixels. Where the window is scaled by a
// fraction (1.5 x), a list whose edge falls between two device pixels loses
// a frame line: the style draws it on the half pixel, where the list's clip
// cuts it off or the list's inside, painted afterwards on whole pixels,
// covers it. Installed on such a frame, this draws the style's own frame
// once more, on the outermost device pixels that are wholly the frame's.
#pragma once

#include <QObject>

class WholePixelFrame : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
