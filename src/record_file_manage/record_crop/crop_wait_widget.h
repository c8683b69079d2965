#pragma once

#include "vesk_widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class crop_wait_widgetClass;
}

/// The small busy dialog of an export: a spinner, a percentage and Cancel. It knows nothing of the job.
class crop_wait_widget : public BaseDialog
{
    Q_OBJECT

public:
    explicit crop_wait_widget(QWidget* parent = nullptr);
    ~crop_wait_widget() override;

public slots:
    void on_set_progress(int progress);

signals:
    /// The user has closed the dialog.
    void sig_cancel_crop();

private:
    std::unique_ptr<Ui::crop_wait_widgetClass> ui;
};
