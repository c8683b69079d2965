#pragma once

#include <QList>
#include <QSet>
#include <QStringList>

/// What the streaming page asks the downloader for.
struct download_request {
    QString text; ///< One address a line.
    int quality = 240;
    QString format; ///< "mp4" or "mp3"
    QString subtitle_language;
};

enum download_request_result { no_valid_address = 1, records_created = 3 };

/// Makes a record for every address and has the engine parse it.
download_request_result create_download_records(const download_request& request);

/// The lines that are addresses, trimmed.
QSet<QString> url_list_from_text(const QString& text);

// The entries of the format and quality boxes. A video quality is a height, an audio quality a rate in kbps.
QStringList download_format_names();
QStringList download_format_values();
QStringList video_quality_names();
QList<int> video_quality_values();
QStringList audio_quality_names();
QList<int> audio_quality_values();
/// The name that the quality box gives a stored quality of this format ("mp3" is audio); the number where no entry has
/// it.
QString quality_name(const QString& format, int quality);
