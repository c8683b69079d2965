#pragma once

#include "card_dialog.h"

#include <memory>

namespace Ui {
class quit_msgboxClass;
}

/// Asks whether closing the main window hides it to the tray or exits the program. The tray is offered while one runs.
class quit_msgbox : public card_dialog
{
    Q_OBJECT

public:
    explicit quit_msgbox(QWidget* parent = nullptr);
    ~quit_msgbox() override;

    /// Stores the answer in the settings. Call it after the dialog was accepted.
    void save_choice();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void offer_tray();

    std::unique_ptr<Ui::quit_msgboxClass> ui;
};
