/*
 * Turns what the user chose into the transcoder's options and the check that the result must pass,
 * and reads the progress back from the transcoder's text. Nothing is run here; export_job carries
 * the plans out.
 */
#include "record_file_manage/record_crop/export_plan.h"

#include "utils/file_utils.h"
#include "vesk_core/text_format.h"

#include <QFileInfo>
#include <QRegularExpression>

export_plan plan_edit(const QString& source, const QString& output, int start, int end, const QRect& crop)
{
    QStringList filter;
    if (!crop.isEmpty())
        filter << "-vf" << QString::asprintf("crop=%d:%d:%d:%d", crop.width(), crop.height(), crop.x(), crop.y());
    const media_type type = file_utils::get_media_type(source);
    // An uncropped picture leaves the options empty, which makes the job copy the file. A length
    // of 0 means that no percentage is reported.
    if (type == media_picture)
        return {source, output, filter, 0,
                filter.isEmpty() ? export_plan::content::copied_bytes : export_plan::content::picture};

    // The second number is a length and not an end: 10 to 25 gives -ss 10 -t 15.
    const QStringList trim{"-ss", QString::number(start), "-t", QString::number(end - start)};
    return {source,
            output,
            trim + filter + QStringList{"-c:a", "copy"},
            end - start,
            type == media_audio ? export_plan::content::sound : export_plan::content::picture_and_sound_of_source,
            double(start),
            double(end)};
}

export_plan plan_extraction(const QString& source, const QString& output, int seconds)
{
    static const QMap<QString, QStringList> encoders{
        {"mp3", {"-c:a", "libmp3lame", "-q:a", "2"}},
        {"aac", {"-c:a", "aac", "-b:a", "192k"}},
        {"opus", {"-c:a", "libopus"}},
    };
    // A wav has no entry, so the transcoder picks the encoder by the suffix. -vn keeps the options
    // from being empty, which would copy the source.
    return {source, output, QStringList{"-vn"} + encoders.value(QFileInfo(output).suffix().toLower()), seconds,
            export_plan::content::sound};
}

QStringList extraction_formats()
{
    return {"mp3", "aac", "wav", "opus"};
}

QString format_for_codec(const QString& codec)
{
    // Never answers wav; vorbis, for one, gives aac.
    return codec == "opus" || codec == "mp3" ? codec : "aac";
}

bool is_usable_name(const QString& name)
{
    // A slash would lead into another folder.
    return !name.isEmpty() && !name.contains('/');
}

std::optional<int> parse_progress(const QByteArray& text, int total_seconds)
{
    static const QRegularExpression time_field(R"(time=(\d+:\d\d:\d\d))");
    const QRegularExpressionMatch match = time_field.match(QString::fromLatin1(text));
    if (!match.hasMatch() || total_seconds <= 0)
        return std::nullopt;
    // 00:00:30 of 120 s gives 25. The result is not capped here.
    return int(100.0 * str_to_time(match.captured(1)) / total_seconds);
}
