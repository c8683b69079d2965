/*
 * Decrypts a buffer with an OpenSSL cipher picked by key size and mode, and takes off padding in a
 * separate step. Decrypt() turns OpenSSL's own padding off, so its result goes to RemovePadding()
 * with the scheme that was used. Bad input or a failed call gives an empty array.
 */
#include "vesk_core/QAESEncryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int block_bytes = 16;

const EVP_CIPHER* find_cipher(QAESEncryption::Aes level, QAESEncryption::Mode mode)
{
    // Indexed by Mode, so the order must match the enum; AES_256 with CBC gives "aes-256-cbc".
    constexpr const char* mode_names[] = {"ecb", "cbc", "cfb", "ofb"};
    const char* bits = level == QAESEncryption::AES_256 ? "256" : level == QAESEncryption::AES_192 ? "192" : "128";
    return EVP_get_cipherbyname((QByteArray("aes-") + bits + '-' + mode_names[mode]).constData());
}

const unsigned char* bytes(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray without_trailing_zeros(QByteArray data)
{
    while (data.endsWith('\0'))
        data.chop(1);
    return data;
}

} // namespace

QByteArray QAESEncryption::Decrypt(Aes level, Mode mode, const QByteArray& data, const QByteArray& key,
                                   const QByteArray& iv, Padding /*padding*/)
{
    const EVP_CIPHER* cipher = find_cipher(level, mode);
    // OpenSSL takes bare pointers and reads as many key and IV bytes as the cipher needs, so short
    // arrays must stop here.
    if (!cipher || key.size() < EVP_CIPHER_key_length(cipher) || (mode != ECB && iv.size() != block_bytes))
        return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // EVP_DecryptUpdate() may need room for one block more than its input.
    QByteArray plain(data.size() + block_bytes, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int length = 0;
    int last_length = 0;
    const bool done = context && EVP_DecryptInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv)) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                      EVP_DecryptUpdate(context.get(), out, &length, bytes(data), data.size()) &&
                      EVP_DecryptFinal_ex(context.get(), out + length, &last_length);
    return done ? plain.left(length + last_length) : QByteArray();
}

QByteArray QAESEncryption::RemovePadding(const QByteArray& data, Padding padding)
{
    if (data.isEmpty())
        return data;
    if (padding == PKCS7) {
        // A last byte of 4 turns 16 bytes into 12; a length beyond the data leaves it whole.
        const int length = static_cast<unsigned char>(data.back());
        return length <= data.size() ? data.chopped(length) : data;
    }

    QByteArray trimmed = without_trailing_zeros(data);
    if (padding == ZERO)
        return trimmed;
    // ISO padding is 0x80 and then zeros. Without that mark the zeros may be content, so the
    // untrimmed data is returned.
    return trimmed.endsWith('\x80') ? trimmed.chopped(1) : data;
}
