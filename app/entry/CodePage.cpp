/*
 * Converts between bytes and text one to one. Bytes 0x80 to 0x9F go through kHighControls, and
 * every other byte is taken as the character with its own number. Encoding does the reverse lookup
 * per character and writes "?" for anything the table and the two pass-through ranges lack.
 */
#include "CodePage.h"

#include <array>

namespace kestro {

namespace {

// Characters of the bytes 0x80..0x9F; a free code stands for itself.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte range that goes through the table; a byte b reads the table at b - 0x80, so 0x85 reads
// index 5.
constexpr unsigned char kFirstHigh = 0x80;
constexpr unsigned char kLastHigh = 0x9F;

char EncodeOne(char16_t c)
{
    // Characters below 0x80 and from 0xA0 to 0xFF are stored as the byte of the same number.
    if (c < kFirstHigh || (c > kLastHigh && c <= 0xFF))
        return static_cast<char>(c);
    // Linear search of the 32 entries; a match at index i becomes byte 0x80 + i, so index 2 gives
    // 0x82. A free code, which the table holds as its own number, is found the same way.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c)
            return static_cast<char>(kFirstHigh + i);
    return '?';
}

} // namespace

QString DecodeCodePage(const QByteArray& bytes)
{
    // One character per byte, so the text has exactly the byte count.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        *out++ = QChar(byte >= kFirstHigh && byte <= kLastHigh ? kHighControls[byte - kFirstHigh]
                                                               : char16_t {byte});
    }
    return text;
}

QByteArray EncodeCodePage(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond 16 bits (a surrogate pair) is one "?".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(EncodeOne(text[i].unicode()));
    }
    return bytes;
}

} // namespace kestro
