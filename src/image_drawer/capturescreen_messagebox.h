#pragma once

#include "ui_common_component/custom_wgt/card_dialog.h"

#include <memory>

namespace Ui {
class capturescreen_messageboxClass;
}

/// The note after a screenshot. It is accepted when the user asks for the picture's folder.
class capturescreen_messagebox : public card_dialog
{
    Q_OBJECT

public:
    explicit capturescreen_messagebox(QWidget* parent = nullptr);
    ~capturescreen_messagebox() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    static void on_check_again_changed(bool ticked);

    const std::unique_ptr<Ui::capturescreen_messageboxClass> ui;
};
