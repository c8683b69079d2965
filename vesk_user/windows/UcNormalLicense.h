#pragma once

#include "vesk_user/windows/AccountPopup.h"

#include <memory>

namespace Ui {
class UcNormalLicense;
}

/// The account pop-up of a licensed member. It tells whenever it closes.
class UcNormalLicense : public AccountPopup
{
    Q_OBJECT

public:
    explicit UcNormalLicense(QWidget* parent);
    ~UcNormalLicense() override;

signals:
    void sCLose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::UcNormalLicense> ui;
};
