/*
 * Passes on each clipboard change that carries text as a signal of its own; nothing is announced
 * until start_watch() has connected the single instance to Qt's clipboard.
 */
#include "utils/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

clipboard* clipboard::instance()
{
    static clipboard watcher;
    return &watcher;
}

void clipboard::start_watch()
{
    // A repeated call adds no second connection, so one change is not announced twice.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &clipboard::onClipboardDataChanged,
            Qt::UniqueConnection);
}

void clipboard::onClipboardDataChanged()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText())
        return;
    last_text = data->text();
    emit sig_clipboard_change(QString(last_text));
}
