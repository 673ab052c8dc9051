// The results loader, LoadResults: the project data file, its CPT data file
// and the plot data file of a run, in this order (fuzz_files.h). The project
// is loaded first (its selected methods name the plot file's blocks), then
// the plot data file, with errors reported as after a run.
//
// What must hold: the loader raises nothing; it returns true without a
// message or false with exactly the message of an unreadable file; the
// result count stays within the result lists; and results it keeps format
// into a GRLWEAP input file, as the program writes one after every run.

#include "app_fuzz_support.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "program_scene.h"

#include "EngineLimits.h"
#include "GrlweapFile.h"
#include "ResultsLoader.h"
#include "RunMessages.h"

namespace kestro::fuzz {

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    for (const fs::path& project : SampleProjects()) {
        const std::string plot = SiblingFile(project, ".ks6p");
        if (!plot.empty())
            seeds.push_back(JoinFiles({ReadWholeFile(project), SiblingFile(project, ".cpt"), plot}));
    }
    return seeds;
}

std::vector<std::string> Dictionary() { return {"\x1c", "\r\n", "   10", "  0.0000E+00", "501", "90", "100"}; }

} // namespace kestro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestro;
    using namespace kestro::fuzz;
    PrepareProgramState();
    static ProgramScene program;
    program.PutFiles(SplitFiles({reinterpret_cast<const char*>(data), size}), {"run.ks6d", "run.cpt", "run.ks6p"});

    try {
        program.project.LoadFromFile(program.Path("run.ks6d"), ProjectLayout::Current);
        program.messages.Clear();
        const bool whole = LoadResults(program.project, program.Path("run.ks6p"), true);
        const QStringList expected =
            whole ? QStringList {} : QStringList {QString::fromLatin1(run_messages::kResultsUnreadable)};
        if (program.messages.Texts() != expected)
            Finding("messages of a load that returned " + std::string(whole ? "true" : "false") + ": " +
                    Text(program.messages.Texts()));
        const TProgramData& d = program.project.Data();
        if (d.ResultCount < 0 || d.ResultCount > kMaxResultDepths || (!whole && d.ResultCount != 0))
            Finding("result count " + std::to_string(d.ResultCount));
        if (d.ResultCount > 0 && FormatGrlweapFile(d).isEmpty())
            Finding("an empty GRLWEAP input file");
    } catch (const std::exception& e) {
        Finding(std::string("an error reached the caller: ") + e.what());
    }
    return 0;
}
