#include "pin_canvas.h"

#include "custom_widget_action.h"
#include "pin_pixmap.h"
#include "platform/desktop/window_effects.h"
#include "platform/desktop/windows.h"
#include "ui_pin_canvas.h"

#include <QClipboard>
#include <QGraphicsDropShadowEffect>
#include <QMenu>

namespace {

constexpr int min_zoom = 25;
constexpr int max_zoom = 200;
constexpr int wheel_zoom_step = 5;
constexpr int menu_zooms[] = {25, 50, 100, 200};
constexpr int zoom_label_ms = 1000;
constexpr QPoint close_button_from_top_right(-45, 20);
constexpr QSize main_menu_size(125, 120);
constexpr QSize zoom_menu_size(80, 120);
constexpr int menu_radius = 4;

QString percent_text(int percent)
{
    return QString::number(percent) + '%';
}

/// The colours come from the form's style sheet.
void style_menu(QMenu* menu, QSize minimum_size)
{
    menu->setWindowFlags(menu->windowFlags() | Qt::NoDropShadowWindowHint | Qt::FramelessWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setMinimumSize(minimum_size);
    platform::mask_to_body(menu, menu, menu_radius);
}

} // namespace

pin_canvas::pin_canvas(const QPixmap& pixmap, QWidget* parent)
    // It stays exactly over what it shows until the user drags it: a window manager would frame or move it.
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint)
    , ui(std::make_unique<Ui::pin_canvasClass>())
    , pixmap(pixmap)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* picture = new pin_pixmap(pixmap, this);
    picture->lower();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(picture);
    platform::mask_to_body(this, picture, 0);

    auto* shadow = new QGraphicsDropShadowEffect(picture);
    shadow->setOffset(1, 1);
    shadow->setColor(QColor(0, 0, 0, 38));
    shadow->setBlurRadius(margin);
    picture->setGraphicsEffect(shadow);

    set_zoom(zoom);
    ui->zoom_label->hide();
    hide_timer.setSingleShot(true);
    connect(&hide_timer, &QTimer::timeout, ui->zoom_label, &QWidget::hide);
    connect(ui->close_button, &QPushButton::clicked, this, &QWidget::close);
}

pin_canvas::~pin_canvas() = default;

void pin_canvas::mousePressEvent(QMouseEvent* event)
{
    drag.press(this, event);
    if (event->button() == Qt::RightButton)
        show_context_menu(event->globalPos());
}

void pin_canvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        drag.release();
}

void pin_canvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        close();
}

void pin_canvas::mouseMoveEvent(QMouseEvent* event)
{
    drag.follow(this, event);
}

void pin_canvas::wheelEvent(QWheelEvent* event)
{
    const int next = zoom + (event->angleDelta().y() > 0 ? wheel_zoom_step : -wheel_zoom_step);
    if (next < min_zoom || next > max_zoom)
        return;
    set_zoom(next);
    show_zoom_label();
}

void pin_canvas::enterEvent(QEvent*)
{
    ui->close_button->show();
}

void pin_canvas::leaveEvent(QEvent*)
{
    ui->close_button->hide();
}

void pin_canvas::resizeEvent(QResizeEvent*)
{
    ui->close_button->move(QPoint(width(), 0) + close_button_from_top_right);
    ui->zoom_label->move(width() / 2 - ui->zoom_label->width() / 2, height() / 2 - ui->zoom_label->height() / 2);
}

void pin_canvas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void pin_canvas::show_context_menu(QPoint position)
{
    auto* menu = new QMenu(this);
    style_menu(menu, main_menu_size);
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);

    menu->addAction(tr("Copy"), this, [this] { QApplication::clipboard()->setPixmap(pixmap); });

    auto* top = new custom_widget_action(tr("Top"), menu);
    top->set_checked(top_most);
    connect(top, &custom_widget_action::sig_is_check_state, menu, &QMenu::close);
    connect(top, &custom_widget_action::sig_is_check_state, this, &pin_canvas::set_top_most);
    menu->addAction(top);

    fill_zoom_menu(menu->addMenu(tr("Zoom")));
    menu->addAction(tr("Close"), this, &QWidget::close);
    menu->popup(position);
}

void pin_canvas::fill_zoom_menu(QMenu* menu)
{
    style_menu(menu, zoom_menu_size);
    for (int percent : menu_zooms) {
        if (percent != menu_zoom) {
            menu->addAction(percent_text(percent), this, [this, percent] { on_check_menu_zoom(percent); });
            continue;
        }
        auto* chosen = new custom_widget_action(percent_text(percent), menu);
        connect(chosen, &custom_widget_action::sig_is_check_state, menu, &QMenu::close);
        menu->addAction(chosen);
    }
}

void pin_canvas::on_check_menu_zoom(int percent)
{
    menu_zoom = percent;
    set_zoom(percent);
    show_zoom_label();
}

void pin_canvas::set_top_most(bool on_top)
{
    top_most = on_top;
    platform::set_stays_on_top(this, on_top);
}

void pin_canvas::set_zoom(int percent)
{
    zoom = percent;
    const QSizeF picture_size = QSizeF(pixmap.size()) * percent / (100 * pixmap.devicePixelRatio());
    setFixedSize(picture_size.toSize() + QSize(2 * margin, 2 * margin));
}

void pin_canvas::show_zoom_label()
{
    ui->zoom_label->setText(percent_text(zoom));
    ui->zoom_label->show();
    hide_timer.start(zoom_label_ms);
}
