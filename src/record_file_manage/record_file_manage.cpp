/*
 * Joins the file list and the player in one window and passes requests between them by signals:
 * the list asks for playing, deleting, renaming and clearing, the player hands over its
 * screenshots, and both can ask for the editor. The editor is a window of its own that takes this
 * one's place: opening it pauses the player and hides the library, closing it brings the library
 * back. Leaving stops the player before the controller changes the frame.
 */
#include "record_file_manage/record_file_manage.h"

#include "main_frame/record_gmain.h"
#include "platform/desktop/windows.h"
#include "record_file_manage/record_crop/record_crop.h"
#include "ui_common_component/hotkey_edit/hotkey_mng.h"
#include "ui_record_file_manage.h"
#include "vesk_core/GAnalytics.h"
#include "vesk_widgets/owner_screen.h"

namespace {
constexpr int back_delay_ms = 200;
}

record_file_manage::record_file_manage(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui::record_file_manageClass>())
{
    ui->setupUi(this);
    setWindowIcon(QIcon(":/image/logo.png"));

    connect(ui->titlebar, &library_title_bar::sig_close, this, &record_file_manage::leave);
    // The delayed call is bound to this window, so it lapses if the window is destroyed within the
    // 200 ms.
    connect(ui->titlebar, &library_title_bar::sig_back, this,
            [this] { QTimer::singleShot(back_delay_ms, this, &record_file_manage::leave); });
    connect(ui->file_list, &record_file_list::sig_play_media, this, &record_file_manage::on_play_request);
    connect(ui->file_list, &record_file_list::sig_clear_playlist, ui->player, &record_mdk_player::on_clear_playlist);
    connect(ui->file_list, &record_file_list::sig_delete_media, ui->player, &record_mdk_player::on_delete_media);
    connect(ui->file_list, &record_file_list::sig_rename_media, ui->player, &record_mdk_player::on_rename_media);
    connect(ui->file_list, &record_file_list::sig_crop, this, &record_file_manage::on_crop);
    connect(ui->player, &record_mdk_player::sig_add_picture, ui->file_list, &record_file_list::on_add_picture);
    connect(ui->player, &record_mdk_player::sig_crop, this, &record_file_manage::on_crop);
    // The list opens its newest file in the player once it has read the library.
}

record_file_manage::~record_file_manage()
{
    // The editor has no parent to free it, and QPointer does not own. Deleting null does nothing.
    delete m_editor;
}

void record_file_manage::add_media_item(const QJsonObject& item, int /*unused*/)
{
    ui->file_list->add_new_row(item);
}

void record_file_manage::stop_player()
{
    ui->player->stop_media();
}

void record_file_manage::set_hotkey_enabled(bool enable)
{
    hotkey_mng::instance()->bind(enable, this, [this](const QString& action) {
        if (action != hotkey_action::screenshot)
            return;
        // The editor stands in this window's place while it is open.
        QWidget* shown = m_editor && m_editor->isVisible() ? static_cast<QWidget*>(m_editor) : this;
        record_gmain::instance()->take_screenshot(shown);
    });
}

void record_file_manage::set_window_visible(bool visible)
{
    // Without an editor the call changes nothing; this window itself is never shown or hidden
    // here.
    if (!m_editor)
        return;
    if (visible)
        platform::show_restored(m_editor);
    else
        m_editor->hide();
}

void record_file_manage::on_crop(const QString& filename)
{
    // Playback pauses even for an empty name, which otherwise leaves the window and an existing
    // editor as they are.
    ui->player->set_pause(true);
    if (filename.isEmpty())
        return;

    hide();
    // An earlier editor must go before the flag is set below: its destroyed signal clears that
    // flag, and would do so for the new editor if it came later.
    delete m_editor;
    m_editor = new record_crop(filename);
    connect(m_editor, &record_crop::sig_close, this, [this] {
        platform::show_restored(this);
        m_editor->hide();
        // The editor's own signal is being handled, so it may not be deleted on the spot.
        m_editor->deleteLater();
    });
    record_gmain* controller = record_gmain::instance();
    controller->set_crop_editor_open(true);
    // Tied to destruction rather than to sig_close, so the flag is also cleared when the editor is
    // replaced or goes with this window.
    connect(m_editor, &QObject::destroyed, controller, [controller] { controller->set_crop_editor_open(false); });

    // Centred on the screen of the library; where it is larger than the screen, as at a high scale, its title bar
    // stays on it, for that is where the window is dragged, left and closed.
    owner_screen::centre(m_editor, this);
    platform::show_restored(m_editor);
    GAnalytics::instance()->sendEvent("click_files_edit");
}

void record_file_manage::on_play_request(const QString& path, bool is_pause)
{
    // A paused request for the file already open is dropped, since open_media() would start it
    // over from the beginning.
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

void record_file_manage::closeEvent(QCloseEvent*)
{
    leave();
}
#include <algorithm>
