#pragma once

#include <QSet>
#include <QStringList>

class QWidget;

/// Asks the user about an address that needs a sign-in or names a list, over the dimmed `parent`. True means that it is
/// not to be downloaded.
bool check_special_urls(const QString& address, QWidget* parent);

/// The addresses to download: the plain ones, and the special ones that the user keeps when asked. Special addresses of
/// several kinds are all refused, with one message.
QStringList downloadable_urls(const QSet<QString>& addresses, QWidget* parent);
