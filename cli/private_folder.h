#pragma once
// The runner's private folder under $TMPDIR (else /tmp): every run's hand-off
// file and the engine's outputs are made there, out of the user's sight, and
// it is removed with everything in it when the runner ends.
#include <filesystem>
#include <string>

namespace kestro::cli {

class PrivateFolder {
 public:
  // Creates the folder (mode 0700); ok() tells whether that worked, problem() why not.
  PrivateFolder();
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& path() const { return path_; }
  // Removes the folder now (also done by the destructor).
  void remove();

 private:
  std::filesystem::path path_;
  std::string problem_;
};

}  // namespace kestro::cli
