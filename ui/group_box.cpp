#include "ui/group_box.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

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
    // An etched line, drawn here: the style's own group-box frame keeps a
    // caption's height free above itself.
    QPainter painter(this);
    qDrawShadeRect(&painter, FrameRect(), palette(), true, 1, 0);

    if (title().isEmpty())
        return;
    const QRect caption = CaptionRect();
    painter.fillRect(caption.adjusted(-CaptionGap, 0, CaptionGap, 0), palette().window());
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}
