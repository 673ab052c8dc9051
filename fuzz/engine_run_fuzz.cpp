// The engine through its run function, as its entry point IKESTRO(8) runs
// it: the hand-off file, the project data file and the CPT data file of one
// input, in this order (fuzz_files.h). Every run must end with status 0, 1 or
// 2; status 3 (an exception inside the engine) is a finding too.
//
// The paths of the hand-off file are kept inside the scratch folder, so that
// a mutated path can never name a file elsewhere: each path line's text loses
// its slashes and goes below the folder (lines of spaces stay as they are,
// they mean "no file"), and an input whose paths the engine would still read
// as outside the folder is not run. The project and CPT files are written as "project.ks6d" and
// "project.cpt", the names the seeds' hand-off files give.

#include "fuzz_files.h"
#include "fuzz_target.h"

#include "hand_off.h"
#include "input_error.h"
#include "run.h"
#include "run_status.h"
#include "runner/hand_off_file.h"

#include <cstdio>
#include <ctime>

namespace kestro::fuzz {

namespace {

const char* const kProjectName = "project.ks6d";
const char* const kCptName = "project.cpt";

// A line of separators only: the integer of line 4 is looked for past them.
bool Blank(std::string_view line) { return line.find_first_not_of(" \t,\r") == std::string_view::npos; }

// A path line that names no file: the engine drops trailing blanks only, so
// a tab or a comma is a file name to it.
bool NoPath(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

// The hand-off text with every path line moved inside `folder`. The paths
// follow the integer of line 4 (the first line after the three text lines
// that holds anything).
std::string ConfinedHandOff(std::string_view text, const fs::path& folder)
{
    std::string out;
    int line = 0;
    bool pathsBegun = false;
    while (!text.empty() || line == 0) {
        const std::size_t end = text.find('\n');
        std::string_view content = text.substr(0, end);
        const bool hasLineEnd = end != std::string_view::npos;
        text.remove_prefix(hasLineEnd ? end + 1 : text.size());
        const bool cr = !content.empty() && content.back() == '\r';
        if (cr)
            content.remove_suffix(1);
        if (pathsBegun && !NoPath(content)) {
            std::string name;
            for (const char c : content)
                if (c != '/')
                    name += c;
            out += (folder / name).string();
        } else {
            out += content;
        }
        if (line >= 3 && !Blank(content))
            pathsBegun = true;
        out += cr ? "\r" : "";
        out += hasLineEnd ? "\n" : "";
        ++line;
        if (!hasLineEnd)
            break;
    }
    return out;
}

// Whether every path the engine reads from the hand-off text is a name in
// `folder` (or none): a hand-off file the confinement above misjudged is not
// run. The engine's own reading decides; one it refuses writes nothing.
bool Confined(const std::string& handOff, const fs::path& folder)
{
    kestro::HandOff h;
    try {
        h = kestro::parseHandOff(handOff);
    } catch (const kestro::InputError&) {
        return true;
    }
    const std::string prefix = folder.string() + '/';
    for (const std::string* path : {&h.projectPath, &h.reportPath, &h.plotPath, &h.cptPath})
        if (!path->empty() &&
            (!path->starts_with(prefix) || path->find('/', prefix.size()) != std::string::npos))
            return false;
    return true;
}

std::tm FixedDate()
{
    std::tm t {};
    t.tm_year = 100;
    t.tm_mday = 1;
    return t;
}

struct EngineScratch {
    ScratchFolder folder;
    std::FILE* console = std::fopen("/dev/null", "w");
};

} // namespace

std::vector<std::string> Seeds()
{
    const std::string handOff = runner::handOffText({kProjectName, "project.ks6o", "project.ks6p", kCptName});
    std::vector<std::string> seeds;
    for (const fs::path& project : SampleProjects()) {
        std::string cpt = SiblingFile(project, ".cpt");
        seeds.push_back(JoinFiles({handOff, ReadWholeFile(project), cpt.empty() ? " 1 0\r\n" : cpt}));
    }
    // Fewer paths: no CPT data file named, and a hand-off file that stops
    // after the report (nobody can be asked for the rest).
    const std::string example = ReadWholeFile(fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-english.ks6d");
    seeds.push_back(JoinFiles({runner::handOffText({kProjectName, "project.ks6o", "project.ks6p", ""}), example}));
    seeds.push_back(JoinFiles({handOff.substr(0, handOff.find("project.ks6p")), example}));
    return seeds;
}

std::vector<std::string> Dictionary()
{
    return {"\x1c", "\r\n", "project.ks6d", "project.cpt", "project.ks6o", "project.ks6p", "names.dat",
            " 1 0\r\n", " 2 3\r\n", "1.5D-7", ",", "\t", "-0.0"};
}

} // namespace kestro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestro::fuzz;
    static EngineScratch scratch;
    scratch.folder.Clear();
    const fs::path& folder = scratch.folder.Path();
    const auto files = SplitFiles({reinterpret_cast<const char*>(data), size});
    const std::string handOff = ConfinedHandOff(files[0], folder);
    if (!Confined(handOff, folder))
        return 0;
    WriteWholeFile(folder / kestro::runner::kHandOffFileName, handOff);
    if (files.size() > 1)
        WriteWholeFile(folder / kProjectName, files[1]);
    if (files.size() > 2)
        WriteWholeFile(folder / kCptName, files[2]);

    kestro::RunEnvironment env;
    env.handOffPath = (folder / kestro::runner::kHandOffFileName).string();
    env.consoleOut = scratch.console;
    env.consoleIn = nullptr;
    env.consoleIsInteractive = false;
    env.localTime = FixedDate;
    const int status = kestro::runAnalysis(kestro::kRequestRun, env);
    if (status != kestro::kStatusOk && status != kestro::kStatusInputStop && status != kestro::kStatusInputError)
        Finding("the engine ended with status " + std::to_string(status));
    return 0;
}
