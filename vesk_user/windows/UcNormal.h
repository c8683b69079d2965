#pragma once

#include "vesk_user/windows/AccountPopup.h"

#include <memory>

namespace Ui {
class UcNormal;
}

/// The account pop-up of a plain member: avatar, name and address, "Change Password" and "Log out".
class UcNormal : public AccountPopup
{
    Q_OBJECT

public:
    explicit UcNormal(QWidget* parent);
    ~UcNormal() override;

private:
    std::unique_ptr<Ui::UcNormal> ui;
};
