#pragma once

#include <QUrl>

#include <functional>

namespace veskmobileutil {

/// What the user wants from a page.
struct MediaChoice {
    QString page;
    bool audioOnly = false;
    int quality = 0; ///< The largest height, or the MP3 rate in kbps. 0 is the best.
};

struct ParseRequest {
    MediaChoice media;
    QString subtitleLanguage;
    QString param; ///< Goes back with the answer.
};

/// How one job reaches the network. Holds secrets: never log it or put it on a command line.
struct Access {
    QString scratchFolder;
    QUrl proxy;      ///< Empty for a direct connection.
    QString cookies; ///< "name=value;name=value"
};

/// Asked several times a second by everything that blocks.
using StopCheck = std::function<bool()>;

} // namespace veskmobileutil
