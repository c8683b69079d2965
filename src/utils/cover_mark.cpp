/*
 * Writes and reads a PNG text chunk that binds a picture to its file name. marked() puts the chunk
 * straight behind the fixed-size header, at byte 33, so name_in() finds it at a known offset
 * without walking through the chunks. Both share the keyword, the name limit and the checksum, so
 * a change to one side must be made to the other.
 */
#include "utils/cover_mark.h"

#include <QtEndian>

#include <array>

namespace {

constexpr char signature[] = "\x89PNG\r\n\x1a\n";
constexpr int signature_size = 8;
/// Length, type, the header's 13 bytes and its check.
constexpr int header_end = signature_size + 4 + 4 + 13 + 4;
constexpr char keyword[] = "Quelmo cover";
constexpr int keyword_size = sizeof(keyword); // with the zero that ends it
constexpr int longest_name = 1024;

quint32 crc32(const QByteArray& bytes)
{
    // Built once, on the first call: entry n is the remainder that the byte n leaves after eight
    // shifts.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < entries.size(); ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xedb88320U ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 c = 0xffffffffU;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffU;
}

QByteArray big_endian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

bool has_header(const QByteArray& png)
{
    return png.size() >= header_end && png.startsWith(QByteArray(signature, signature_size)) &&
           png.mid(signature_size + 4, 4) == "IHDR" && qFromBigEndian<quint32>(png.constData() + signature_size) == 13;
}

} // namespace

namespace cover_mark {

QByteArray marked(const QByteArray& png, const QByteArray& name)
{
    if (!has_header(png) || name.isEmpty() || name.size() > longest_name)
        return {};
    const QByteArray typed = "tEXt" + QByteArray(keyword, keyword_size) + name;
    // The length counts neither the type's 4 bytes nor the check, while the check covers type and
    // data. For the name "a.png" the length is 13 + 5 = 18.
    const QByteArray chunk = big_endian(quint32(typed.size() - 4)) + typed + big_endian(crc32(typed));
    return png.left(header_end) + chunk + png.mid(header_end);
}

QByteArray name_in(const QByteArray& png_start)
{
    if (!has_header(png_start) || png_start.size() < header_end + 8)
        return {};
    const quint32 length = qFromBigEndian<quint32>(png_start.constData() + header_end);
    // The range is tested before the conversion to int, so a huge length cannot turn negative in
    // the size test. A chunk with the keyword alone holds no name and is refused.
    if (length <= quint32(keyword_size) || length > quint32(keyword_size + longest_name) ||
        png_start.size() < header_end + 8 + int(length) + 4)
        return {};
    const QByteArray typed = png_start.mid(header_end + 4, 4 + int(length));
    const quint32 check = qFromBigEndian<quint32>(png_start.constData() + header_end + 8 + length);
    if (!typed.startsWith("tEXt") || typed.mid(4, keyword_size) != QByteArray(keyword, keyword_size) ||
        crc32(typed) != check)
        return {};
    return typed.mid(4 + keyword_size);
}

} // namespace cover_mark
