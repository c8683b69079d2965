#pragma once

#include <QJsonObject>
#include <QVector>

#include <optional>

/// One file of the media library.
struct media_entry {
    QString path;
    QString extend; ///< The stored JSON text.
    int type = 0;   ///< A media_type; video where the text names none.

    /// The form in which a row of the list takes it.
    QJsonObject to_item() const { return {{"record_path", path}, {"extend", extend}}; }
};

/// The whole library, newest first. Of several rows for one file, the newest stands for all. No value while record.db
/// cannot be read (another program holds it); `wait` as for record_db::get_all_media().
std::optional<QVector<media_entry>> read_media_entries(bool wait = true);

/// Moves a file and its library row together, or neither. Never replaces a file.
bool rename_media_file(const QString& from, const QString& to);
