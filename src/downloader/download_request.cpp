#include "downloader/download_request.h"

#include "downloader/core/DownloaderDataManage.h"
#include "downloader/core/DownloaderStoragePath.h"
#include "downloader/core/Veskmobileutil.h"
#include "downloader/core/downloader_utils.h"
#include "utils/download_constants.h"
#include "vesk_core/urls.h"

using namespace AVDownloader;

download_request_result create_download_records(const download_request& request)
{
    const QSet<QString> addresses = url_list_from_text(request.text);
    const bool audio = request.format == "mp3";
    const QString subtitle_format = request.subtitle_language.isEmpty() ? "" : default_subtitle_format;
    DownloaderDataManage* manager = DownloaderDataManage::instance();

    for (const QString& address : addresses) {
        LibraryItem item;
        item.quality = request.quality;
        item.spec_quality = request.quality;
        item.title = address;
        item.source_url = address;
        item.filetype = audio ? FILE_DOWNLOADING_MUSIC : FILE_DOWNLOADING_VIDEO;
        item.format = request.format;
        item.downloading_path = download_media_path(audio, downloader::unique_file_name(request.format));

        const LibraryItemPtr record = manager->insertLibrary(item);
        if (record->progressState() == PROGRESS_FAILED)
            continue;
        const int parse_id = Veskmobileutil::instance()->parseUrl(
            static_cast<int>(item.filetype), address, request.quality, subtitle_format, request.subtitle_language,
            item.downloading_path, false, QString::number(record->fileId));
        manager->addParseRequest(record, parse_id);
    }
    return addresses.isEmpty() ? no_valid_address : records_created;
}

QSet<QString> url_list_from_text(const QString& text)
{
    QSet<QString> addresses;
    for (const QString& line : text.split('\n')) {
        if (is_url(line))
            addresses << line.trimmed();
    }
    return addresses;
}

QStringList download_format_names()
{
    return {"MP4", "MP3"};
}

QStringList download_format_values()
{
    return {"mp4", "mp3"};
}

QStringList video_quality_names()
{
    return {QObject::tr("Best"), "8K", "4K", "2K", "1080p (HD)", "720p (HD)", "480p", "360p", "240p"};
}

QList<int> video_quality_values()
{
    return {BEST_VIDEO_QUALITY, 4320, 2160, 1440, 1080, 720, 480, 360, 240};
}

QStringList audio_quality_names()
{
    return {QObject::tr("Best"), QObject::tr("High"), QObject::tr("Medium"), QObject::tr("Low")};
}

QList<int> audio_quality_values()
{
    return {BEST_AUDIO_QUALITY, 256, 192, 128};
}

QString quality_name(const QString& format, int quality)
{
    const bool audio = format.compare("mp3", Qt::CaseInsensitive) == 0;
    const int index = (audio ? audio_quality_values() : video_quality_values()).indexOf(quality);
    if (index < 0)
        return QString::number(quality);
    return (audio ? audio_quality_names() : video_quality_names()).at(index);
}
