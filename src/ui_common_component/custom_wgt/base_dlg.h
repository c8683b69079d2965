#pragma once

#include "movable_panel.h"

#include <QDialog>

/// Base of our frameless dialogs.
class base_dlg : public movable_panel<QDialog>
{
    Q_OBJECT

public:
    explicit base_dlg(QWidget* parent = nullptr);

    /// Makes this a frameless, translucent window with a shadow around `body`, its visible part. Without a
    /// compositing manager the window is cut to the body, with corners of that radius.
    void set_shadow_effect(QWidget* body, int radius = 8);

signals:
    /// On the press of any button.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
