#pragma once

#include "movable_panel.h"

#include <QWidget>

/// Base of our frameless windows and panels.
class base_wgt : public movable_panel<QWidget>
{
    Q_OBJECT

public:
    explicit base_wgt(QWidget* parent = nullptr);

    /// Makes this a frameless, translucent window with a shadow around `body`, its visible part. Without a
    /// compositing manager the window is cut to the body, with corners of that radius.
    void set_shadow_effect(QWidget* body, int radius = 8);

signals:
    /// On the press of any button.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
