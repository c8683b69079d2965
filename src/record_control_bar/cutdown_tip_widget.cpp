/*
 * Fills a click-through tip with the hot keys' texts and grows it to fit them.
 */
#include "record_control_bar/cutdown_tip_widget.h"

#include "platform/desktop/window_effects.h"
#include "record_control_bar/overlay_window.h"
#include "ui_cutdown_tip_widget.h"

#include <QIcon>

namespace {
constexpr int corner_radius = 8;
}

cutdown_tip_widget::cutdown_tip_widget(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::cutdown_tip_widgetClass>())
{
    ui->setupUi(this);
    make_click_through_window(this);
    platform::mask_to_body(this, ui->widget, corner_radius);
    setWindowIcon(QIcon(":/image/logo.png"));
    setWindowTitle(tr("Quelmo"));
}

cutdown_tip_widget::~cutdown_tip_widget() = default;

void cutdown_tip_widget::set_hotkeys(const QString& start_or_stop, const QString& pause)
{
    ui->label_3->setText(start_or_stop);
    ui->label_4->setText(pause);
    // The style sheet's font must be in force before the size hint is taken. The caller places the
    // tip by this size before showing it, and shorter texts never shrink it.
    ensurePolished();
    resize(size().expandedTo(sizeHint()));
}
