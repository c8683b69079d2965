#pragma once

#include <QWidget>

/// Paints a picture over its whole area.
class pin_pixmap : public QWidget
{
public:
    pin_pixmap(QPixmap pixmap, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap pixmap;
};
