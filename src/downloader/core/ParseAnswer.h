#pragma once

#include <QJsonObject>

class LibraryItem;

/// The engine's answer to a parse request, read and checked.
struct ParseAnswer {
    explicit ParseAnswer(const QJsonObject& answer);

    /// Gives a record what the answer says about its media. Leaves the paths, the format and the file type alone.
    void describe(LibraryItem& item) const;

    int fileId = 0; ///< 0 when the answer belongs to no record.
    QString pageUrl;
    QString saveLocation; ///< Absolute, or empty.
    QString ext;          ///< Letters and digits only.
    QString name;
    QString thumbnail;
    bool hideThumbnail = false;
    QString favicon;
    QString duration;
    qint64 totalSize = 0;
    QString subtitleUrl;
    QString meta;

    bool isStream = false;
    bool isMpd = false;
    unsigned fileType = 0; ///< Video, music, photo or none.
    int quality = 0;
    QString downloadUrl; ///< The video address, the audio address, or both joined by ";".
    QString imageUrl;

private:
    void readDownloadInfo(const QJsonObject& info);
};
