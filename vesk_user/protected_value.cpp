#include "vesk_user/protected_value.h"

#include "platform/desktop/secrets.h"

#include <QDebug>
#include <QRandomGenerator>

#include <openssl/evp.h>

#include <memory>

namespace protected_value {
namespace {

/// Stored form: the marker, then Base64 of nonce, cipher text and tag. AES-256-GCM, a fresh nonce for every value.
constexpr char marker[] = "qenc1:";
constexpr int key_size = 32;
constexpr int nonce_size = 12;
constexpr int tag_size = 16;

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

const unsigned char* const_bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

using cipher_context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

QByteArray key()
{
    return platform::user_key("user-db", key_size);
}

QByteArray encipher(const QByteArray& key, const QByteArray& plain)
{
    QByteArray nonce(nonce_size, Qt::Uninitialized);
    QRandomGenerator::system()->generate(nonce.begin(), nonce.end());
    QByteArray cipher(plain.size(), Qt::Uninitialized);
    QByteArray tag(tag_size, Qt::Uninitialized);

    const cipher_context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    int final_length = 0;
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonce_size, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, const_bytes(key), const_bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), bytes(cipher), &length, const_bytes(plain), plain.size()) != 1 ||
        EVP_EncryptFinal_ex(context.get(), bytes(cipher) + length, &final_length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tag_size, tag.data()) != 1)
        return {};
    return nonce + cipher + tag;
}

/// Empty when the tag does not match: another key, or damaged data.
QByteArray decipher(const QByteArray& key, const QByteArray& sealed, bool* ok)
{
    *ok = false;
    if (sealed.size() < nonce_size + tag_size)
        return {};
    const QByteArray nonce = sealed.left(nonce_size);
    const QByteArray cipher = sealed.mid(nonce_size, sealed.size() - nonce_size - tag_size);
    QByteArray tag = sealed.right(tag_size);
    QByteArray plain(cipher.size(), Qt::Uninitialized);

    const cipher_context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    int final_length = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonce_size, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, const_bytes(key), const_bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), bytes(plain), &length, const_bytes(cipher), cipher.size()) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tag_size, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytes(plain) + length, &final_length) != 1)
        return {};
    *ok = true;
    return plain;
}

} // namespace

QString protect(const QString& value)
{
    if (value.isEmpty())
        return QString("");
    const QByteArray k = key();
    const QByteArray sealed = k.size() == key_size ? encipher(k, value.toUtf8()) : QByteArray();
    if (sealed.isEmpty()) {
        qWarning() << "A secret was not stored: no key to protect it";
        return QString("");
    }
    return QString(marker) + QString::fromLatin1(sealed.toBase64());
}

QString reveal(const QString& stored)
{
    if (!stored.startsWith(marker))
        return stored;
    const QByteArray k = key();
    if (k.size() != key_size)
        return {};
    bool ok = false;
    const QByteArray plain = decipher(k, QByteArray::fromBase64(stored.mid(int(sizeof marker) - 1).toLatin1()), &ok);
    return ok ? QString::fromUtf8(plain) : QString();
}

} // namespace protected_value
