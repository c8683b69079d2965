#include "vesk_user/windows/StdIconDropdownGray.h"

namespace {

const QString gray_block = QStringLiteral(
    "StdIconDropdownGray { background-color: #F3F3F3; color: #000; border-radius: 4px; padding-left: 12px; border: "
    "1px solid rgba(243,243,243,1); font-size: 14px;  } StdIconDropdownGray::drop-down { border-width: 0px; width: "
    "8px; height: 5px; margin-right: 12px; }StdIconDropdownGray QListView { background-color: #FFF; "
    "border:1px solid rgba(243,243,243,1); font-size: 14px; border-radius: 4px; margin: %1px 0 0 0;}"
    "StdIconDropdownGray QListView::item { height: 28px; padding: 0 15px 0 9px; color: #000; border-top-left-radius: "
    "4px; border-top-right-radius: 4px; border-bottom: 1px solid rgba(0,0,0,0.05); background-color: "
    "rgba(247,247,247,1); }StdIconDropdownGray QListView::item:selected { background-color: rgba(255,255,255,1); }");

} // namespace

StdIconDropdownGray::StdIconDropdownGray(QWidget* parent) : StdIconDropdown(parent)
{
    setStyleSheet(grayBlock());
}

QString StdIconDropdownGray::grayBlock() const
{
    return gray_block.arg(height() / 5);
}

void StdIconDropdownGray::resizeEvent(QResizeEvent* event)
{
    StdIconDropdown::resizeEvent(event);
    // The caller's part of the sheet keeps the grey rules; they follow the new height.
    if (!styleSheet().contains(grayBlock()))
        setStyleSheet(styleSheet() + grayBlock());
}
