#pragma once

#include <QRect>
#include <QString>

#include <functional>

/// The "type" of a media library row.
enum media_type { media_video = 0, media_audio = 1, media_picture = 2 };

/// Files, the record folder, and what comes before and after a recording. GUI thread only.
class file_utils
{
public:
    file_utils() = delete;

    enum rename_result { rename_done = 0, rename_source_missing = -1, rename_failed = -2 };

    static bool file_exists(const QString& path);
    static bool dir_exists(const QString& path);
    /// Creates an empty file, or empties an existing one.
    static bool create_file(const QString& path);
    /// Creates a folder and its missing parents; logs a failure.
    static bool create_floder(const QString& path);
    /// Removes a folder with everything in it; a link to a folder is removed as a link, and what it leads to stays.
    static bool remove_dir(const QString& dir);
    /// Removes the oldest of the files in a folder whose names match, so that at most `count` stay. Links stay.
    static void keep_newest_files(const QString& folder, const QStringList& name_filters, int count);
    /// Opens a file or folder to its owner only: files 0600, folders 0700, and so everything that a folder holds.
    /// Links are left alone, and so is what they lead to.
    static void make_private(const QString& path);
    /// Answers a rename_result. Never replaces a file.
    static int rename_file(const QString& from, const QString& to);
    /// 0 when the file was removed, else -1.
    static int delete_file(const QString& path);

    /// The default record folder, created when missing.
    static QString get_default_record_path();
    /// Makes sure that the record folder has its four sub-folders, and that files can be made in them. Call it before
    /// forming an output path. Answers 0, or 1 when the record folder was unusable and the default one has taken its
    /// place, which the folder notice is told of.
    static int check_record_dirs();
    /// Tells the user that the chosen record folder could not be used, why, and which one is used in its place.
    using folder_notice = std::function<void(const QString& chosen, const QString& used, const QString& reason)>;
    /// The notice's windows live above this layer, so start-up hands them in.
    static void set_folder_notice(folder_notice notice);
    /// Makes the default folder the record folder, and saves that.
    static void reset_record_dirs();

    /// Output paths in the record folder, named after the current second, in the format that the settings ask for.
    /// A name that is taken gets "(1)", "(2)" and so on.
    static QString new_video_path();
    static QString new_audio_path();
    static QString new_picture_path();
    /// Whether the path is one that new_video_path() or new_audio_path() gives for a recording of that kind: in that
    /// sub-folder of the record folder, which is a folder and no link, under a name made of a second and a format
    /// that the settings offer. It need not exist.
    static bool is_recording_path(const QString& path, media_type type);
    /// The path itself while no such file exists; else the first free one with "(1)", "(2)"... before the suffix.
    static QString unused_path(const QString& path);
    /// Where the cover picture of a media file belongs.
    static QString cover_path(const QString& media);
    /// The folder of those pictures.
    static QString covers_folder();
    /// Whether the picture is a cover that the program made, as get_video_cover() marks it: a regular file of the
    /// user's, under the name that it was made with, in a folder that is itself no link. The record folder may be one
    /// of the user's own that holds pictures of theirs, or whose cover folder leads elsewhere: those are none.
    static bool is_made_cover(const QString& picture);

    /// The engine's code for the video quality setting.
    static int get_quality_index();
    /// By suffix; whatever is not known as audio or picture is video.
    static media_type get_media_type(const QString& path);
    /// "512 bytes", "1.5 KB", "1.0 MB", "2.3 GB".
    static QString format_file_size(qint64 bytes);
    static void get_file_size_text(const QString& path, QString& size_text);
    /// Probes the file, for at most 3 s. The duration is in whole seconds. A failure leaves both as they were.
    static void get_media_info(const QString& path, QString& size_text, int& duration);
    /// Whether a recording of that kind left what it was for: a picture that decodes in a video file, sound that
    /// decodes in an audio file. A render that fails at the start leaves a moment of sound and no picture in a video
    /// file; a recording cut off at its start leaves a file that declares its streams and holds none. A file that the
    /// probe reads as no media at all is none; one that cannot be probed in time is not judged here: true.
    static bool holds_recorded_kind(const QString& path, media_type type);
    /// How long a cover may hold up the interface. A busy machine may need longer: see make_missing_covers().
    static constexpr int cover_timeout_ms = 2000;
    /// Writes the first frame as a picture, replacing an earlier one that the program made, and marks it as made.
    /// Blocks for at most `timeout_ms`. A cover that could not be made (a full disk, a file without pictures, no time)
    /// is logged and removed: answers whether there is one. A picture of the user's that has the cover's name, and a
    /// folder that is a link, are left as they are: then there is none. Unlike the rest, it works on any thread.
    [[nodiscard]] static bool get_video_cover(const QString& media, const QString& cover,
                                              int timeout_ms = cover_timeout_ms);

    /// Plays a WAV file once, without blocking.
    static void play_sound(const QString& file);
    /// Plays the start sound and runs the countdown, as the settings ask, while events go on being handled.
    /// False when the program was told to quit meanwhile: start no recording then.
    /// The countdown shows in the middle of `screen` (logical pixels), or of the primary screen when it is empty.
    [[nodiscard]] static bool start_record_countdown(const QRect& screen = {});
    /// Shows the countdown and returns when it is over; false when it was cut short (see wait_for_signal).
    using countdown_display = std::function<bool(int seconds, const QRect& screen)>;
    /// The countdown's windows live above this layer, so start-up hands them in.
    static void set_countdown_display(countdown_display display);

    /// Makes the program start with the desktop, or no longer: `program_path`, or else the launcher of the
    /// installation, or else the running program.
    static bool set_auto_start(bool enable, const QString& program_path = {});
    /// Opens a web or mail address after a delay, which lets the click that asked for it finish.
    static void open_url(const QString& url, int delay_ms = 10);
    static bool shutdown_system();
    /// The text with the characters replaced that the locale's encoding lacks.
    static QString to_local_encoding(const QString& text);
};
