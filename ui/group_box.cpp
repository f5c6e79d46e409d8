#include "ui/group_box.h"

#include <QPainter>
#include <QStyleOptionFrame>
#include <QStylePainter>

namespace {

// The caption's distance from the left edge, and the blank on each side of
// it that interrupts the frame line.
constexpr int CaptionLeft = 8;
constexpr int CaptionGap = 2;

}  // namespace

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

QRect GroupBox::CaptionRect() const
{
    const QFontMetrics metrics = fontMetrics();
    return QRect(CaptionLeft, 0, metrics.horizontalAdvance(title()), metrics.height());
}

QRect GroupBox::FrameRect() const
{
    return rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

void GroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox box;
    initStyleOption(&box);

    QStyleOptionFrame frame;
    frame.QStyleOption::operator=(box);
    frame.rect = FrameRect();
    frame.features = box.features;
    frame.lineWidth = box.lineWidth;
    frame.midLineWidth = box.midLineWidth;
    painter.drawPrimitive(QStyle::PE_FrameGroupBox, frame);

    if (title().isEmpty())
        return;
    const QRect caption = CaptionRect();
    painter.fillRect(caption.adjusted(-CaptionGap, 0, CaptionGap, 0), palette().window());
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                         palette(), isEnabled(), title(), QPalette::WindowText);
}
