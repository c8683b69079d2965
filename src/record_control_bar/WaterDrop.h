#pragma once

#include "record_control_bar/veil_window.h"

#include <QVariantAnimation>

/// The ripple of one click: a disc that hollows out from its centre. Closing it deletes it.
class WaterDrop : public veil_window
{
    Q_OBJECT

public:
    explicit WaterDrop(int radius, QWidget* parent = nullptr);

    /// The colour's own alpha is not used.
    void set_color(QColor color);
    void move_to(QPoint centre);
    void start();

public slots:
    void onRaduisChanged(const QVariant& value);

signals:
    /// Nothing is left of the ripple.
    void sig_close();

protected:
    QPainterPath outline() const override;

private:
    QVariantAnimation animation;
    int inner_radius = 0;
    const int radius;
};
