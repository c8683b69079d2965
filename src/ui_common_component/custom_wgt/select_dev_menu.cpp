/*
 * Turns four buttons into one signal: each button is bound to a size, and on_click_btn hides the
 * pop-up and emits that size. The width follows the text of btn_select, measured again on each
 * show and language change.
 */
#include "select_dev_menu.h"

#include "frameless.h"
#include "ui_select_dev_menu.h"

#include <QEvent>

namespace {
constexpr int smallest_width = 94;
constexpr int text_padding = 16;
} // namespace

select_dev_menu::select_dev_menu(QWidget* parent) : base_wgt(parent), ui(std::make_unique<Ui::select_dev_menuClass>())
{
    ui->setupUi(this);
    frameless::make_popup(this, ui->main_wgt);
    // The empty size marks free selection: btn_select emits (false, 0, 0), while btn_1280_720
    // emits (true, 1280, 720).
    const std::pair<QPushButton*, QSize> entries[] = {{ui->btn_select, {0, 0}},
                                                      {ui->btn_1280_720, {1280, 720}},
                                                      {ui->btn_854_480, {854, 480}},
                                                      {ui->btn_640_480, {640, 480}}};
    for (const auto& entry : entries)
        connect(entry.first, &QPushButton::clicked, this, [this, size = entry.second] { on_click_btn(size); });
}

select_dev_menu::~select_dev_menu() = default;

void select_dev_menu::on_click_btn(const QSize& size)
{
    hide();
    emit sig_custom_select(!size.isEmpty(), size.width(), size.height());
}

void select_dev_menu::fit_width()
{
    const int text_width = ui->btn_select->fontMetrics().horizontalAdvance(ui->btn_select->text());
    // A text 70 pixels wide gives 86, so the minimum of 94 applies; one of 100 gives 116.
    setFixedWidth(qMax(smallest_width, text_width + text_padding));
}

void select_dev_menu::showEvent(QShowEvent* event)
{
    fit_width();
    base_wgt::showEvent(event);
}

void select_dev_menu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Must come before fit_width, which measures the new text.
        ui->retranslateUi(this);
        fit_width();
    }
    base_wgt::changeEvent(event);
}
