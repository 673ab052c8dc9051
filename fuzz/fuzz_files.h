#pragma once
// Inputs that hold several files, the sample files the seeds come from, and
// the scratch folder where targets put the files of one input.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kestro::fuzz {

namespace fs = std::filesystem;

// The files of one input follow each other, separated by this byte (ASCII
// "file separator"): a mutation can move, cut or join them like any byte.
inline constexpr char kFileSeparator = '\x1c';

// The files of an input; a file the input does not reach is absent (a target
// then leaves it off the disk), which differs from an empty one.
std::vector<std::string_view> SplitFiles(std::string_view input);
std::string JoinFiles(const std::vector<std::string>& files);

std::string ReadWholeFile(const fs::path& path);
void WriteWholeFile(const fs::path& path, std::string_view bytes);

// The sample projects (".ks6d") of tests/data/ (every folder) and examples/,
// in name order; SiblingFile gives a project's ".cpt" or ".ks6p" beside it,
// empty when there is none.
std::vector<fs::path> SampleProjects();
std::string SiblingFile(const fs::path& project, const char* extension);

// A folder of this process in /dev/shm (else the temporary folder), created
// with the object and removed with it. Clear() empties it, so that nothing of one input is
// seen by the next.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }
    void Clear() const;

private:
    fs::path path_;
};

} // namespace kestro::fuzz
