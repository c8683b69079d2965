#include "main_window/record_main_frame.h"
#include "ui_record_main_frame.h"

#include "main_frame/record_gmain.h"
#include "main_window/product_info.h"
#include "platform/desktop/shell.h"
#include "platform/desktop/windows.h"
#include "record_control_bar/custom_event.h"
#include "record_sdk/obs_manage.h"
#include "record_setting/record_setting.h"
#include "ui_common_component/custom_wgt/folder_chooser.h"
#include "ui_common_component/custom_wgt/quit_msgbox.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "utils/cwgt_utils.h"
#include "utils/global_define.h"
#include "utils/global_settings.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_widgets/AboutDialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int body_radius = 0;
constexpr int deferred_start_ms = 10;
constexpr int close_delay_ms = 100;
constexpr int record_path_width = 268;
constexpr int least_visible_height = 10;
constexpr QSize side_icon_size(16, 16);

/// In the screen's resolution.
QPixmap side_icon(const char* path)
{
    return QIcon(path).pixmap(side_icon_size);
}

} // namespace

record_main_frame::record_main_frame(QWidget* parent) : base_wgt(parent), ui(std::make_unique<Ui::record_main_frame>())
{
    init_ui();

    connect(ui->wgt_title, &record_titlebar::sig_click_setting, this, &record_main_frame::on_click_setting);
    connect(ui->wgt_title, &record_titlebar::sig_wgt_close, this, &record_main_frame::on_close_clicked);
    connect(ui->wgt_title, &record_titlebar::sig_popup_menu, this, &record_main_frame::on_popup_title_menu);
    connect(ui->wgt_title, &record_titlebar::sig_wgt_offset, this, &record_main_frame::on_title_offset);
    connect(ui->download_widget, &download_frame::sig_back, this, &record_main_frame::on_go_home_page);
    connect(ui->btn_choose_file, &QPushButton::clicked, this, &record_main_frame::on_choose_file_path);
    connect(ui->btn_start_record, &QPushButton::clicked, this, &record_main_frame::on_click_start_record);
    // A tray that goes takes the way back to a window hidden in it.
    platform::when_system_tray_changes(this, [this] {
        if (m_in_tray && isHidden() && !platform::has_system_tray())
            record_gmain::instance()->on_tray_show();
    });
}

record_main_frame::~record_main_frame()
{
    // While this object is whole: the pages may report to it as they go.
    delete ui->record_stack;
}

void record_main_frame::init_ui()
{
    ui->setupUi(this);
    m_shadow_rim = layout()->contentsMargins();
    set_shadow_effect(ui->main_frame, body_radius);
    setMouseTracking(true);
    setWindowIcon(QIcon(":/image/logo.png"));

    init_recording_pages();
    init_side_buttons();
    init_home_tiles();
    init_more_tools();
    init_auto_stop_panel();
    set_texts();
    update_record_path();
    connect_task_scheduler();

    QTimer::singleShot(deferred_start_ms, this, &record_main_frame::deferred_start);
    QTimer::singleShot(0, this, [this] {
        load_user_config();
        load_product_page();
    });
}

void record_main_frame::init_side_buttons()
{
    ui->btn_home->set_head_icons(side_icon(":/image/icon_home_n.png"), side_icon(":/image/icon_home_p.png"));
    ui->btn_file_mng->set_head_icons(side_icon(":/image/icon_file_n.png"), side_icon(":/image/icon_file_p.png"));
    ui->btn_product->set_head_icons(side_icon(":/image/products_n.png"), side_icon(":/image/products_h.png"));
    ui->btn_home->setChecked(true);
    ui->btn_product->hide(); // until there is a page to show

    connect(ui->btn_home, &QPushButton::clicked, this, &record_main_frame::on_go_home_page);
    connect(ui->btn_file_mng, &QPushButton::clicked, this, [] { record_gmain::instance()->change_frame(frame_files); });
    connect(ui->btn_product, &QPushButton::clicked, this,
            [this] { ui->stack_wgt->setCurrentWidget(ui->product_page); });
}

/// The texts that the form does not hold.
void record_main_frame::set_texts()
{
    ui->btn_home->set_title(tr("Home"));
    ui->btn_file_mng->set_title(tr("Files"));
    ui->btn_product->set_title(tr("Product"));
    ui->btn_choose_file->setToolTips(tr("Change File Location"));
    set_home_texts();
}

/// The start-up work that needs a window on the screen.
void record_main_frame::deferred_start()
{
    register_hotkeys();
    if (global_define::instance()->is_new_user())
        GAnalytics::instance()->sendEvent("new_user");
    GAnalytics::instance()->sendEvent("total_user");
    start_update_checker();
}

QWidget* record_main_frame::main_widget() const
{
    return ui->main_frame;
}

mask_wgt record_main_frame::dim_body() const
{
    return {{objectName()}, ui->main_frame};
}

void record_main_frame::center_on_window(QWidget& dialog) const
{
    dialog.move(mapToGlobal({width() / 2 - dialog.width() / 2, height() / 2 - dialog.height() / 2}));
}

void record_main_frame::on_title_offset(QPoint offset)
{
    // Its title bar stays above the panels of the screen under the pointer, where it can be taken again. The bar lies
    // below the window's clear rim, where its shadow falls.
    const QScreen* pointed = QGuiApplication::screenAt(QCursor::pos());
    const QRect area = platform::available_area(pointed ? pointed : screen());
    const QPoint target = pos() + offset;
    const int rim = ui->wgt_title->mapTo(this, QPoint()).y();
    move(target.x(), std::min(target.y(), area.y() + area.height() - least_visible_height - rim));
}

void record_main_frame::on_about()
{
    const mask_wgt mask = dim_body();
    AboutDialog about(this);
    about.setAppName(product_info::name);
    about.setAppVersion(product_info::version());
    about.setUpgradeDate(product_info::release_date);
    about.setAppLogo(QPixmap(":/image/logo.png"));
    about.exec();
    if (about.m_bCheckUpdate)
        on_check_update();
}

void record_main_frame::update_record_path()
{
    QLabel* label = ui->lab_record_path;
    label->ensurePolished(); // its font comes from the style sheet
    label->setText(cwgt_utils::elided_text(global_settings::instance()->record_path, label->font(), record_path_width));
}

void record_main_frame::on_choose_file_path()
{
    global_settings* settings = global_settings::instance();
    const QString folder = folder_chooser::choose(this, settings->record_path);
    if (folder.isEmpty())
        return;
    settings->record_path = folder;
    settings->save();
    update_record_path();
}

void record_main_frame::on_click_setting()
{
    const mask_wgt mask = dim_body();
    const QSignalBlocker no_hotkeys(hotkey_mng::instance());
    record_setting dialog(this);
    dialog.show_setting();
    center_on_window(dialog);
    dialog.exec();
}

void record_main_frame::on_close_clicked()
{
    if (!std::exchange(m_closing, true))
        QTimer::singleShot(close_delay_ms, this, &record_main_frame::close_window);
}

void record_main_frame::close_window()
{
    const auto done = qScopeGuard([this] { m_closing = false; });
    const global_settings* settings = global_settings::instance();
    // A remembered "to the tray" is asked again where there is no tray to hide in.
    const bool tray_missing = settings->click_close_state == close_action_tray && !platform::has_system_tray();
    if ((settings->is_close_tip || tray_missing) && !ask_how_to_close())
        return;

    if (settings->click_close_state == close_action_exit) {
        QCoreApplication::quit();
    } else if (settings->click_close_state == close_action_tray && platform::has_system_tray()) {
        hide();
        m_in_tray = true;
    }
}

/// Stores the answer in the settings. False when the user cancels.
bool record_main_frame::ask_how_to_close()
{
    const mask_wgt mask = dim_body();
    quit_msgbox question(this);
    question.adjustSize();
    if (question.exec() != QDialog::Accepted)
        return false;
    question.save_choice();
    return true;
}

bool record_main_frame::event(QEvent* event)
{
    if (event->type() == QEvent::Close) {
        event->ignore(); // close_window() decides
        if (!obs_manage::instance()->is_recording())
            on_close_clicked();
        return true;
    }
    // A recording falls back to the default folder when the chosen one is unusable.
    if (event->type() == QEvent::Show) {
        m_in_tray = false;
        update_record_path();
    }
    if (event->type() == QEvent::Resize)
        keep_rim_where_it_fits();
    if (event->type() == custom_event::event_type(custom_event::auto_stop_changed))
        reload_auto_stop_panel();
    return base_wgt::event(event);
}

/// A screen that leaves the window smaller than its form gets the room of the window's shadow for the pages, which
/// then scroll only where the height falls short, and the body reaches the window's edges.
void record_main_frame::keep_rim_where_it_fits()
{
    const QSize form = maximumSize();
    layout()->setContentsMargins(width() < form.width() || height() < form.height() ? QMargins() : m_shadow_rim);
}

bool record_main_frame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->wgt_task)
        filter_task_row_event(event);
    return base_wgt::eventFilter(watched, event);
}

void record_main_frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        set_texts();
    }
    base_wgt::changeEvent(event);
}
