/*
 * Writes and reads a stream in which each value is a one-byte tag followed by its payload.
 * Integers take the smallest of three widths, floats take 10-byte extended values, booleans are
 * the tag alone, Latin-1 strings carry a one- or four-byte length, and a Null tag closes each
 * list. Payloads are copied in the machine's byte order. The reader keeps a position in its
 * buffer; it raises a read error when data runs out and an invalid-value error when a tag does not
 * fit the value asked for.
 */
#include "TaggedStream.h"

#include "EntryErrors.h"
#include "TableMessages.h"

#include <cstring>
#include <limits>

namespace kestro {

namespace msg = table_messages;

// WriteFloat and ReadFloat copy the first 10 bytes of a long double, which hold the whole value
// only in the x87 extended format; on any other format the build stops here.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the stored extended value is the x87 80-bit format");

// ---- writer ----------------------------------------------------------------

void TTaggedWriter::WriteInteger(std::int32_t value)
{
    // The narrowest width that holds the value is chosen: 100 takes one byte under Int8, 300 two
    // bytes under Int16 and 70000 four bytes under Int32.
    if (value >= INT8_MIN && value <= INT8_MAX) {
        Tag(ValueTag::Int8);
        const auto v = static_cast<std::int8_t>(value);
        Raw(&v, 1);
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        Tag(ValueTag::Int16);
        const auto v = static_cast<std::int16_t>(value);
        Raw(&v, 2);
    } else {
        Tag(ValueTag::Int32);
        Raw(&value, 4);
    }
}

void TTaggedWriter::WriteFloat(long double value)
{
    Tag(ValueTag::Extended);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    // Only the 10 value bytes are written; padding of the long double is not.
    Raw(bytes, 10);
}

void TTaggedWriter::WriteBoolean(bool value) { Tag(value ? ValueTag::True : ValueTag::False); }

void TTaggedWriter::WriteString(const QString& value)
{
    const QByteArray bytes = value.toLatin1();
    // Strings of up to 255 bytes take a one-byte length under String, and longer ones a four-byte
    // length under LString. The bytes follow with no terminator.
    if (bytes.size() <= 255) {
        Tag(ValueTag::String);
        const auto length = static_cast<std::uint8_t>(bytes.size());
        Raw(&length, 1);
    } else {
        Tag(ValueTag::LString);
        const auto length = static_cast<std::uint32_t>(bytes.size());
        Raw(&length, 4);
    }
    data_.append(bytes);
}

void TTaggedWriter::WriteListBegin() { Tag(ValueTag::List); }
// A list ends with the Null tag, which EndOfList looks for.
void TTaggedWriter::WriteListEnd() { Tag(ValueTag::Null); }

void TTaggedWriter::WriteStringList(const QStringList& values)
{
    WriteListBegin();
    for (const QString& v : values)
        WriteString(v);
    WriteListEnd();
}

// ---- reader ----------------------------------------------------------------

void TTaggedReader::Read(void* bytes, int count)
{
    // A negative count, or one that would read past the end, is rejected before anything is copied
    // or the position moves.
    if (count < 0 || pos_ + count > data_.size())
        throw EReadError(msg::kStreamRead);
    std::memcpy(bytes, data_.constData() + pos_, static_cast<std::size_t>(count));
    pos_ += count;
}

ValueTag TTaggedReader::PeekTag() const
{
    if (pos_ >= data_.size())
        throw EReadError(msg::kStreamRead);
    return static_cast<ValueTag>(static_cast<std::uint8_t>(data_[pos_]));
}

ValueTag TTaggedReader::NextTag()
{
    const ValueTag tag = PeekTag();
    ++pos_;
    return tag;
}

std::int32_t TTaggedReader::ReadInteger()
{
    switch (NextTag()) {
    case ValueTag::Int8: {
        std::int8_t v;
        Read(&v, 1);
        return v;
    }
    case ValueTag::Int16: {
        std::int16_t v;
        Read(&v, 2);
        return v;
    }
    case ValueTag::Int32: {
        std::int32_t v;
        Read(&v, 4);
        return v;
    }
    default:
        throw EReadError(msg::kInvalidValue);
    }
}

long double TTaggedReader::ReadFloat()
{
    // A tag other than Extended is read as an integer, so a value written with WriteInteger can be
    // read back as a float. Any other tag raises through ReadInteger.
    if (PeekTag() != ValueTag::Extended)
        return ReadInteger(); // a whole number may be stored as an integer
    NextTag();
    // The buffer is zeroed so the bytes past the 10 read ones are defined when the whole long
    // double is copied out.
    unsigned char bytes[sizeof(long double)] = {};
    Read(bytes, 10);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

bool TTaggedReader::ReadBoolean()
{
    switch (NextTag()) {
    case ValueTag::False:
        return false;
    case ValueTag::True:
        return true;
    default:
        throw EReadError(msg::kInvalidValue);
    }
}

QString TTaggedReader::ReadString()
{
    std::uint32_t length = 0;
    switch (NextTag()) {
    case ValueTag::String: {
        std::uint8_t l;
        Read(&l, 1);
        length = l;
        break;
    }
    case ValueTag::LString:
        Read(&length, 4);
        break;
    default:
        throw EReadError(msg::kInvalidValue);
    }
    // The length read from the stream is checked against the bytes left, so a damaged length
    // raises a read error instead of reading past the buffer.
    if (length > static_cast<std::uint64_t>(data_.size() - pos_))
        throw EReadError(msg::kStreamRead);
    const QString text = QString::fromLatin1(data_.constData() + pos_, static_cast<qsizetype>(length));
    pos_ += static_cast<qsizetype>(length);
    return text;
}

void TTaggedReader::ReadListBegin()
{
    if (NextTag() != ValueTag::List)
        throw EReadError(msg::kInvalidValue);
}

bool TTaggedReader::EndOfList()
{
    // The Null tag is consumed only when it ends the list; any other tag is left for the element
    // reader.
    if (PeekTag() != ValueTag::Null)
        return false;
    ++pos_;
    return true;
}

QStringList TTaggedReader::ReadStringList()
{
    ReadListBegin();
    QStringList values;
    while (!EndOfList())
        values << ReadString();
    return values;
}

std::vector<std::int32_t> TTaggedReader::ReadIntegerList()
{
    ReadListBegin();
    std::vector<std::int32_t> values;
    while (!EndOfList())
        values.push_back(ReadInteger());
    return values;
}

} // namespace kestro
