#pragma once

#include <QJsonObject>
#include <QVector>

#include <functional>
#include <optional>

/// One file of the media library.
struct media_entry {
    QString path;
    QString extend; ///< The stored JSON text.
    int type = 0;   ///< A media_type; video where the text names none.

    /// The form in which a row of the list takes it.
    QJsonObject to_item() const { return {{"record_path", path}, {"extend", extend}}; }
};

/// Reads the whole library, newest first, and hands it to `done` on the interface thread while `context` lives. Of
/// several rows for one file, the newest stands for all. No value while record.db cannot be read (another program
/// holds it).
void read_media_entries(QObject* context, std::function<void(std::optional<QVector<media_entry>>)> done);

/// Moves a file and its library row together, or neither. Never replaces a file. Answers false when the file could
/// not be moved, or the library takes no changes; where the row cannot be changed after all, the file is moved back
/// and `undone` is called on the interface thread while `context` lives.
bool rename_media_file(const QString& from, const QString& to, QObject* context, std::function<void()> undone);
