#pragma once

#include "card_dialog.h"

class QUrl;

/// Asks for help with translating, and opens a prepared mail to the support address.
class help_us_translate : public card_dialog
{
    Q_OBJECT

public:
    explicit help_us_translate(QWidget* parent = nullptr);

    /// The prepared mail, as a "mailto:" address.
    static QUrl mail();

private:
    void send();
};
