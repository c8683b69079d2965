#pragma once

#include <QString>
#include <QStringList>

/// Values of global_settings::language.
enum language_id {
    language_english = 0,
    language_simple_chinese = 2,
    language_dutch = 3,
    language_french = 4,
    language_german = 5,
    language_italian = 6,
    language_polish = 9,
    language_spanish = 11,
};

/// Values of global_settings::click_close_state: what closing the main window does.
enum close_action { close_action_ask = 0, close_action_tray = 1, close_action_exit = 2 };

/// Values of global_settings::record_end_dothing: what follows an automatic stop.
enum end_action { end_action_nothing = 0, end_action_quit = 1, end_action_shut_down = 2, end_action_sleep = 3 };

/// The program's settings. Read and write the fields in place, on the GUI thread, and save() what is to last.
/// The field names, misspellings included, are the keys stored in record.db.
struct global_settings {
    static global_settings* instance();

    /// Reads the stored settings, or stores the defaults when there are none.
    /// When the database cannot be read, or changes still wait to be written to it, the values in memory stay
    /// (the defaults, at start-up).
    void load();
    /// Fills every field that save() stores from its JSON text. A value that is missing, of another type, of no use
    /// or not among those that the program offers (offered_settings.h) takes its own default; answers the keys of
    /// those ("hotkeys/..." for a hot key).
    QStringList from_json(const QString& json);
    /// Restores and saves the defaults. Keeps the auto-stop group, the run-time flags and first_download_video.
    void reset();
    /// Stores everything but the auto-stop group.
    void save();
    /// Stores the auto-stop group.
    void save_auto_stop();

    // Output
    QString record_path;
    QString video_format = "mp4";
    QString video_quality;
    QString video_fps = "24";
    QString audio_format;
    QString audio_bitrate;
    QString audi_sample_rate;
    QString screenshot_format;

    int language = language_english;
    bool screenshot_is_hide = true;   ///< hide the calling window while a screenshot is taken
    bool record_end_open_view = true; ///< open the file manager when a recording ends
    bool record_is_beep = false;      ///< play the start sound
    bool record_is_taskbar = false;   ///< hide the taskbar while recording
    bool record_is_desk_icon = false; ///< hide the desktop icons while recording

    // Hot keys, as texts such as "F7" or "Ctrl+Q"
    QString hotkey_start_or_stop_record;
    QString hotkey_pause_record; ///< stored as "hotkey_pause"
    QString hotkey_screenshot;
    QString hotkey_webcam;
    QString hotkey_drawing; ///< stored as "hotkey_draw"
    QString hotkey_spotlight;

    // Pointer and keystroke effects
    bool mouse_is_show = true;
    bool mouse_is_show_area = false; ///< the highlight circle
    QString mouse_area_color = default_area_color;
    int mouse_area_size = default_area_size;
    bool mouse_click_animation = false;
    QString mouse_click_left_animation_color = default_left_click_color;
    QString mouse_click_right_animation_color = default_right_click_color;
    bool capture_keyword = false; ///< show the keystroke overlay

    bool os_open_is_runnig = false; ///< start with the desktop
    int click_close_state = close_action_ask;
    bool is_close_tip = true; ///< ask before applying click_close_state

    // The auto-stop group
    bool is_auto_stop = false;
    qint64 record_duration = 0;               ///< seconds
    qint64 record_size = default_record_size; ///< MiB
    bool record_time_condition = true;        ///< true: stop by duration; false: by size
    int record_end_dothing = end_action_nothing;
    bool record_is_one_time = true; ///< applies to one recording only

    // Run-time flags, never stored
    bool is_recording = false;
    bool is_task_recording = false;

    int record_cutdown_time = default_cutdown_time; ///< seconds of countdown
    bool record_is_cutdown = false;
    bool is_open_agc = false;            ///< sound enhancement
    bool is_open_ans = false;            ///< noise suppression
    bool is_hwrdware = false;            ///< use a hardware video encoder when there is one
    bool first_download_video = true;    ///< the download page's guide is still to be shown
    bool capture_tool_messagebox = true; ///< show the note after a screenshot

    static constexpr char default_area_color[] = "#FBC02D";
    static constexpr char default_left_click_color[] = "#F64848";
    static constexpr char default_right_click_color[] = "#008CFF";
    static constexpr int default_area_size = 36;
    static constexpr int default_cutdown_time = 3;
    static constexpr int default_record_duration = 60;
    static constexpr int default_record_size = 10;

    /// The program uses instance(); a record of one's own starts unloaded.
    global_settings();
    Q_DISABLE_COPY(global_settings)

private:
    /// Whether memory reflects the database. Stand-in defaults are never saved over settings that we could not read.
    enum class source { unloaded, stored, stand_in };

    void assign_defaults();
    void assign_auto_stop_defaults();
    /// As from_json(), for the auto-stop group.
    QStringList auto_stop_from_json(const QString& json);
    /// Whether what was read from a stored text is to be stored in its place: when nothing was stored, or when the
    /// text could not be read or had values replaced by their defaults. Such a text is logged and kept in a file.
    bool take_stored(const QString& name, const QString& text, const QStringList& replaced) const;

    source m_source = source::unloaded;
};
