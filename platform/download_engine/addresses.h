#pragma once

#include "platform/download_engine/requests.h"

/// What can be told from an address without the network.
namespace veskmobileutil {

/// Completes an address that was typed without a scheme.
QString pageAddress(const QString& text);

/// The link of a parse answer. It is stored and may come back after a restart, so it is the page address itself, with
/// ";" hidden because the caller splits links there.
QString linkFromPage(const QString& page);
QString pageFromLink(const QString& link);

/// Reads `ADDRESS"quality*720p"type*video"subtitleLan*en"param*7`.
ParseRequest readDecoratedAddress(const QString& text);

QUrl proxyAddress(const QString& server, const QString& credentials);

/// Whether the address names this machine, which a proxy could not reach.
bool isLocalAddress(const QString& address);

bool isListAddress(const QString& address);
bool isSignInCookie(const QString& site, const QString& name);

} // namespace veskmobileutil
