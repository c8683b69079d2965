#pragma once

#include <QObject>

class QLabel;

/// Puts a row's thumbnail or site icon into a label, from the cache or once it has been fetched. Until then, and when
/// there is no such picture, the label keeps its placeholder.
class RowPicture : public QObject
{
public:
    enum Kind { Thumbnail, SiteIcon };

    /// The label owns the new object.
    RowPicture(Kind kind, QLabel* label);

    /// Only the first usable address counts.
    void setUrl(const QString& url);

private:
    void showOrFetch();

    Kind m_kind;
    QLabel* m_label;
    QString m_url;
    QString m_cacheFile;
};
