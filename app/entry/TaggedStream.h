#pragma once
// The tagged value encoding of stored component descriptions: each value is
// a tag byte followed by its data, little-endian.
//   0 end of list, 1 list begin, 2 int8, 3 int16, 4 int32,
//   5 extended (10 bytes, the x87 80-bit format), 6 string with a 1-byte
//   length, 8 false, 9 true, 12 string with a 4-byte length.
// Strings are stored in the 8-bit Latin-1 code page.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace kestro {

enum class ValueTag : std::uint8_t {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    False = 8,
    True = 9,
    LString = 12,
};

class TTaggedWriter {
public:
    void WriteInteger(std::int32_t value); // smallest of int8, int16, int32
    void WriteFloat(long double value);
    void WriteBoolean(bool value);
    void WriteString(const QString& value);
    void WriteListBegin();
    void WriteListEnd();
    void WriteStringList(const QStringList& values);
    const QByteArray& Data() const { return data_; }

private:
    void Tag(ValueTag tag) { data_.append(static_cast<char>(tag)); }
    void Raw(const void* bytes, int count) { data_.append(static_cast<const char*>(bytes), count); }
    QByteArray data_;
};

// Raises EReadError ("Stream read error" at the end of the data, "Invalid
// property value" for a value of another type).
class TTaggedReader {
public:
    explicit TTaggedReader(const QByteArray& data) : data_(data) { }
    std::int32_t ReadInteger();
    long double ReadFloat();
    bool ReadBoolean();
    QString ReadString();
    void ReadListBegin();
    bool EndOfList(); // consumes the end-of-list tag when it is next
    QStringList ReadStringList();
    std::vector<std::int32_t> ReadIntegerList();
    bool AtEnd() const { return pos_ >= data_.size(); }

private:
    ValueTag PeekTag() const;
    ValueTag NextTag();
    void Read(void* bytes, int count);
    const QByteArray& data_;
    qsizetype pos_ = 0;
};

} // namespace kestro
