#include "CptSourceReader.h"

#include "EngineLimits.h"

#include <algorithm>

namespace kestro {

CptSourceReading ReadCptSource(TWordReader& in, const CptSourceLayout& layout)
{
    const int lines = std::clamp(layout.DataLines, 0, kMaxCptPoints);
    const int headers = std::clamp(layout.HeaderLines, 0, kCptMaxHeaderLines);
    const int columns = std::clamp(layout.ColumnCount, kCptMinColumns, kCptMaxColumns);
    CptSourceReading reading;
    reading.Opened = true;
    // Points go into a list of their own: a point whose line ends early or
    // holds a word that is no number is never half taken.
    reading.Points.reserve(static_cast<std::size_t>(lines));
    try {
        for (int i = 0; i < headers; ++i)
            in.ReadLine();
        for (int i = 0; i < lines; ++i) {
            TFloatPoint point;
            point.y = in.ReadReal(); // depth
            point.x = in.ReadReal(); // qc
            for (int c = kCptMinColumns; c < columns; ++c)
                in.ReadReal();
            // The rest of the line (the line the last value was on) is skipped.
            in.ReadLine();
            reading.Points.push_back(point);
        }
        reading.Complete = true;
    } catch (const EInOutError& e) {
        reading.Complete = false;
        reading.Error = e.message();
    }
    return reading;
}

CptSourceReading ReadCptSourceBytes(const QByteArray& bytes, const CptSourceLayout& layout)
{
    TWordReader in = TWordReader::FromBytes(bytes);
    return ReadCptSource(in, layout);
}

CptSourceReading ReadCptSourceFile(const QString& path, const CptSourceLayout& layout)
{
    try {
        TWordReader in(path);
        return ReadCptSource(in, layout);
    } catch (const EInOutError& e) {
        CptSourceReading unread;
        unread.Error = e.message();
        return unread;
    }
}

} // namespace kestro
