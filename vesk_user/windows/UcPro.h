#pragma once

#include "vesk_user/windows/AccountPopup.h"

#include <memory>

namespace Ui {
class UcPro;
}

/// The account pop-up with the subscription plan; a long plan name makes it taller.
class UcPro : public AccountPopup
{
    Q_OBJECT

public:
    explicit UcPro(QWidget* parent);
    ~UcPro() override;

private:
    std::unique_ptr<Ui::UcPro> ui;
};
