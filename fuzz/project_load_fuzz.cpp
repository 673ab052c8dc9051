// The project loader, TProject::LoadFromFile: the project data file and the
// CPT data file beside it, in this order (fuzz_files.h); a third file, of any
// content, makes the input an older ".ksd" project read in the older layout.
//
// What must hold, whatever the files: the load raises nothing; a project
// file not read whole is told in exactly one message, and a damaged CPT file
// in its own message; a project read whole may be saved in place, one read in
// part must be saved under a name; and what the load leaves saves, loads back
// without a message and saves again to the same bytes.

#include "app_fuzz_support.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "program_scene.h"

#include "CptFile.h"
#include "WordReaderMessages.h"

namespace kestro::fuzz {

namespace {

struct Program : ProgramScene {
    // Saves under `name`; returns the project and CPT bytes written.
    QByteArray SaveAs(const char* name)
    {
        project.SetDataFileName(Path(name));
        try {
            project.SaveToFile();
        } catch (const EEntryError& e) {
            Finding("saving the loaded project raised: " + Text(e.message()));
        }
        const fs::path saved = folder.Path() / name;
        fs::path cpt = saved;
        cpt.replace_extension(".cpt");
        return Bytes(ReadWholeFile(saved) + kFileSeparator + ReadWholeFile(cpt));
    }

    bool Load(const QString& path, ProjectLayout layout)
    {
        messages.Clear();
        try {
            return project.LoadFromFile(path, layout);
        } catch (const std::exception& e) {
            Finding(std::string("LoadFromFile raised: ") + e.what());
        }
    }
};

} // namespace

std::vector<std::string> Seeds()
{
    std::vector<std::string> seeds;
    for (const fs::path& project : SampleProjects()) {
        const std::string cpt = SiblingFile(project, ".cpt");
        seeds.push_back(cpt.empty() ? ReadWholeFile(project) : JoinFiles({ReadWholeFile(project), cpt}));
    }
    // A current project read in the older layout.
    seeds.push_back(JoinFiles({ReadWholeFile(fs::path(KESTRO_EXAMPLES) / "pipe-sand-over-clay-si.ks6d"), " 2 0\r\n", ""}));
    return seeds;
}

std::vector<std::string> Dictionary() { return {"\x1c", "\r\n", " 1 0\r\n", " 2 1\r\n", "1.000000E+01", "0.0"}; }

} // namespace kestro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kestro;
    using namespace kestro::fuzz;
    PrepareProgramState();
    static Program program;
    const auto files = SplitFiles({reinterpret_cast<const char*>(data), size});
    const bool older = files.size() > 2;
    const char* name = older ? "input.ksd" : "input.ks6d";
    program.PutFiles(files, {name, "input.cpt"});

    const bool whole = program.Load(program.Path(name), older ? ProjectLayout::Older : ProjectLayout::Current);
    const QString cptMessage = QString::fromLatin1(kCptReadErrorMessage);
    QStringList projectMessages = program.messages.Texts();
    const bool cptToldOnce = projectMessages.removeAll(cptMessage) <= 1;
    if (!cptToldOnce || projectMessages.size() != (whole ? 0 : 1))
        Finding("messages of a load that read " + std::string(whole ? "the whole" : "part of the") +
                " file: " + Text(program.messages.Texts()));
    if (!whole && projectMessages.size() == 1 && projectMessages[0].isEmpty())
        Finding("an empty message");
    if (program.project.MustSaveAs() != (older || !whole))
        Finding("a project read in part would be saved over its file, or a whole one asks for a name");
    if (whole == program.project.Changed())
        Finding("the changed flag does not tell a partial load");

    const QByteArray saved = program.SaveAs("saved.ks6d");
    if (!program.Load(program.Path("saved.ks6d"), ProjectLayout::Current) || !program.messages.Texts().isEmpty())
        Finding("the saved project does not load back: " + Text(program.messages.Texts()));
    if (program.SaveAs("again.ks6d") != saved)
        Finding("the saved project does not save back to its bytes");
    return 0;
}
