#pragma once

#include "vesk_widgets/AboutDialog.h"

/// The About box in a second layout: lower, white, with smaller texts and a blue accent.
class VESK_WIDGETS_EXPORT StdAboutDialog : public AboutDialog
{
    Q_OBJECT

public:
    explicit StdAboutDialog(QWidget* parent = nullptr);
};
