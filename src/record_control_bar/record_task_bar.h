#pragma once

#include "ui_common_component/auto_stop_form.h"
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
    /// Shows the limit of that condition, and stores the settings as they stand: a change of condition is kept also
    /// when the pop-up is then cancelled.
    void on_condition_changed(int index);

    const std::unique_ptr<Ui::record_task_barClass> ui;
    auto_stop_form m_form{};
};
