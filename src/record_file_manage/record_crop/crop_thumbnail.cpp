/*
 * Shows a spinner until a picture arrives, then paints a copy scaled to the cell. The source stays
 * at its full size, so a resize scales from that and not from an already scaled copy.
 */
#include "record_file_manage/record_crop/crop_thumbnail.h"

#include "record_file_manage/record_crop/spinner.h"

#include <QPainter>

namespace {
constexpr int spinner_side = 20;
}

crop_thumbnail::crop_thumbnail(QWidget* parent) : QFrame(parent), m_spinner(new spinner(this))
{
    resize(cell_size);
    m_spinner->set_picture(":/image/crop/icon_rate.png");
    m_spinner->setGeometry((width() - spinner_side) / 2, (height() - spinner_side) / 2, spinner_side, spinner_side);
}

void crop_thumbnail::set_image(const QImage& image, bool half_size)
{
    m_spinner->hide();
    m_source = image;
    m_half_size = half_size;
    scale_picture();
}

void crop_thumbnail::scale_picture()
{
    if (m_source.isNull())
        return;
    // Scaling is in device pixels to stay sharp: at a ratio of 2, a 65x50 cell gets a picture of
    // 130x100 pixels, or with half_size one that fits within 65x50.
    const QSize pixels = size() * devicePixelRatioF();
    m_picture = m_source.scaled(m_half_size ? pixels / 2 : pixels,
                                m_half_size ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_picture.setDevicePixelRatio(devicePixelRatioF());
    update();
}

void crop_thumbnail::resizeEvent(QResizeEvent*)
{
    m_spinner->move((width() - m_spinner->width()) / 2, (height() - m_spinner->height()) / 2);
    scale_picture();
}

void crop_thumbnail::paintEvent(QPaintEvent*)
{
    const QSize margins = (size() - m_picture.size() / m_picture.devicePixelRatio()) / 2;
    QPainter(this).drawImage(margins.width(), margins.height(), m_picture);
}
