#pragma once

#include "card_dialog.h"

/// Asks for help with translating, and opens a prepared mail to the support address.
class help_us_translate : public card_dialog
{
    Q_OBJECT

public:
    explicit help_us_translate(QWidget* parent = nullptr);

private:
    void send();
};
