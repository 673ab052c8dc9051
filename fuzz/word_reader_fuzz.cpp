// The word reader, TWordReader, on a file read from memory, driven by a
// script: the input holds the script, then the file (fuzz_files.h); each
// byte of the script is one call (its value modulo 8: ReadWord, ReadReal,
// ReadInteger, ReadLine, WordCount, AtEnd, HasMoreValues, LineCount), taken
// in a loop until the reader has been asked well past the end of the file.
//
// What must hold: the reader raises EInOutError and nothing else; a value
// read is a word without blanks or tabs, a number within the range of double
// or a whole number within 32 bits; a failed number names a line of the file
// and the item; HasMoreValues() tells exactly whether the next value read
// finds one, AtEnd() whether a line is left; and past the end every read
// raises "This file either invalid or incomplete." again.

#include "app_fuzz_support.h"
#include "fuzz_files.h"
#include "fuzz_target.h"

#include "WordReader.h"
#include "WordReaderMessages.h"

#include <cfloat>
#include <cmath>

namespace kestro::fuzz {

namespace {

enum Call { Word, Real, Integer, Line, Count, End, More, Lines };

// Reads the whole file in each way the program does: line by line, word by
// word, and as numbers, with the counting calls between.
const char* const kScripts[] = {"\x03\x03\x03\x08", "\x02\x01\x06\x04", "\x01\x01\x05\x07", "\x08\x03\x06\x02"};

// One call, checked against what the reader said before it; returns whether
// it raised "incomplete".
bool Step(TWordReader& reader, Call call)
{
    const bool more = reader.HasMoreValues();
    const bool atEnd = reader.AtEnd();
    try {
        switch (call) {
        case Word: {
            const QString word = reader.ReadWord();
            if (word.isEmpty() || word.contains(u' ') || word.contains(u'\t'))
                Finding("the word \"" + Text(word) + "\"");
            break;
        }
        case Real: {
            const long double value = reader.ReadReal();
            if (!(std::fabs(value) <= DBL_MAX))
                Finding("a real beyond the range of double");
            break;
        }
        case Integer:
            (void)reader.ReadInteger();
            break;
        case Line:
            (void)reader.ReadLine();
            if (atEnd)
                Finding("a line read past the end");
            return false;
        case Count:
            if (reader.WordCount() < 0 || (atEnd && reader.WordCount() != 0))
                Finding("a word count past the end");
            return false;
        case End:
        case More:
        case Lines:
            return false;
        }
        if (!more)
            Finding("a value read where HasMoreValues() said none is left");
        return false;
    } catch (const EInOutError& e) {
        CheckWordReaderMessage(e.message(), reader.LineCount());
        const bool incomplete = e.message() == QLatin1String(word_reader_messages::kIncomplete);
        if (incomplete && (call == Line ? !atEnd : more))
            Finding("\"incomplete\" where a value or line was left");
        if (!incomplete && !more)
            Finding("a value error where HasMoreValues() said none is left");
        return incomplete;
    }
}

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    int n = 0;
    for (const fs::path& project : SampleProjects())
        for (const char* extension : {".ks6d", ".cpt", ".ks6p"}) {
            const std::string file = SiblingFile(project, extension);
            if (!file.empty())
                seeds.push_back(JoinFiles({kScripts[n++ % std::size(kScripts)], file}));
        }
    seeds.push_back(JoinFiles({kScripts[0], "  3   4.5\t7 \r\n\r\n\r\n2.5 1e999 abc\r\n"}));
    return seeds;
}

std::vector<std::string> Dictionary() { return {"\x1c", "\r\n", "\t", "1e999", "3.0", "2.5", "nan", "inf"}; }

} // namespace kestro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestro;
    using namespace kestro::fuzz;
    PrepareProgramState();
    const auto files = SplitFiles({reinterpret_cast<const char*>(data), size});
    const std::string_view script = files.size() > 1 ? files[0] : std::string_view("\x00\x01\x02\x03", 4);
    const std::string_view file = files.size() > 1 ? files[1] : files[0];
    TWordReader reader = TWordReader::FromBytes(Bytes(file));
    if (reader.LineCount() < 1)
        Finding("no line, not even for an empty file");
    // Every reading call moves over at most one value or line: this many
    // calls reach the end of any file. Three "incomplete" answers show that
    // reading past the end keeps failing.
    const std::size_t calls = 2 * (file.size() + 2) + 8;
    int pastTheEnd = 0;
    for (std::size_t i = 0; i < calls && !script.empty() && pastTheEnd < 3; ++i)
        if (Step(reader, static_cast<Call>(static_cast<unsigned char>(script[i % script.size()]) % 8)))
            ++pastTheEnd;
    return 0;
}
