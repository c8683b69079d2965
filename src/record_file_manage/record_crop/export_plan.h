#pragma once

#include <QRect>
#include <QStringList>

#include <optional>

/// How one new file is made from another.
struct export_plan {
    /// What the new file must hold for the job to have done its work.
    enum class content {
        copied_bytes,               ///< a copy: whatever the source holds
        sound,                      ///< the sound of the stretch, which decodes
        picture,                    ///< a picture that decodes
        picture_and_sound_of_source ///< the picture of the stretch, and its sound where the source's decodes
    };

    QString source;
    QString output;
    /// What the transcoder is given between the input and the output. Without any, the file is copied.
    QStringList options;
    /// How long the output will be, for the percentage; 0 when that is not known.
    int seconds = 0;
    content holds = content::copied_bytes;
    /// The stretch of the source that the new file holds, in seconds from its start; a negative end is its end.
    double from = 0;
    double to = -1;
};

/// Keeps the whole seconds from `start` to `end`, unless the source is a picture. An empty `crop` keeps all pixels.
export_plan plan_edit(const QString& source, const QString& output, int start, int end, const QRect& crop);

/// Encodes the sound as the output's suffix says, which is one of extraction_formats().
export_plan plan_extraction(const QString& source, const QString& output, int seconds);

/// The suffixes, in the order of the extraction dialog's list.
QStringList extraction_formats();

/// The one of them that stays closest to a source's audio codec.
QString format_for_codec(const QString& codec);

/// Whether a typed name can stand for a file in the folder that it is meant for.
bool is_usable_name(const QString& name);

/// The percentage that a piece of the transcoder's standard error tells, if any.
std::optional<int> parse_progress(const QByteArray& text, int total_seconds);
