// Switching between the main window, the webcam window and the file manager.

#include "main_frame/record_gmain.h"

#include "main_window/record_main_frame.h"
#include "platform/desktop/windows.h"
#include "record_common/record_start.h"
#include "record_file_manage/record_file_manage.h"
#include "record_music_frame/record_webcam_frame.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "vesk_widgets/owner_screen.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

/// How often a notice that waits for the end of a recording looks again.
constexpr int notice_retry_ms = 1000;

// A minimized window counts as shown, because isHidden() tells only of windows that were hidden or
// never shown.
bool is_shown(const QWidget* window)
{
    return window && !window->isHidden();
}

void hide_window(QWidget* window)
{
    if (window)
        window->hide();
}

void bring_to_front(QWidget* window)
{
    if (window)
        platform::show_restored(window);
}

void set_window_shown(QWidget* window, bool show)
{
    if (show)
        bring_to_front(window);
    else
        hide_window(window);
}

} // namespace

// The cast is unchecked and relies on open_main_page() storing a record_main_frame here. It gives
// null while there is no main window, so callers test m_main_frame first.
record_main_frame* record_gmain::main_frame() const
{
    return static_cast<record_main_frame*>(m_main_frame.data());
}

QWidget* record_gmain::main_widget() const
{
    return m_main_frame ? main_frame()->main_widget() : nullptr;
}

record_file_manage* record_gmain::get_file_manage() const
{
    return static_cast<record_file_manage*>(m_file_manage.data());
}

void record_gmain::change_frame(int kind)
{
    // Finishing a recording on the way out must not open the window that would follow it.
    if (m_shut_down)
        return;
    if (kind == frame_files_after_recording || kind == frame_files) {
        open_file_manage(kind);
        return;
    }

    // Only pages are remembered; the file manager kinds have returned above. After going from the
    // webcam page to the files, m_current_kind is still frame_webcam, which open_file_manage() and
    // on_tray_show() use as the page that was left.
    m_current_kind = kind;
    if (kind == frame_webcam)
        open_webcam_frame();
    else if (kind >= frame_home && kind <= frame_streaming)
        open_main_page(kind);
}

void record_gmain::open_main_page(int kind)
{
    hide_window(m_file_manage);
    hide_window(m_webcam_frame);
    // The main window is made once and then reused. It must be stored before center_window(),
    // which compares its argument with m_main_frame to tell the owner from the windows placed by
    // it.
    if (!m_main_frame) {
        m_main_frame = new record_main_frame;
        center_window(m_main_frame);
    }
    main_frame()->change_page(kind);
    bring_to_front(m_main_frame);
    m_main_frame->setFocus();
}

void record_gmain::open_webcam_frame()
{
    hide_window(m_file_manage);
    hide_window(m_main_frame);
    // Each call starts with a new webcam window. The old one is hidden at once because
    // deleteLater() removes it only when control is back in the event loop, which also lets a call
    // from one of its own handlers return.
    if (m_webcam_frame) {
        m_webcam_frame->hide();
        m_webcam_frame->deleteLater();
    }
    auto* webcam = new record_webcam_frame;
    m_webcam_frame = webcam;
    webcam->set_idle();
    webcam->bind_hotkeys(true);
    center_window(webcam);
}

void record_gmain::open_file_manage(int kind)
{
    hide_window(m_main_frame);
    hide_window(m_webcam_frame);
    // For frame_files the old manager is deleted on the spot, so this kind must not be requested
    // from within that manager's own handlers. The other kind defers the deletion.
    if (kind == frame_files) {
        if (m_main_frame)
            main_frame()->set_desktop_idle(m_current_kind);
        delete m_file_manage;
    } else {
        LOG(INFO) << "change record file mngframe";
        // The request may come from the old file manager's own editor.
        if (m_file_manage)
            m_file_manage->deleteLater();
    }
    m_file_manage = new record_file_manage;
    get_file_manage()->set_hotkey_enabled(true);
    center_window(m_file_manage);
}

// The answer names a window rather than a page: frame_home stands for the main window on whatever
// page, and also for no window at all. The file manager gives frame_files_after_recording even
// when frame_files opened it.
int record_gmain::get_visible_frame() const
{
    if (is_shown(m_main_frame))
        return frame_home;
    if (is_shown(m_file_manage))
        return frame_files_after_recording;
    return is_shown(m_webcam_frame) ? frame_webcam : frame_home;
}

QWidget* record_gmain::shown_window() const
{
    for (QWidget* window : {m_main_frame.data(), m_file_manage.data(), m_webcam_frame.data()}) {
        if (is_shown(window))
            return window;
    }
    return nullptr;
}

void record_gmain::show_main_frame(bool show)
{
    // The main window stays out of a recording's picture; the recording's end brings it back.
    if (show && global_settings::instance()->is_recording)
        return;
    set_window_shown(m_main_frame, show);
}

void record_gmain::show_webcam_frame(bool show)
{
    set_window_shown(m_webcam_frame, show);
}

void record_gmain::show_file_manage(bool show)
{
    if (!m_file_manage)
        return;
    // The player is stopped on showing as well as on hiding, so playback does not carry on across
    // either change.
    m_file_manage->setVisible(show);
    get_file_manage()->stop_player();
}

// Places the window before showing it, so that it does not appear in one spot and jump to another.
// Code that makes a window needs no further call to show it.
void record_gmain::center_window(QWidget* window)
{
    // Every other window belongs to the main window, which stays where the user put it while it is hidden.
    owner_screen::centre(window, window != m_main_frame ? m_main_frame.data() : nullptr);
    bring_to_front(window);
}

void record_gmain::on_tray_show()
{
    // While recording, the tray brings up only the webcam's recording window; for other kinds the
    // click does nothing, which keeps the main window out of the picture.
    if (global_settings::instance()->is_recording) {
        if (m_current_kind == frame_webcam && m_webcam_frame)
            static_cast<record_webcam_frame*>(m_webcam_frame.data())->raise_recording_window();
        return;
    }

    // A file manager on screen comes first, then one that is hidden while its crop editor is open,
    // then the window of the last page. If that window does not exist, bring_to_front() does
    // nothing.
    if (is_shown(m_file_manage)) {
        bring_to_front(m_file_manage);
    } else if (m_file_manage && m_crop_editor_open) {
        get_file_manage()->set_window_visible(true);
    } else {
        bring_to_front(m_current_kind == frame_webcam ? m_webcam_frame : m_main_frame);
    }
}

void record_gmain::show_dotted_box(bool show)
{
    if (m_main_frame)
        main_frame()->show_dotted_box(show);
}

bool record_gmain::is_dotted_box_visible() const
{
    return m_main_frame && main_frame()->is_dotted_box_visible();
}

void record_gmain::toggle_webcam()
{
    if (m_main_frame)
        main_frame()->toggle_webcam();
}

void record_gmain::update_record_path()
{
    if (m_main_frame)
        main_frame()->update_record_path();
}

// Only the latest message is kept. If two replacements come in before the event loop runs, the
// first timer shows the second text and empties it, and the second timer finds nothing to show.
void record_gmain::note_record_folder_replaced(const QString& chosen, const QString& used, const QString& reason)
{
    m_record_folder_notice = tr("The record folder %1 cannot be used: %2.\nRecordings are saved in %3 instead.")
                                 .arg(QDir::toNativeSeparators(chosen), reason, QDir::toNativeSeparators(used));
    update_record_path();
    QTimer::singleShot(0, this, &record_gmain::show_record_folder_notice);
}

bool record_gmain::wait_for_recording_end(void (record_gmain::*again)())
{
    // During a recording a question would stand in the picture and hold up the hot keys.
    if (!global_settings::instance()->is_recording)
        return false;
    QTimer::singleShot(notice_retry_ms, this, again);
    return true;
}

void record_gmain::show_record_folder_notice()
{
    // The empty text is tested first, so that nothing keeps polling once the notice has been
    // shown.
    if (m_record_folder_notice.isEmpty() || wait_for_recording_end(&record_gmain::show_record_folder_notice))
        return;
    // Over the window that the end of the recording brought up, such as the library, which would otherwise cover it.
    show_notice(std::exchange(m_record_folder_notice, {}), shown_window());
}

void record_gmain::note_stored_file_set_aside(const QString& path, const QString& moved_to)
{
    QString shown = QDir::toNativeSeparators(path);
    // The home folder is compared with its trailing separator, so /home/ann2 is not taken for a
    // part of /home/ann. The separator itself stays: of "/home/ann/", 10 characters long, 9 are
    // replaced, and /home/ann/a.ini becomes ~/a.ini.
    if (const QString home = QDir::toNativeSeparators(QDir::homePath() + '/'); shown.startsWith(home))
        shown.replace(0, home.size() - 1, "~");
    m_set_aside_files << tr("%1, now %2").arg(shown, QFileInfo(moved_to).fileName());
    // Those of one start come in one notice.
    if (m_set_aside_files.size() == 1)
        QTimer::singleShot(0, this, &record_gmain::show_set_aside_notice);
}

void record_gmain::show_set_aside_notice()
{
    if (m_set_aside_files.isEmpty() || wait_for_recording_end(&record_gmain::show_set_aside_notice))
        return;
    // The list is emptied before the notice opens. A file set aside while it is open is then the
    // first of a new list and starts a timer of its own.
    show_notice(tr("These files in Quelmo's folders were not plain files of yours, but links, pipes, folders or other "
                   "users' files. Quelmo has moved each aside as it was, without opening it, and goes on without "
                   "them:\n%1")
                    .arg(std::exchange(m_set_aside_files, {}).join('\n')),
                shown_window());
}

void record_gmain::add_media_item(const QJsonObject& row, int /*unused*/)
{
    if (m_file_manage)
        get_file_manage()->add_media_item(row, 0);
}
