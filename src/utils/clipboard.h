#pragma once

#include <QObject>

/// Announces every text that is put on the system clipboard, also the same one again.
class clipboard : public QObject
{
    Q_OBJECT

public:
    static clipboard* instance();

    void start_watch();

signals:
    void sig_clipboard_change(const QString& clipboard);

private slots:
    void onClipboardDataChanged();

private:
    clipboard() = default;

    QString last_text;
};
