/*
 * Prepares the record folder, names the files that go into it, judges and illustrates them, and
 * offers helpers for what surrounds a recording. check_record_dirs() has to come before a path is
 * formed, because it may replace record_path in the shared settings, on which the path functions
 * build. Covers form a closed circle: get_video_cover() writes and marks them, and is_made_cover()
 * reads the mark to tell whether one may be replaced. Two callbacks, kept in function-local
 * statics, reach windows that this layer does not know.
 */
#include "utils/file_utils.h"

#include "platform/base/child_process.h"
#include "platform/base/folders.h"
#include "platform/desktop/power.h"
#include "platform/desktop/shell.h"
#include "utils/cover_mark.h"
#include "utils/event_wait.h"
#include "utils/global_settings.h"
#include "utils/glog_wrapper.h"
#include "utils/media_length.h"
#include "utils/offered_settings.h"
#include "utils/video_quality.h"
#include "vesk_core/MediaProbe.h"
#include "vesk_core/media_programs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTextCodec>
#include <QUrl>

#include <limits>

namespace {

constexpr char video_folder[] = "/video";
constexpr char audio_folder[] = "/audio";
constexpr char picture_folder[] = "/picture";
constexpr char cover_folder[] = "/cover";

constexpr int probe_timeout_ms = 3000;
constexpr int start_sound_wait_ms = 1500; // until the sound has died away, so that it is not recorded

file_utils::countdown_display& current_countdown_display()
{
    // Empty until set_countdown_display() fills it, so it must be tested before it is called.
    static file_utils::countdown_display display;
    return display;
}

file_utils::folder_notice& current_folder_notice()
{
    static file_utils::folder_notice notice;
    return notice;
}

/// Tries every sub-folder, also after one has failed. Answers why the first that failed cannot be used; empty when
/// all can.
QString create_record_dirs()
{
    QString first_reason;
    for (const char* folder : {video_folder, audio_folder, picture_folder, cover_folder}) {
        const QString path = global_settings::instance()->record_path + folder;
        const QString reason = platform::make_writable_folder(path);
        if (reason.isEmpty())
            continue;
        LOG(INFO) << "create_floder fail:" << path << ": " << reason;
        if (first_reason.isEmpty())
            first_reason = reason;
    }
    return first_reason;
}

QString new_output_path(const char* folder, const QString& format)
{
    // "MP4" at 14:07:09 on 3 May 2024 gives 20240503_140709.mp4. is_recording_path() matches this
    // pattern, so the two must change together.
    const QString name = QDateTime::currentDateTime().toString("yyyyMMdd_hhmmss") + '.' + format.toLower();
    return file_utils::unused_path(global_settings::instance()->record_path + folder + '/' + name);
}

/// An installation has its launcher in bin/, two levels above the program folder lib/quelmo/. It is named alone where
/// the search path leads to it, so that a desktop entry names no folder of the installation.
QString startup_program()
{
    const QFileInfo launcher(platform::program_folder() + "/../../bin/quelmo");
    if (!launcher.isExecutable())
        return QCoreApplication::applicationFilePath();
    // The search may find nothing or a different program of the same name. Comparing canonical
    // paths sees through links, and the bare name is used only when both are the same file.
    const QFileInfo found(QStandardPaths::findExecutable(launcher.fileName()));
    return found.canonicalFilePath() == launcher.canonicalFilePath() ? launcher.fileName()
                                                                     : launcher.canonicalFilePath();
}

} // namespace

bool file_utils::file_exists(const QString& path)
{
    return QFile::exists(path);
}

bool file_utils::dir_exists(const QString& path)
{
    return QDir(path).exists();
}

bool file_utils::create_file(const QString& path)
{
    return QFile(path).open(QIODevice::WriteOnly);
}

bool file_utils::create_floder(const QString& path)
{
    if (QDir().mkpath(path))
        return true;
    LOG(INFO) << "create_floder fail:" << path;
    return false;
}

bool file_utils::remove_dir(const QString& dir)
{
    // To QDir an empty path is the current folder.
    if (dir.isEmpty())
        return false;
    // QDir would empty the folder that a link leads to, which is not the program's.
    const QString folder = QDir::cleanPath(dir);
    // cleanPath() has dropped a trailing slash, with which the path could stand for the link's
    // target instead of the link.
    if (QFileInfo(folder).isSymLink())
        return QFile::remove(folder);
    return QDir(folder).removeRecursively();
}

int file_utils::rename_file(const QString& from, const QString& to)
{
    if (!file_exists(from))
        return rename_source_missing;
    // QFile::rename() refuses a target that exists, so a taken name ends as rename_failed.
    return QFile::rename(from, to) ? rename_done : rename_failed;
}

int file_utils::delete_file(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return 0;
    LOG(INFO) << file.errorString();
    return -1;
}

QString file_utils::get_default_record_path()
{
    QString folder = platform::config_folder();
    create_floder(folder);
    return folder;
}

int file_utils::check_record_dirs()
{
    const QString reason = create_record_dirs();
    if (reason.isEmpty())
        return 0;
    // Copied before the reset, which overwrites the setting; the log and the notice need both
    // folders.
    const QString chosen = global_settings::instance()->record_path;
    reset_record_dirs();
    const QString used = global_settings::instance()->record_path;
    LOG(WARNING) << "the record folder " << chosen << " cannot be used (" << reason << "); recordings go to " << used;
    // When the default folder is the one that fails, the recording that asks fails, and says so.
    if (QDir(chosen) != QDir(used) && current_folder_notice())
        current_folder_notice()(chosen, used, reason);
    return 1;
}

void file_utils::set_folder_notice(folder_notice notice)
{
    current_folder_notice() = std::move(notice);
}

void file_utils::reset_record_dirs()
{
    global_settings* settings = global_settings::instance();
    settings->record_path = get_default_record_path();
    settings->save();
    create_record_dirs();
}

QString file_utils::new_video_path()
{
    return new_output_path(video_folder, global_settings::instance()->video_format);
}

QString file_utils::new_audio_path()
{
    return new_output_path(audio_folder, global_settings::instance()->audio_format);
}

QString file_utils::new_picture_path()
{
    return new_output_path(picture_folder, global_settings::instance()->screenshot_format);
}

bool file_utils::is_recording_path(const QString& path, media_type type)
{
    if (type != media_video && type != media_audio)
        return false;
    const QString folder =
        global_settings::instance()->record_path + (type == media_audio ? audio_folder : video_folder);
    // With the slash, a sibling folder such as "video2" does not pass as "video".
    const QString prefix = folder + '/';
    if (!path.startsWith(prefix))
        return false;
    // Matches "20240503_140709.mp4" and "20240503_140709(1).mp4", and captures the suffix second.
    // No part of it matches a slash, so a path into a deeper folder or through ".." fails.
    static const QRegularExpression name_of_a_second(R"(^\d{8}_\d{6}(\(\d+\))?\.([a-z0-9]+)$)");
    const QRegularExpressionMatch name = name_of_a_second.match(path.mid(prefix.size()));
    const QStringList formats = type == media_audio ? offered::audio_formats() : offered::video_formats();
    // File names carry the format in lower case, as new_output_path() writes it, hence the
    // conversion before the lookup.
    if (!name.hasMatch() || !formats.contains(name.captured(2).toUpper()))
        return false;
    const QFileInfo sub_folder(folder);
    return sub_folder.isDir() && !sub_folder.isSymLink();
}

QString file_utils::unused_path(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    // The number goes before the last dot: "/r/video/a.mp4" has 14 characters, less 3 and 1 gives
    // 10, and so "/r/video/a(1).mp4". Without a suffix it goes at the end.
    const int stem_length = suffix.isEmpty() ? path.size() : path.size() - suffix.size() - 1;
    QString candidate = path;
    // Each try starts from the original path, so the numbers replace one another instead of piling
    // up.
    for (int number = 1; file_exists(candidate); ++number)
        candidate = QString(path).insert(stem_length, QString("(%1)").arg(number));
    return candidate;
}

QString file_utils::cover_path(const QString& media)
{
    // The media suffix stays in the name: a.mp4 gets a.mp4.png, which keeps it apart from the
    // cover of an a.mov.
    return covers_folder() + '/' + QFileInfo(media).fileName() + ".png";
}

QString file_utils::covers_folder()
{
    return global_settings::instance()->record_path + cover_folder;
}

int file_utils::get_quality_index()
{
    return quality_code(global_settings::instance()->video_quality);
}

media_type file_utils::get_media_type(const QString& path)
{
    static const QStringList audio_suffixes{"mp3", "aac", "opus", "ogg", "wma", "flac", "wav", "m4a"};
    static const QStringList picture_suffixes{"png", "jpg", "tiff", "bmp"};

    const QString suffix = QFileInfo(path).suffix().toLower();
    if (audio_suffixes.contains(suffix))
        return media_audio;
    return picture_suffixes.contains(suffix) ? media_picture : media_video;
}

QString file_utils::format_file_size(qint64 bytes)
{
    // The largest unit comes first, and the first that fits is taken: 1536 bytes pass over GB and
    // MB and give "1.5 KB". Rounding comes after the choice, so 1048575 bytes read "1024.0 KB".
    constexpr std::pair<qint64, const char*> units[] = {{1 << 30, " GB"}, {1 << 20, " MB"}, {1 << 10, " KB"}};
    for (const auto& [size, name] : units) {
        if (bytes >= size)
            return QString::number(double(bytes) / double(size), 'f', 1) + name;
    }
    return QString::number(bytes) + " bytes";
}

void file_utils::get_file_size_text(const QString& path, QString& size_text)
{
    // QFileInfo gives size 0 for a missing file, so the text is then "0 bytes".
    size_text = format_file_size(QFileInfo(path).size());
}

void file_utils::get_media_info(const QString& path, QString& size_text, int& duration)
{
    MediaProbe probe;
    if (!probe.run(path, probe_timeout_ms))
        return;
    get_file_size_text(path, size_text);
    // Capped before the conversion, since a length beyond the range of int would not survive it.
    duration = int(qMin<qint64>(whole_seconds(probe.getMediaInfo().duration), std::numeric_limits<int>::max()));
}

bool file_utils::holds_recorded_kind(const QString& path, media_type type)
{
    MediaProbe probe(MediaProbe::Decoding::check);
    if (!probe.run(path, probe_timeout_ms)) {
        // A probe that could not be run, or took too long, is no reason to lose the file.
        LOG(INFO) << "probe recorded file failed, " << (probe.fileUnreadable() ? "no media" : "no answer") << ":"
                  << path;
        return !probe.fileUnreadable();
    }
    return type == media_audio ? probe.audioDecodes() : probe.videoDecodes();
}

bool file_utils::is_made_cover(const QString& picture)
{
    const QFileInfo file(picture);
    // The kind of file is settled before it is opened, as opening something like a pipe could
    // block.
    if (QFileInfo(file.absolutePath()).isSymLink() || !platform::is_own_regular_file(picture))
        return false;
    QFile reader(picture);
    // Both sides use the file system's encoding, the one in which mark_cover() stored the name. A
    // cover that was renamed no longer matches its mark.
    return reader.open(QIODevice::ReadOnly) &&
           cover_mark::name_in(reader.read(cover_mark::start_size)) == QFile::encodeName(file.fileName());
}

namespace {

/// Adds the mark to the picture that the transcoder has just written; false when it cannot be.
bool mark_cover(const QString& cover)
{
    QFile picture(cover);
    if (!picture.open(QIODevice::ReadOnly))
        return false;
    const QByteArray marked = cover_mark::marked(picture.readAll(), QFile::encodeName(QFileInfo(cover).fileName()));
    picture.close();
    // QSaveFile writes beside the target and replaces it on commit(), so a failed write leaves the
    // unmarked picture whole; get_video_cover() then removes it.
    QSaveFile file(cover);
    return !marked.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(marked) == marked.size() && file.commit();
}

} // namespace

bool file_utils::get_video_cover(const QString& media, const QString& cover, int timeout_ms)
{
    const QFileInfo file(cover);
    // exists() follows links and is false for a dangling one, so the link itself is asked about as
    // well.
    const bool taken = file.isSymLink() || file.exists();
    if (QFileInfo(file.absolutePath()).isSymLink() || (taken && !is_made_cover(cover))) {
        LOG(INFO) << "get background cover failed: " << cover << " is not the program's to write";
        return false;
    }
    // Absolute paths cannot be taken for options or protocols; "-update" keeps a "%d" in the name from being a pattern.
    const QStringList arguments{
        "-y",      "-i", QFileInfo(media).absoluteFilePath(), "-vf", "select='eq(n,0)'", "-vframes", "1",
        "-update", "1",  QFileInfo(cover).absoluteFilePath()};
    // The record folder may have been removed during the recording.
    QDir().mkpath(QFileInfo(cover).absolutePath());
    platform::program_options options;
    options.timeout_ms = timeout_ms;
    const platform::program_result result = platform::run_program(transcode_program(), arguments, options);
    // Asks with a new QFileInfo, because `file` may still hold what it read before the run.
    const bool written = result.succeeded() && QFileInfo(cover).size() > 0;
    if (written && mark_cover(cover))
        return true;
    LOG(INFO) << "get background cover failed:"
              << (!result.succeeded() ? result.description()
                  : written           ? "it cannot be marked"
                                      : "an empty picture");
    // A picture left here without its mark would count as the user's on the next call, and its
    // cover could then not be made again.
    QFile::remove(cover);
    return false;
}

void file_utils::keep_newest_files(const QString& folder, const QStringList& name_filters, int count)
{
    // QDir::Time sorts the newest first, so what stands from index `count` on is older: with 5
    // files and a count of 3, indexes 3 and 4 go. A count of 0 removes every match; it must not be
    // negative, as it is the first index read.
    const QFileInfoList files =
        QDir(folder).entryInfoList(name_filters, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Time);
    for (int i = count; i < files.size(); ++i)
        QFile::remove(files[i].filePath());
}

void file_utils::make_private(const QString& path)
{
    // permissions() reports the owner's rights and the current user's as separate flags. Both are
    // listed, or the comparison below would not match for the user's own files and would set them
    // again on every call.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const QFile::Permissions folder = owner | QFile::ExeOwner | QFile::ExeUser;
    const auto restrict = [&](const QFileInfo& entry) {
        const QFile::Permissions wanted = entry.isDir() ? folder : owner;
        if (!entry.isSymLink() && (entry.isDir() || entry.isFile()) && entry.permissions() != wanted)
            QFile::setPermissions(entry.filePath(), wanted);
    };
    const QFileInfo top(path);
    // The top folder comes first: its owner needs all three rights on it before its entries can be
    // listed and changed.
    restrict(top);
    // isDir() also holds for a link to a folder, so without the second test the walk would enter
    // the link's target.
    if (!top.isDir() || top.isSymLink())
        return;
    // An older version made its files and folders readable by all.
    QDirIterator entries(path, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        entries.next();
        restrict(entries.fileInfo());
    }
}

void file_utils::play_sound(const QString& file)
{
    // QSoundEffect talks to the sound server itself; QMediaPlayer would need GStreamer's plug-ins, and start late.
    auto* player = new QSoundEffect;
    // The player has no parent and outlives this call, so it removes itself when the sound ends.
    // deleteLater() is needed because this runs inside the player's own signal.
    QObject::connect(player, &QSoundEffect::playingChanged, player, [player] {
        if (!player->isPlaying())
            player->deleteLater();
    });
    // A file that cannot be loaded does not start playing, so playingChanged would not clean up
    // after it.
    QObject::connect(player, &QSoundEffect::statusChanged, player, [player] {
        if (player->status() == QSoundEffect::Error)
            player->deleteLater();
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, player, &QObject::deleteLater);
    // Set after the connections, so that an error raised while loading is not missed.
    player->setSource(QUrl::fromLocalFile(file));
    player->play();
}

bool file_utils::start_record_countdown(const QRect& screen)
{
    const global_settings* settings = global_settings::instance();
    if (settings->record_is_beep)
        play_sound(platform::program_folder() + "/recording.wav");
    // The countdown takes the place of the wait below, since the sound plays on while it runs. If
    // it is switched off, or no display was handed in, only the sound is waited for; with neither,
    // recording may start at once.
    if (settings->record_is_cutdown && current_countdown_display())
        return current_countdown_display()(settings->record_cutdown_time, screen);
    return !settings->record_is_beep || wait_for_ms(start_sound_wait_ms);
}

void file_utils::set_countdown_display(countdown_display display)
{
    current_countdown_display() = std::move(display);
}

bool file_utils::set_auto_start(bool enable, const QString& program_path)
{
    return platform::set_autostart(enable, program_path.isEmpty() ? startup_program() : program_path);
}

void file_utils::open_url(const QString& url, int delay_ms)
{
    // The address is captured by copy, as the timer fires after this function has returned.
    QTimer::singleShot(delay_ms, qApp, [url] { platform::open_web_address(QUrl(url)); });
}

bool file_utils::shutdown_system()
{
    return platform::shut_down_computer();
}

QString file_utils::to_local_encoding(const QString& text)
{
    // Goes to the locale's encoding and back; a character that the encoding lacks comes back as
    // the codec's substitute.
    return QString::fromLocal8Bit(QTextCodec::codecForLocale()->fromUnicode(text));
}
