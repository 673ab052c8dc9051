/*
 * Turns each typed project name into absolute paths for its project, report, plot and CPT files,
 * then decides which projects and batches are refused before anything runs. Files are compared
 * through fileKey, which uses device and inode for an existing file and a weakly canonical path
 * otherwise. Two spellings of one file, or a hard link to it, therefore count as the same file.
 * projectRefusal judges one project alone; batchConflict then compares the projects marked
 * runnable.
 */
#include "project_files.h"

#include <sys/stat.h>

#include <map>

#include "runner/hand_off_file.h"

namespace fs = std::filesystem;

namespace kestro::cli {
namespace {

fs::path absoluteNormal(const fs::path& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  // When absolute() fails the given path is kept, but it is still normalised lexically.
  return (ec ? path : absolute).lexically_normal();
}

// One key per file: the device and inode of an existing file (so that links
// and different spellings of one file agree), else the path with its existing
// folders resolved.
std::string fileKey(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return "inode " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
  std::error_code ec;
  const fs::path canonical = fs::weakly_canonical(path, ec);
  return "path " + (ec ? path : canonical).string();
}

std::string shown(const fs::path& path) { return "\"" + runner::printablePath(path.string()) + "\""; }

}  // namespace

ProjectFiles projectFiles(const std::string& name, const FileOptions& options) {
  ProjectFiles files;
  files.name = name;
  // "pile" becomes "pile.ks6d"; "pile.v2" keeps its extension as typed.
  if (!fs::path(name).has_extension()) files.name += ".ks6d";
  files.project = absoluteNormal(files.name);
  const fs::path outFolder =
      options.outFolder.empty() ? files.project.parent_path() : absoluteNormal(options.outFolder);
  const fs::path stem = files.project.stem();
  // Outputs take the project's stem; /a/pile.ks6d with --out /o gives /o/pile.ks6o and
  // /o/pile.ks6p.
  files.report = outFolder / fs::path(stem).concat(".ks6o");
  files.plot = outFolder / fs::path(stem).concat(".ks6p");
  if (!options.cptFile.empty()) {
    files.cpt = absoluteNormal(options.cptFile);
  } else {
    // The CPT file beside the project is used only when a regular file is there; otherwise cpt
    // stays empty and the run has no CPT points.
    const fs::path beside = fs::path(files.project).replace_extension(".cpt");
    std::error_code ec;
    if (fs::is_regular_file(beside, ec)) files.cpt = beside;
  }
  return files;
}

std::string projectRefusal(const ProjectFiles& files, bool writesOutputs) {
  // The name as typed is checked first: it is what the user can correct.
  for (const std::string& path : {files.name, files.project.string(), files.cpt.string()}) {
    const std::string problem = runner::handOffPathProblem(path);
    if (!problem.empty()) return problem;
  }
  std::error_code ec;
  const fs::file_status status = fs::status(files.project, ec);
  if (!fs::exists(status)) return "the project data file " + shown(files.project) + " does not exist";
  if (fs::is_directory(status)) return shown(files.project) + " is a folder, not a project data file";
  if (!fs::is_regular_file(status)) return shown(files.project) + " is not a regular file";
  // Check writes nothing beside the project, so only the project file itself is checked.
  if (!writesOutputs) return {};

  const std::string projectKey = fileKey(files.project);
  // Every key from fileKey starts with "inode " or "path ", so the empty cptKey of a project
  // without CPT can never equal an output key.
  const std::string cptKey = files.cpt.empty() ? std::string() : fileKey(files.cpt);
  const struct {
    const char* role;
    const fs::path& path;
  } outputs[] = {{"report", files.report}, {"plot data file", files.plot}};
  for (const auto& out : outputs) {
    const std::string problem = runner::handOffPathProblem(out.path.string());
    if (!problem.empty()) return "the " + std::string(out.role) + ": " + problem;
    // A folder at the output path is refused before its key is compared.
    if (fs::is_directory(out.path, ec)) return "the " + std::string(out.role) + " " + shown(out.path) + " is a folder";
    const std::string key = fileKey(out.path);
    if (key == projectKey)
      return "the " + std::string(out.role) + " " + shown(out.path) + " would overwrite the project data file itself";
    if (key == cptKey)
      return "the " + std::string(out.role) + " " + shown(out.path) + " would overwrite the CPT data file " +
             shown(files.cpt);
  }
  return {};
}

std::string batchConflict(const std::vector<ProjectFiles>& projects, const std::vector<bool>& runnable) {
  std::map<std::string, size_t> writer;  // file key -> the project that writes it
  for (size_t i = 0; i < projects.size(); ++i) {
    if (!runnable[i]) continue;
    for (const fs::path* path : {&projects[i].report, &projects[i].plot}) {
      // emplace fails for the second writer of a key; a/pile.ks6d and b/pile.ks6d with the same
      // --out would both write pile.ks6o there.
      const auto [at, inserted] = writer.emplace(fileKey(*path), i);
      if (!inserted)
        return shown(projects[at->second].name) + " and " + shown(projects[i].name) + " would both write " +
               shown(*path);
    }
  }
  // Every file named as an input is protected, also that of a project refused
  // on its own: it was named as somebody's input.
  for (size_t i = 0; i < projects.size(); ++i) {
    // This pass covers every project, refused or not, because all named inputs are protected.
    for (const auto& [role, path] :
         {std::pair{"project data file", &projects[i].project}, std::pair{"CPT data file", &projects[i].cpt}}) {
      if (path->empty()) continue;
      const auto at = writer.find(fileKey(*path));
      // A project whose own output is its own input is left to projectRefusal; only another
      // project's outputs count here.
      if (at != writer.end() && at->second != i)
        return "the run of " + shown(projects[at->second].name) + " would overwrite " + shown(*path) + ", the " + role +
               " of " + shown(projects[i].name);
    }
  }
  return {};
}

}  // namespace kestro::cli
