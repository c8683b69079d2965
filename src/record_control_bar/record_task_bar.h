#pragma once

#include "ui_common_component/custom_wgt/base_wgt.h"

#include <memory>

namespace Ui {
class record_task_barClass;
}

/// The pop-up that edits the auto-stop settings during a recording. It shows them as they were when it was made.
class record_task_bar : public base_wgt
{
    Q_OBJECT

public:
    explicit record_task_bar(QWidget* parent = nullptr);
    ~record_task_bar() override;

    void on_click_ok();
    void on_click_cancel();

private:
    void load_auto_stop();
    void save_auto_stop();
    void set_auto_stop_enabled(bool on);
    void on_condition_changed(int index);

    const std::unique_ptr<Ui::record_task_barClass> ui;
};
