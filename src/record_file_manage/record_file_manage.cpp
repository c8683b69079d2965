#include "record_file_manage/record_file_manage.h"

#include "main_frame/record_gmain.h"
#include "record_file_manage/widget_helpers.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_record_file_manage.h"

namespace {
constexpr int back_delay_ms = 200;
}

record_file_manage::record_file_manage(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::record_file_manageClass>())
{
    ui->setupUi(this);
    setWindowIcon(QIcon(":/image/logo.png"));
    ui->wgt_back->installEventFilter(this);
    ui->btn_close->setToolTips(tr("Close"));
    ui->btn_min->setToolTips(tr("Minimize"));

    connect(ui->btn_min, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->btn_close, &QPushButton::clicked, this, &record_file_manage::leave);
    connect(ui->file_list, &record_file_list::sig_play_media, this, &record_file_manage::on_play_request);
    connect(ui->file_list, &record_file_list::sig_clear_playlist, ui->player, &record_mdk_player::on_clear_playlist);
    connect(ui->file_list, &record_file_list::sig_delete_media, ui->player, &record_mdk_player::on_delete_media);
    connect(ui->file_list, &record_file_list::sig_rename_media, ui->player, &record_mdk_player::on_rename_media);
    connect(ui->file_list, &record_file_list::sig_crop, this, &record_file_manage::on_crop);
    connect(ui->player, &record_mdk_player::sig_add_picture, ui->file_list, &record_file_list::on_add_picture);
    connect(ui->player, &record_mdk_player::sig_crop, this, &record_file_manage::on_crop);

    ui->file_list->play_first_media();
}

record_file_manage::~record_file_manage()
{
    ui->wgt_back->removeEventFilter(this);
    delete m_editor;
}

void record_file_manage::add_media_item(const QJsonObject& item, int /*unused*/)
{
    ui->file_list->add_row(item, false, false);
    ui->file_list->update_counts();
}

void record_file_manage::stop_player()
{
    ui->player->stop_media();
}

void record_file_manage::set_hotkey_enabled(bool enable)
{
    hotkey_mng::instance()->bind(enable, this, [this](const QString& action) {
        if (action == hotkey_action::screenshot)
            record_gmain::instance()->take_screenshot(this);
    });
}

void record_file_manage::set_window_visible(bool visible)
{
    if (!m_editor)
        return;
    m_editor->setVisible(visible);
    if (!visible)
        return;
    m_editor->setWindowState(m_editor->windowState() & ~Qt::WindowMinimized);
    m_editor->activateWindow();
}

void record_file_manage::on_crop([[maybe_unused]] const QString& filename)
{
    ui->player->set_pause(true);
    // WIRE(record_crop): unless the name is empty, hide and show a new m_editor centred; come back on its sig_close
}

void record_file_manage::on_play_request(const QString& path, bool is_pause)
{
    if (!file_utils::file_exists(path) || (is_pause && path == ui->player->get_current_path()))
        return;
    ui->player->open_media(path, is_pause, true);
}

void record_file_manage::leave()
{
    stop_player();
    record_gmain* controller = record_gmain::instance();
    controller->change_frame(controller->current_kind());
}

/// Watches the Back area.
bool record_file_manage::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (QLabel* label : {ui->lab_icon_back, ui->lab_back})
            set_style_flag(label, "hovered", event->type() == QEvent::Enter);
    } else if (event->type() == QEvent::MouseButtonPress &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        QTimer::singleShot(back_delay_ms, this, &record_file_manage::leave);
    }
    return false;
}

void record_file_manage::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
}

void record_file_manage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.release();
}

void record_file_manage::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.follow(this, event);
}

void record_file_manage::closeEvent(QCloseEvent*)
{
    leave();
}

void record_file_manage::showEvent(QShowEvent*)
{
    ui->wgt_back->adjustSize(); // to the translated text
}
