/*
 * Shows a frameless popup whose rows share one event filter: entering or leaving a row recolours
 * its label, and a left press emits the row's object name and hides the menu.
 */
#include "source_popup_menu.h"

#include "platform/desktop/window_effects.h"
#include "ui_source_popup_menu.h"

#include <QMouseEvent>

namespace {

constexpr int corner_radius = 6;

constexpr char hover_style[] = "QLabel{color: #FF7D38;font-family: Poppins;font-size: 14px;font-weight: 400;}";
constexpr char plain_style[] = "QLabel{color: #101417;font-family: Poppins;font-size: 14px;font-weight: 400;}";

} // namespace

source_popup_menu::source_popup_menu(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::source_popup_menuClass>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::Popup);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlag(Qt::NoDropShadowWindowHint);
    // The rows are plain widgets without a clicked signal, so their mouse events are caught here.
    for (QWidget* row :
         {ui->wgt_up, ui->wgt_down, ui->wgt_top, ui->wgt_botton, ui->wgt_full_screen, ui->wgt_scale_screen})
        row->installEventFilter(this);
    platform::mask_to_body(this, ui->main_wgt, corner_radius);
}

source_popup_menu::~source_popup_menu() = default;

bool source_popup_menu::eventFilter(QObject* watched, QEvent* event)
{
    auto* row = qobject_cast<QWidget*>(watched);
    auto* label = row ? row->findChild<QLabel*>() : nullptr;
    // Both the colours and the click depend on this label; a row without one would not react at
    // all.
    if (label) {
        if (event->type() == QEvent::Enter) {
            label->setStyleSheet(hover_style);
        } else if (event->type() == QEvent::Leave) {
            label->setStyleSheet(plain_style);
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // The object names from the form serve as the action names, so renaming a row there
            // changes what receivers get.
            emit sig_click_action(row->objectName());
            hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void source_popup_menu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
