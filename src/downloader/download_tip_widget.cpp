#include "downloader/download_tip_widget.h"
#include "ui_download_tip_widget.h"

#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"

#include <QGuiApplication>

#include <QTimer>

namespace {

constexpr int panel_radius = 8;
constexpr int lifetime_ms = 5000;
constexpr QPoint corner_margin(10, 50);

} // namespace

download_tip_widget::download_tip_widget(QWidget* parent)
    : QWidget(parent, Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::Tool)
{
    Ui::download_tip_widgetClass ui;
    ui.setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    platform::mask_to_body(this, ui.widget, panel_radius);

    connect(ui.btn_close, &QPushButton::clicked, this, &QWidget::hide);
    // Precise: the default timer for such a delay may close it 5 % early.
    QTimer::singleShot(lifetime_ms, Qt::PreciseTimer, this, &QWidget::close);
}

void download_tip_widget::show_at_corner()
{
    auto* toast = new download_tip_widget;
    QRect place = toast->rect();
    // The free part, which i3 states only by its bar's struts.
    place.moveBottomRight(platform::available_area(QGuiApplication::primaryScreen()).bottomRight() - corner_margin);
    toast->move(place.topLeft());
    toast->show();
}
