#include "utils/offered_settings.h"

#include "utils/video_quality.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace offered {

QStringList video_formats()
{
    return {"MP4", "FLV", "MOV", "AVI", "MKV", "WMV"};
}

QStringList video_qualities()
{
    QStringList names = quality_names();
    std::reverse(names.begin(), names.end());
    return names;
}

QStringList frame_rates()
{
    return {"15fps", "20fps", "24fps", "25fps", "30fps", "60fps"};
}

QStringList audio_formats()
{
    return {"MP3", "AAC", "OPUS", "OGG", "WMA", "WAV"};
}

QStringList audio_bitrates()
{
    return {"64K", "128K", "196K", "256K"};
}

QStringList sample_rates(const QString& audio_format)
{
    if (audio_format.compare("OPUS", Qt::CaseInsensitive) == 0)
        return {"48000"};
    return {"44100", "48000"};
}

QStringList screenshot_formats()
{
    return {"PNG", "JPG", "TIFF", "BMP"};
}

bool is_language(int id)
{
    return std::any_of(std::begin(languages), std::end(languages),
                       [id](const auto& entry) { return entry.second == id; });
}

bool is_hotkey_text(const QString& text)
{
    static const QRegularExpression hotkey(R"(^(Ctrl\+)?(Shift\+)?(Alt\+)?([0-9A-Z]|F[1-9]|F1[0-2])$)");
    return hotkey.match(QString(text).remove(' ')).hasMatch();
}

bool is_color(const QString& text)
{
    return QColor::isValidColor(text);
}

std::optional<QString> spelled_as_offered(const QString& text, const QStringList& offered)
{
    for (const QString& value : offered) {
        if (value.compare(text, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace offered
