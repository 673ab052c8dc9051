#pragma once
// Puts a finished output file in its place so that, whatever interrupts the
// runner, the file there is always either the former one or the complete new
// one: the copy is written to a temporary file in the target folder and then
// renamed over the target (a rename within one folder replaces a file in one
// step).
#include <filesystem>
#include <string>
#include <vector>

namespace kestro::cli {

// The outputs of one run, put in place together: every file is first copied
// beside its target, and only when all copies are complete are they renamed
// over their targets, so that a report is never replaced while its plot data
// file cannot be.
class OutputPlacement {
 public:
  OutputPlacement() = default;
  // Removes the temporary copies not renamed.
  ~OutputPlacement();
  OutputPlacement(const OutputPlacement&) = delete;
  OutputPlacement& operator=(const OutputPlacement&) = delete;

  // Copies `from` to a temporary file in the folder of `to`. A new file gets
  // the permissions a newly created file gets; a file replaced keeps its
  // permissions; a symbolic link at `to` is followed, as writing the file
  // directly would. Returns an empty text or the reason.
  std::string stage(const std::filesystem::path& from, const std::filesystem::path& to);
  // Renames the staged copies over their targets, in the order staged.
  // Returns an empty text or the reason.
  std::string commit();

 private:
  struct Staged {
    std::filesystem::path temp, target;
  };
  std::vector<Staged> staged_;
};

}  // namespace kestro::cli
