// The deterministic mutation driver: the main of every fuzz target in a build
// without libFuzzer (CTest runs it in the plain and the sanitizer builds).
// It runs the target's seeds and then a fixed number of inputs made from
// them by a seeded generator, so every run tries the same inputs and a
// failure repeats with `--only K`.
//
//   fuzz_X [--runs N] [--only K]       seeds, then N mutated inputs (or only input K)
//   fuzz_X FILE...                     runs the files (a libFuzzer crash file, say)
//   fuzz_X --write-seeds DIR           writes the seeds as files (libFuzzer's corpus)
//   fuzz_X --write-dictionary FILE     writes the dictionary in libFuzzer's form
//
// A crash, a sanitizer report, a Finding of the target or an input running
// longer than kSecondsPerInput ends the run; the input that did it is written
// to "<program>-failure.bin" in the current folder and its number is shown.

#include "fuzz_files.h"
#include "fuzz_target.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <fcntl.h>

#if defined(__SANITIZE_ADDRESS__)
#define KESTRO_HAS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTRO_HAS_SANITIZER 1
#endif
#endif
#ifdef KESTRO_HAS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

#ifndef KESTRO_FUZZ_RUNS
#define KESTRO_FUZZ_RUNS 2000
#endif

namespace kestro::fuzz {
namespace {

// An engine run on the largest sample takes milliseconds even in a debug
// sanitizer build; a whole second per input is a hang.
constexpr unsigned kSecondsPerInput = 10;
// Inputs stay within the size libFuzzer works with by default.
constexpr std::size_t kMaxInputSize = 64 * 1024;

// ---- the input in flight, for the failure handlers --------------------------

const std::string* g_input = nullptr;
long g_number = -1; // -1: a seed or a file
char g_dumpPath[512] = "fuzz-failure.bin";

void WriteText(const char* text) { (void)!::write(STDERR_FILENO, text, std::strlen(text)); }

void WriteNumber(long n)
{
    char digits[24];
    int i = sizeof digits;
    digits[--i] = '\0';
    do {
        digits[--i] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && i > 0);
    WriteText(digits + i);
}

// Async-signal-safe: only write(2), open(2) and close(2).
void DumpInput(const char* why)
{
    // A sanitizer's report ends in abort(): tell the failure once.
    static volatile std::sig_atomic_t told = 0;
    if (told)
        return;
    told = 1;
    WriteText("\n*** ");
    WriteText(why);
    if (g_number >= 0) {
        WriteText(" on mutated input ");
        WriteNumber(g_number);
        WriteText(" (repeat it with --only ");
        WriteNumber(g_number);
        WriteText(")");
    }
    if (g_input != nullptr) {
        const int fd = ::open(g_dumpPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            (void)!::write(fd, g_input->data(), g_input->size());
            ::close(fd);
            WriteText("; the input is in ");
            WriteText(g_dumpPath);
        }
    }
    WriteText("\n");
}

void OnSignal(int signal)
{
    DumpInput(signal == SIGALRM ? "hang" : "crash");
    std::signal(signal, SIG_DFL);
    if (signal == SIGALRM)
        ::_exit(70);
    std::raise(signal);
}

#ifdef KESTRO_HAS_SANITIZER
void OnSanitizerDeath() { DumpInput("sanitizer report"); }
#endif

void InstallHandlers(const char* program)
{
    std::string base = program;
    base = base.substr(base.find_last_of('/') + 1);
    std::snprintf(g_dumpPath, sizeof g_dumpPath, "%s-failure.bin", base.c_str());
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGALRM})
        std::signal(s, OnSignal);
#ifdef KESTRO_HAS_SANITIZER
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
}

void Run(const std::string& input, long number)
{
    g_input = &input;
    g_number = number;
    ::alarm(kSecondsPerInput);
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    ::alarm(0);
    g_input = nullptr;
}

// ---- mutations ---------------------------------------------------------------

// Bytes that matter to the readers: digits, signs, separators, line ends,
// the file separator, control characters and bytes outside ASCII.
constexpr std::string_view kBytes = "0123456789.-+eEdD ,\t\r\n\x1c/xZ*()!$^\x01\x7f\x80\xff";

// Numbers at the edges of what the readers take.
constexpr std::string_view kNumbers[] = {
    "0", "-0", "1", "-1", "2", "3", "7", "9", "10", "80", "81", "100", "101", "500", "501", "1000", "1001",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296", "1e308", "1e309", "-1e308",
    "1e-320", "4.9e-324", "1e4932", "nan", "inf", "-inf", "0.0", "1.5", "1E999", "1D5", "0.5", "89.9999",
    "90", "1e-7", "-1e-7", "9999999999999999999999"};

class Mutator {
public:
    Mutator(const std::vector<std::string>& seeds, const std::vector<std::string>& dictionary, std::uint64_t seed) :
      seeds_(seeds), dictionary_(dictionary), random_(seed)
    {
    }

    std::string Next()
    {
        std::string input = seeds_[Below(seeds_.size())];
        const std::size_t steps = 1 + Below(Below(4) == 0 ? 8 : 3);
        for (std::size_t i = 0; i < steps; ++i)
            Mutate(input);
        if (input.size() > kMaxInputSize)
            input.resize(kMaxInputSize);
        return input;
    }

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }
    std::size_t Position(const std::string& s) { return Below(s.size() + 1); }

    std::string Word()
    {
        const std::size_t n = std::size(kNumbers) + dictionary_.size();
        const std::size_t i = Below(n);
        return i < std::size(kNumbers) ? std::string(kNumbers[i]) : dictionary_[i - std::size(kNumbers)];
    }

    // The [begin, end) of the word (a run without blanks or line ends) at a
    // random place, empty when there is none.
    std::pair<std::size_t, std::size_t> SomeWord(const std::string& s)
    {
        if (s.empty())
            return {0, 0};
        std::size_t at = Below(s.size());
        const auto blank = [&](std::size_t i) { return std::strchr(" \t\r\n\x1c", s[i]) != nullptr; };
        while (at < s.size() && blank(at))
            ++at;
        std::size_t end = at;
        while (end < s.size() && !blank(end))
            ++end;
        return {at, end};
    }

    void Mutate(std::string& s)
    {
        switch (Below(10)) {
        case 0: // one byte replaced
            if (!s.empty())
                s[Below(s.size())] = kBytes[Below(kBytes.size())];
            break;
        case 1: // one byte inserted
            s.insert(Position(s), 1, kBytes[Below(kBytes.size())]);
            break;
        case 2: { // a few bytes erased
            const std::size_t at = Position(s);
            s.erase(at, 1 + Below(16));
            break;
        }
        case 3: { // a piece repeated elsewhere
            if (s.empty())
                break;
            const std::size_t from = Below(s.size());
            const std::string piece = s.substr(from, 1 + Below(64));
            s.insert(Position(s), piece);
            break;
        }
        case 4: // cut short
            s.resize(Position(s));
            break;
        case 5: { // the start of this input, the end of another
            const std::string& other = seeds_[Below(seeds_.size())];
            s = s.substr(0, Position(s)) + other.substr(Below(other.size() + 1));
            break;
        }
        case 6: // a word inserted
            s.insert(Position(s), Word() + (Below(2) == 0 ? " " : ""));
            break;
        case 7:
        case 8: { // a word replaced: most values of these files are words
            const auto [begin, end] = SomeWord(s);
            s.replace(begin, end - begin, Word());
            break;
        }
        case 9: // one bit flipped
            if (!s.empty())
                s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
            break;
        }
    }

    const std::vector<std::string>& seeds_;
    const std::vector<std::string>& dictionary_;
    std::mt19937_64 random_;
};

// ---- command line ------------------------------------------------------------

int Usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s [--runs N] [--only K] | FILE... | --write-seeds DIR | --write-dictionary FILE\n",
                 program);
    return 2;
}

int WriteSeeds(const fs::path& folder)
{
    fs::create_directories(folder);
    const std::vector<std::string> seeds = Seeds();
    for (std::size_t i = 0; i < seeds.size(); ++i)
        WriteWholeFile(folder / ("seed-" + std::to_string(i)), seeds[i]);
    std::printf("%zu seeds written to %s\n", seeds.size(), folder.c_str());
    return 0;
}

// libFuzzer's dictionary: one quoted word a line, bytes outside printable
// ASCII as \xHH.
int WriteDictionary(const fs::path& file)
{
    std::string text;
    for (const std::string& word : Dictionary()) {
        text += '"';
        for (const char c : word) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", byte);
                text += hex;
            } else {
                text += c;
            }
        }
        text += "\"\n";
    }
    WriteWholeFile(file, text);
    return 0;
}

} // namespace
} // namespace kestro::fuzz

int main(int argc, char** argv)
{
    using namespace kestro::fuzz;
    long runs = KESTRO_FUZZ_RUNS;
    long only = -1;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" && hasValue)
            runs = std::atol(argv[++i]);
        else if (arg == "--only" && hasValue)
            only = std::atol(argv[++i]);
        else if (arg == "--write-seeds" && hasValue)
            return WriteSeeds(argv[++i]);
        else if (arg == "--write-dictionary" && hasValue)
            return WriteDictionary(argv[++i]);
        else if (arg.starts_with("-"))
            return Usage(argv[0]);
        else
            files.emplace_back(arg);
    }
    InstallHandlers(argv[0]);

    if (!files.empty()) {
        for (const std::string& file : files)
            Run(ReadWholeFile(file), -1);
        std::printf("%zu files ran without a finding\n", files.size());
        return 0;
    }

    const std::vector<std::string> seeds = Seeds();
    const std::vector<std::string> dictionary = Dictionary();
    if (seeds.empty())
        Finding("the target has no seeds");
    if (only < 0)
        for (const std::string& seed : seeds)
            Run(seed, -1);
    // The same generator seed every time: the same inputs every run.
    Mutator mutator(seeds, dictionary, 20260701);
    const long last = only >= 0 ? only : runs - 1;
    for (long k = 0; k <= last; ++k) {
        const std::string input = mutator.Next();
        if (only < 0 || k == only)
            Run(input, k);
    }
    std::printf("%zu seeds and %ld mutated inputs ran without a finding\n", only < 0 ? seeds.size() : 0,
                only < 0 ? runs : 1L);
    return 0;
}
