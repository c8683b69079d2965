#pragma once

#include "base_wgt.h"

#include <memory>

namespace Ui {
class select_dev_menuClass;
}

/// The pop-up that offers a freely selected recording area or one of three fixed sizes.
class select_dev_menu : public base_wgt
{
    Q_OBJECT

public:
    explicit select_dev_menu(QWidget* parent = nullptr);
    ~select_dev_menu() override;

signals:
    void sig_custom_select(bool is_fixed_size, int width, int height);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_click_btn(const QSize& size);
    void fit_width();

    std::unique_ptr<Ui::select_dev_menuClass> ui;
};
