#include "ui/whole_pixel_frame.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>

#include <cmath>

bool WholePixelFrame::eventFilter(QObject* watched, QEvent* event)
{
    auto* frame = qobject_cast<QFrame*>(watched);
    if (event->type() != QEvent::Paint || !frame || frame->frameShape() != QFrame::StyledPanel)
        return false;
    // The frame's place in device pixels, and the whole pixels within it.
    const qreal ratio = frame->devicePixelRatioF();
    const QPointF origin = QPointF(frame->mapTo(frame->window(), QPoint(0, 0))) * ratio;
    const QRectF device(origin, QSizeF(frame->size()) * ratio);
    const QPoint first(int(std::ceil(device.left())), int(std::ceil(device.top())));
    const QPoint end(int(std::floor(device.right())), int(std::floor(device.bottom())));
    if (QPointF(first) == device.topLeft() && QPointF(end) == device.bottomRight())
        return false;  // on whole pixels already: the style's frame is whole

    // The frame as usual first (an event filter runs before the widget).
    static_cast<QObject*>(frame)->event(event);

    // The style's frame, drawn at one pixel per pixel on the whole device
    // pixels, then laid over the frame pixel for pixel.
    QImage picture(end.x() - first.x(), end.y() - first.y(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QStyleOptionFrame option;
        option.initFrom(frame);
        option.rect = picture.rect();
        option.lineWidth = frame->lineWidth();
        option.midLineWidth = frame->midLineWidth();
        option.frameShape = frame->frameShape();
        if (frame->frameShadow() == QFrame::Sunken)
            option.state |= QStyle::State_Sunken;
        else if (frame->frameShadow() == QFrame::Raised)
            option.state |= QStyle::State_Raised;
        frame->style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, frame);
    }
    picture.setDevicePixelRatio(ratio);
    QPainter painter(frame);
    painter.drawImage((QPointF(first) - origin) / ratio, picture);
    return true;
}
