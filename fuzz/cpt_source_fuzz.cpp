// The CPT source reader of the CPT data window, ReadCptSourceBytes: the
// layout the window's fields give, as a line of text "data-lines
// header-lines columns", then the source file (fuzz_files.h). Numbers beyond
// 32 bits in the layout line are taken as the nearest int, as a field would
// never hold them but a damaged project might.
//
// What must hold: the reader raises nothing; the reading is complete exactly
// when it tells no error, and then holds one point per data line (at most
// the engine's 1000), otherwise fewer; its error is the word reader's "end"
// message or names a line of the file; every point is a finite number; the
// same file read from the disk gives the same reading; and the three plots
// draw a finite value from every qc read.

#include "app_fuzz_support.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

#include "CptConversion.h"
#include "CptSourceReader.h"
#include "EngineLimits.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace kestro::fuzz {

namespace {

// The three counts of the layout line; a count missing or not a number is 0.
CptSourceLayout ParseLayout(std::string_view line)
{
    int counts[3] = {0, 0, 0};
    std::string text(line);
    const char* at = text.c_str();
    for (int& count : counts) {
        char* end = nullptr;
        const long long value = std::strtoll(at, &end, 10);
        if (end == at)
            break;
        count = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
        at = end;
    }
    return {counts[0], counts[1], counts[2]};
}

bool Finite(long double value) { return std::fabs(value) <= LDBL_MAX; }

bool SamePoints(const std::vector<TFloatPoint>& a, const std::vector<TFloatPoint>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const TFloatPoint& p, const TFloatPoint& q) { return p.x == q.x && p.y == q.y; });
}

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    // Every CPT data file of the samples: one line of counts, then a depth
    // and a qc a line, read as a source file with its first line a header.
    for (const fs::path& folder : {fs::path(KESTRO_TEST_DATA), fs::path(KESTRO_EXAMPLES)})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".cpt") {
                const std::string cpt = ReadWholeFile(entry.path());
                char* afterUnits = nullptr;
                (void)std::strtol(cpt.c_str(), &afterUnits, 10);
                const long count = std::strtol(afterUnits, nullptr, 10);
                seeds.push_back(JoinFiles({std::to_string(count) + " 1 2", cpt}));
            }
    std::sort(seeds.begin(), seeds.end());
    const std::string threeHeaders = "CPT 7 site A\r\ndepth qc fs\r\nm MPa MPa\r\n0.5 2.5 0.01\r\n"
                                     "1.0\t3.25 0.02 extra words\r\n1.5 4.0 0.03\r\n2.0 4.5 0.04\r\n2.5 9.9 0.05\r\n";
    seeds.push_back(JoinFiles({"4 3 3", threeHeaders}));
    seeds.push_back(JoinFiles({"9 3 4", threeHeaders}));
    seeds.push_back(JoinFiles({"3 0 2", "1 100\n2 abc\n3 300\n"}));
    seeds.push_back(JoinFiles({"2 0 2", "1\r\n\r\n100\r\n2 200"}));
    return seeds;
}

std::vector<std::string> Dictionary()
{
    return {"\x1c", "\r\n", "\t", "1000", "1001", "50", "51", "20", "21", "1e999", "2.5E+01", "nan", "-0"};
}

} // namespace kestro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestro;
    using namespace kestro::fuzz;
    PrepareProgramState();
    static ScratchFolder folder;
    const auto files = SplitFiles({reinterpret_cast<const char*>(data), size});
    const std::string_view file = files.size() > 1 ? files[1] : std::string_view();
    const CptSourceLayout layout = ParseLayout(files[0]);

    CptSourceReading reading;
    try {
        reading = ReadCptSourceBytes(Bytes(file), layout);
    } catch (const std::exception& e) {
        Finding(std::string("the reader raised: ") + e.what());
    }
    const std::size_t lines = static_cast<std::size_t>(std::clamp(layout.DataLines, 0, kMaxCptPoints));
    if (!reading.Opened)
        Finding("a file in memory counts as unopened");
    if (reading.Complete != reading.Error.isEmpty())
        Finding("complete " + std::to_string(reading.Complete) + " with the reason \"" + Text(reading.Error) + "\"");
    // A reading that stops (in the header lines too) holds the data lines before the stop.
    if (reading.Complete ? reading.Points.size() != lines : reading.Points.size() >= std::max<std::size_t>(lines, 1))
        Finding(std::to_string(reading.Points.size()) + " points of " + std::to_string(lines) + " data lines");
    if (!reading.Complete)
        CheckWordReaderMessage(reading.Error, TWordReader::FromBytes(Bytes(file)).LineCount());

    for (const TFloatPoint& point : reading.Points) {
        if (!Finite(point.x) || !Finite(point.y))
            Finding("a point that is no finite number");
        for (const CptPlot plot : {CptPlot::Qc, CptPlot::Spt, CptPlot::Su})
            for (const UnitSystem units : {UnitSystem::English, UnitSystem::SI})
                if (!Finite(CptPlotValue(plot, point.x, units)))
                    Finding("a plot value that is no finite number");
    }

    // The window reads the file from the disk.
    const fs::path path = folder.Path() / "source.txt";
    WriteWholeFile(path, file);
    const CptSourceReading fromDisk = ReadCptSourceFile(QString::fromStdString(path.string()), layout);
    if (fromDisk.Complete != reading.Complete || fromDisk.Error != reading.Error ||
        !SamePoints(fromDisk.Points, reading.Points))
        Finding("the file read from the disk gives another reading");
    return 0;
}
