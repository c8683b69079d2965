#pragma once

#include "vesk_widgets/StdIconDropdown.h"

/// The drop-down of the account library in its grey look: the layout, list and arrows of StdIconDropdown.
class StdIconDropdownGray : public StdIconDropdown
{
    Q_OBJECT

public:
    explicit StdIconDropdownGray(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString grayBlock() const;
};
