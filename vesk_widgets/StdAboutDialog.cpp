/*
 * Supplies AboutDialog with fixed measures and a style sheet, and adds no behaviour.
 */
#include "vesk_widgets/StdAboutDialog.h"

namespace {

// The # rules match object names and, being more specific, win over the QLabel rule.
constexpr char style_sheet[] = "QLabel { font-size: 12px; color: #797979; }"
                               "#label_2 { font-size: 16px; margin-top: 5px; color: #000000; }"
                               "#checkUpdateBtn { color: #128CF1; }";

} // namespace

StdAboutDialog::StdAboutDialog(QWidget* parent) : AboutDialog({{360, 237}, {35, 26, 35, 25}, 12, style_sheet}, parent)
{
}
