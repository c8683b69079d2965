#pragma once

#include "vesk_core/export.h"

#include <QByteArray>

/// AES decryption, done by OpenSSL.
class VESK_CORE_EXPORT QAESEncryption
{
public:
    enum Aes { AES_128, AES_192, AES_256 };
    enum Mode { ECB, CBC, CFB, OFB };
    enum Padding { ZERO, PKCS7, ISO };

    /// Uses the first 16, 24 or 32 bytes of `key`. The result keeps its padding, whatever `padding` says. It is empty
    /// for a key that is too short, for an IV not of 16 bytes (ECB has none), and for ECB or CBC data that ends inside
    /// a block.
    static QByteArray Decrypt(Aes level, Mode mode, const QByteArray& data, const QByteArray& key,
                              const QByteArray& iv = {}, Padding padding = ISO);

    /// Data that does not end in such padding comes back unchanged.
    static QByteArray RemovePadding(const QByteArray& data, Padding padding = ISO);
};
