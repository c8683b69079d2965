#pragma once

#include "downloader/core/SqlStore.h"

#include <QTimer>

/// The application's configuration store. It drops the conversion history of files that have disappeared.
class Database : public QObject, public SqlStore
{
    Q_OBJECT

public:
    static Database* instance();

    void deleteConvertHistoryItem(int id);

signals:
    void sConvertHistoryItemDeleted(int fileId);

private slots:
    void onCleanDeletedFilesTimeout();

private:
    Database();
    void open(const QString& path);

    QTimer m_cleanTimer;
};
