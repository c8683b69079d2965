#pragma once

#include "utils/file_utils.h"

#include <QJsonObject>
#include <QObject>

#include <functional>

/// The keys of a media library row's EXTEND object.
namespace media_key {
inline constexpr char cover[] = "cover";       ///< path of the cover picture; videos only
inline constexpr char duration[] = "duration"; ///< whole seconds; videos and audio
inline constexpr char size[] = "size";         ///< display text
inline constexpr char type[] = "type";         ///< a media_type
} // namespace media_key

/// The EXTEND object of a file. Probes audio and video; a video's cover is still to be made (empty).
QJsonObject describe_media(const QString& path, media_type type);

/// Adds a file to the media library. Answers the row as record_gmain::add_media_item() takes it:
/// "record_path" (the file) and "extend" (the stored JSON text). A video's cover is made afterwards, off the
/// interface's thread, and entered into its row, which media_rows_notice tells of; where it cannot be made, the row
/// keeps none, and make_missing_covers() tries again.
QJsonObject register_media(const QString& path, media_type type);

/// The same with what describe_media() answered, which may be asked off the interface's thread.
QJsonObject register_described_media(const QString& path, media_type type, const QJsonObject& description);

/// Tells the library of rows that changed after they were entered, such as by a cover made later.
class media_rows_notice : public QObject
{
    Q_OBJECT

public:
    static media_rows_notice* instance();

signals:
    /// On the interface's thread, once the rows of the file are written; `extend` is the newest text.
    void sig_row_changed(const QString& path, const QString& extend);
};

/// Gives the file's rows the length and size that it has now, as describe_media() would, and leaves the rest of each
/// row as it is: for a file that was rewritten after it was entered. Probes here; `done` is called on the interface
/// thread once the rows are written, or cannot be.
void update_media_length(const QString& path, const std::function<void()>& done = {});

/// Takes the files out of the media library, and each one's cover with it where no other row shows that picture and
/// it is one that the program made, in the cover folder, once the rows have gone. While the library cannot be read, or
/// the change is given up, the covers stay: the next start removes them. Returns at once.
void forget_media(const QStringList& paths);

/// Removes, later, the pictures in the record folder's cover folder that no row of the library shows. Does nothing
/// while the library cannot be read.
void remove_unlisted_covers();

/// Makes the covers that rows of videos lack, because the last run ended before it made them, or the machine was too
/// busy even for the longer wait, or because the picture has gone. One after another, off the interface's thread, each
/// then entered into its row; `done` is called on this thread with the number of covers made, once all were tried. Does
/// nothing while the library cannot be read.
void make_missing_covers(const std::function<void(int made)>& done = {});
