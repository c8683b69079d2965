#pragma once

#include "platform/download_engine/requests.h"

namespace veskmobileutil {

struct Fetched {
    int status; ///< Ok, the HTTP status of a refusal, or DownloadError.
    QByteArray body;
};

/// Reads a small http(s) resource (a picture, subtitles, a playlist) into memory. Blocks.
Fetched httpFetch(const QUrl& url, const QUrl& proxy, const StopCheck& shouldStop);

} // namespace veskmobileutil
