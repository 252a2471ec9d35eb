/*
 * Holds one pixmap and paints it scaled to fit the box with its proportions kept, centred on the
 * palette's base colour; each setter stores the picture and schedules a repaint.
 */
#include "PhotoCtrl.h"

#include <QPainter>

PhotoCtrl::PhotoCtrl(QWidget* parent) : QWidget(parent)
{
}

void PhotoCtrl::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void PhotoCtrl::setPictureData(const QByteArray& bytes)
{
    QPixmap picture;
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    setPicture(picture);
}

void PhotoCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (m_picture.isNull())
        return;
    const QPixmap fitted = m_picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A 200×100 picture in a 100×100 box scales to 100×50 and is drawn at (0, 25).
    painter.drawPixmap((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted);
}
