#pragma once

#include "icon_text_btn.h"

/// A tile with its icon above its text.
class image_btn_vertical : public icon_text_btn
{
    Q_OBJECT

public:
    explicit image_btn_vertical(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void on_left_press() override { emit clicked(); }
};
