/*
 * Draws a named picture as a button, asking picture() for it at each paint, so the drawing follows
 * the current screen's ratio.
 */
#include "picture_button.h"

#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace agirlik {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PictureButton::setPicture(const QString& name)
{
    m_picture = name;
    update();
}

QSize PictureButton::sizeHint() const
{
    // Ratio 1.0 because size() counts the pixmap's own pixels, twice as many in a "@2x" drawing.
    return m_picture.isEmpty() ? QSize() : picture(m_picture, 1.0).size();
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void PictureButton::paintEvent(QPaintEvent*)
{
    if (m_picture.isEmpty())
        return; // transparent
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 0), picture(m_picture, devicePixelRatioF()));
}

} // namespace agirlik
