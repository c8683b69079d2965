#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QDialog;
class QTranslator;
class record_control_bar;
class record_file_manage;
class record_main_frame;
class record_webcam_frame;
class tray_icon;

namespace platform {
class crash_reporter;
struct monitor_info;
} // namespace platform

/// What record_gmain::change_frame() shows.
enum frame_kind {
    frame_home = 0,
    frame_screen = 1,
    frame_window = 2,
    frame_webcam = 3, ///< a window of its own
    frame_audio = 4,
    frame_streaming = 5,
    frame_files_after_recording = 6, ///< the file manager, after a recording or an export
    frame_files = 7,                 ///< the file manager, from the Files button
};

/// The application controller: starts and ends the program's services, and owns its top-level windows.
/// GUI thread only. Every operation skips a window that does not exist.
class record_gmain : public QObject
{
    Q_OBJECT

public:
    /// The first call runs the whole start-up. The controller ends just before the application object.
    static record_gmain* instance();

    /// Takes a frame_kind.
    void change_frame(int kind);
    /// The last kind asked for other than a file manager: what leaving the file manager brings back.
    int current_kind() const { return m_current_kind; }
    /// frame_home, frame_files_after_recording or frame_webcam, for the window that is not hidden.
    int get_visible_frame() const;
    /// The window of ours that is shown of those three; null when none is.
    QWidget* shown_window() const;

    record_main_frame* main_frame() const;
    /// The main window's body: the parent of dialogs, and what their masks cover. Null without a main window.
    QWidget* main_widget() const;
    record_file_manage* get_file_manage() const;

    void show_main_frame(bool show);
    void show_webcam_frame(bool show);
    /// Also stops the file manager's player.
    void show_file_manage(bool show);
    /// Centres a window on the monitor of the main window (the pointer's for the main window itself), and brings it
    /// to the front.
    void center_window(QWidget* window);
    /// Brings back the window that the user last worked in.
    void on_tray_show();
    /// The file manager says whether its trim-and-crop editor stands in for it.
    void set_crop_editor_open(bool open) { m_crop_editor_open = open; }

    void show_dotted_box(bool show);
    bool is_dotted_box_visible() const;
    void toggle_webcam();
    void update_record_path();
    /// Shows a new row (see register_media) in the open file manager. The number is not used.
    void add_media_item(const QJsonObject& row, int unused = 0);

    /// Opens the region screenshot, unless one is open or one of our dialogs is. `window` (null: the main window) is
    /// the window of ours that is shown, and hides for it if so set. An open note about the last screenshot closes for
    /// it. The picture comes from the screen source, so the windows that stay out of recordings are not in it.
    void take_screenshot(QWidget* window = nullptr);

    /// Asks before a manual recording when a scheduled task is near. True: the user cancelled, do not record.
    bool check_task_conflict(QWidget* parent = nullptr);
    /// Ends an open question of check_task_conflict() as cancelled.
    void close_task_conflict_dialog();

    /// Takes a language_id, and saves it.
    void change_language(int id);

    /// Every page that starts a recording hands in its bar.
    void set_ctrl_bar(record_control_bar* bar);
    /// Stops a running recording and registers its file. Every way of quitting does this by itself.
    void finish_recording();
    /// Quits, after a question while a recording runs.
    void exit_app();

signals:
    /// A region screenshot begins or ends. What a page shows only for recordings leaves the screen meanwhile.
    void sig_screenshot_open(bool open);

private:
    record_gmain();
    ~record_gmain() override;

    // record_gmain_startup.cpp
    void init();
    static void init_analytics();
    static void init_data_dir();
    static void load_fonts();
    static void load_style_sheet();
    void init_crash_dumps();
    static void check_directx();
    void init_tray();
    void init_database();
    static void init_download_engine();
    void init_input_hooks();
    static void log_environment();

    // record_gmain.cpp
    void show_notice_later(const char* text);
    void on_crash_dump() const;
    void shut_down();
    /// Gives the changes that wait for record.db a last while to land, and tells the user of those that are lost.
    void settle_waiting_writes();

    // record_gmain_windows.cpp
    void open_main_page(int kind);
    /// Tells the user of a record folder that gave way to the default one, once no recording runs.
    void note_record_folder_replaced(const QString& chosen, const QString& used, const QString& reason);
    void show_record_folder_notice();
    /// True while a recording runs, and then `again` is called later.
    bool wait_for_recording_end(void (record_gmain::*again)());
    /// Tells the user, in one notice once no recording runs, of the stored files that were set aside meanwhile.
    void note_stored_file_set_aside(const QString& path, const QString& moved_to);
    void show_set_aside_notice();
    void open_webcam_frame();
    void open_file_manage(int kind);

    // record_gmain_screenshot.cpp
    void open_screenshot_overlay();
    void show_screenshot_overlay(const QImage& picture, const platform::monitor_info& monitor);
    void save_screenshot(const QPixmap& img, bool pin);
    void offer_screenshot_folder(const QString& path, QWidget* window);

    /// A screenshot from the request until the picture is stored.
    struct screenshot_request {
        QPointer<QWidget> window; ///< Null when it was not on the screen.
        QPointer<QWidget> overlay;
    };

    QPointer<QWidget> m_main_frame;
    QPointer<QWidget> m_file_manage;
    QPointer<QWidget> m_webcam_frame;
    QPointer<record_control_bar> m_ctrl_bar;
    QPointer<QDialog> m_task_conflict_dialog;
    std::optional<screenshot_request> m_screenshot;
    QPointer<QDialog> m_screenshot_note;
    std::unique_ptr<tray_icon> m_tray;
    std::unique_ptr<QTranslator> m_translator;
    std::unique_ptr<QTranslator> m_qt_translator;
    std::unique_ptr<platform::crash_reporter> m_crash_reporter;
    QString m_record_folder_notice; ///< Waits for the end of the recording.
    QStringList m_set_aside_files;  ///< Each as the notice names it, until it is shown.
    int m_current_kind = frame_home;
    bool m_crop_editor_open = false;
    bool m_shut_down = false;
};
