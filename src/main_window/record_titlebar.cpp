#include "main_window/record_titlebar.h"
#include "ui_record_titlebar.h"

#include "main_window/product_info.h"
#include "platform/desktop/window_effects.h"
#include "ui_common_component/custom_wgt/styled_background.h"
#include "vesk_user/UserManager.h"

#include <QTime>

namespace {

constexpr QPoint tip_position(685, 40);
constexpr int tip_radius = 2;
constexpr auto tip_style =
    "padding: 3px 5px; border-radius: 2px; background: #5C5C5C; font-family: Poppins; font-size: 10px; color: white;";

} // namespace

record_titlebar::record_titlebar(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::titlebar>())
{
    ui->setupUi(this);
    ui->btn_menu->setObjectName("title_menu");
    ui->label_version->setText(product_info::version());
    ui->cutdown->hide();
    ui->cutdown->installEventFilter(this);
    show_signed_in(false);
    build_countdown_tip();
    set_tips();

    connect(ui->btn_user, &QPushButton::clicked, this, &record_titlebar::sig_show_user);
    connect(ui->btn_login, &QPushButton::clicked, this, &record_titlebar::sig_login);
    connect(ui->btn_setting, &QPushButton::clicked, this, &record_titlebar::sig_click_setting);
    connect(ui->btn_question, &QPushButton::clicked, this, [this] { product_info::open_guide(window()); });
    connect(ui->btn_menu, &QPushButton::clicked, this, [this] { emit sig_popup_menu(ui->btn_menu->mapToGlobal({})); });
    connect(ui->btn_min, &QPushButton::clicked, this, [this] { window()->showMinimized(); });
    connect(ui->btn_close, &QPushButton::clicked, this, &record_titlebar::sig_wgt_close);
}

record_titlebar::~record_titlebar()
{
    ui->cutdown->removeEventFilter(this);
}

void record_titlebar::set_task_countdown(qint64 seconds)
{
    if (seconds > 0)
        ui->lab_time->setText(QTime(0, 0).addSecs(static_cast<int>(seconds)).toString("hh : mm : ss"));
    ui->cutdown->setVisible(seconds > 0);
}

void record_titlebar::update_login_state()
{
    show_signed_in(UserManager::Instance()->isLogin());
}

void record_titlebar::show_signed_in(bool signed_in)
{
    ui->btn_login->setVisible(!signed_in);
    ui->btn_user->setVisible(signed_in);
}

void record_titlebar::build_countdown_tip()
{
    tip_window = std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    tip_window->setAttribute(Qt::WA_TranslucentBackground);
    tip_label = new QLabel(tip_window.get());
    tip_label->setStyleSheet(tip_style);
    platform::mask_to_body(tip_window.get(), tip_label, tip_radius);
}

void record_titlebar::show_countdown_tip(bool show)
{
    tip_window->move(mapToGlobal(tip_position));
    tip_window->setVisible(show);
}

void record_titlebar::set_tips()
{
    const std::pair<StdButton*, QString> tips[] = {
        {ui->btn_min, tr("Minimize")},    {ui->btn_login, tr("Login")},
        {ui->btn_setting, tr("Setting")}, {ui->btn_question, tr("Help & Support")},
        {ui->btn_menu, tr("Menu")},       {ui->btn_close, tr("Close")},
    };
    for (const auto& [button, tip] : tips) {
        button->setToolTips(tip);
        button->setAccessibleName(tip);
    }

    tip_label->setText(tr("Countdown Timer for Recording Task"));
    tip_label->adjustSize();
    tip_window->resize(tip_label->size());
}

bool record_titlebar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        show_countdown_tip(true);
    else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        show_countdown_tip(false);
    return QWidget::eventFilter(watched, event);
}

void record_titlebar::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(window(), event);
}

void record_titlebar::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto target = m_drag.target(event))
        emit sig_wgt_offset(*target - window()->pos());
}

void record_titlebar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.release();
}

void record_titlebar::paintEvent(QPaintEvent*)
{
    paint_styled_background(this);
}

void record_titlebar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        set_tips();
    }
    QWidget::changeEvent(event);
}
