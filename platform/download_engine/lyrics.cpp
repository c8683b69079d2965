#include "platform/download_engine/lyrics.h"

#include <QRegularExpression>

namespace veskmobileutil {

QByteArray lyricsFromSubtitles(const QByteArray& subtitles)
{
    // The start time, the rest of the timing line, and the text up to the next empty line.
    const QRegularExpression cue(R"(^(?:(\d+):)?(\d\d):(\d\d)[.,](\d\d)\d +-->.*\n((?:.+\n?)*))",
                                 QRegularExpression::MultilineOption);
    const QRegularExpression markup("<[^>]*>");

    QString lyrics;
    for (auto cues = cue.globalMatch(QString::fromUtf8(subtitles).remove('\r')); cues.hasNext();) {
        const QRegularExpressionMatch match = cues.next();
        const int minutes = match.captured(1).toInt() * 60 + match.captured(2).toInt();
        QString text = match.captured(5).remove(markup).simplified();
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&nbsp;", " ").replace("&amp;", "&");
        lyrics += QString("[%1:%2.%3]").arg(minutes, 2, 10, QChar('0')).arg(match.captured(3), match.captured(4));
        lyrics += text + '\n';
    }
    return lyrics.toUtf8();
}

} // namespace veskmobileutil
