#pragma once

#include <QNetworkRequest>

class QNetworkAccessManager;
class QNetworkReply;

/// Sends a GET whose answer decides what code is run. It goes only to an HTTPS or loopback address, and follows
/// redirects only to such addresses. Null when the address is neither.
QNetworkReply* getFromTrustedSource(QNetworkAccessManager& network, QNetworkRequest request);
