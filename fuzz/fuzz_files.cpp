/*
 * Splits one fuzz input into several files and joins seeds the same way, reads and writes whole
 * binary files with any failure a Finding, lists sample projects in sorted order, and keeps a
 * scratch folder for the files an input writes.
 */
#include "fuzz_files.h"

#include "fuzz_target.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace kestro::fuzz {

std::vector<std::string_view> SplitFiles(std::string_view input)
{
    // At least one view is always returned: with separator S, "aSbS" gives "a", "b" and an empty
    // last view. The views point into input, which must outlive them.
    std::vector<std::string_view> files;
    for (;;) {
        const std::size_t end = input.find(kFileSeparator);
        files.push_back(input.substr(0, end));
        if (end == std::string_view::npos)
            return files;
        input.remove_prefix(end + 1);
    }
}

std::string JoinFiles(const std::vector<std::string>& files)
{
    // The inverse of SplitFiles as long as no file holds the separator.
    std::string input;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            input += kFileSeparator;
        input += files[i];
    }
    return input;
}

std::string ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Finding("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteWholeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        Finding("cannot write " + path.string());
}

std::vector<fs::path> SampleProjects()
{
    std::vector<fs::path> projects;
    for (const fs::path& folder : {fs::path(KESTRO_TEST_DATA), fs::path(KESTRO_EXAMPLES)})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().extension() == ".ks6d")
                projects.push_back(entry.path());
    // Sorted so the seeds come in the same order whatever the directory listing gives.
    std::sort(projects.begin(), projects.end());
    return projects;
}

std::string SiblingFile(const fs::path& project, const char* extension)
{
    fs::path sibling = project;
    sibling.replace_extension(extension);
    // No sibling file gives an empty text.
    return fs::exists(sibling) ? ReadWholeFile(sibling) : std::string();
}

ScratchFolder::ScratchFolder()
{
    // A folder in memory when there is one: a save waits for the disk
    // (fsync), which would take most of the time of a project input.
    std::error_code error;
    const fs::path memory = "/dev/shm";
    const bool inMemory = fs::is_directory(memory, error) && ::access(memory.c_str(), W_OK) == 0;
    std::string pattern = ((inMemory ? memory : fs::temp_directory_path()) / "kestro-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the writable string itself, which then names the folder.
    if (::mkdtemp(pattern.data()) == nullptr)
        Finding("cannot create a scratch folder " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The error_code keeps the destructor from throwing when removal fails.
    fs::remove_all(path_, ignored);
}

void ScratchFolder::Clear() const
{
    // Only the contents go; the folder and its path stay for the next input.
    for (const auto& entry : fs::directory_iterator(path_))
        fs::remove_all(entry.path());
}

} // namespace kestro::fuzz
