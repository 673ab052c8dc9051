#pragma once
// An input problem that ends the run: the message goes to the report (when it
// is open) and to the console, and the run returns a nonzero status. It never
// leaves the engine: the run sequence catches it.
#include <stdexcept>
#include <string>
#include <vector>

namespace kestro {

class InputError : public std::runtime_error {
 public:
  explicit InputError(std::vector<std::string> lines)
      : std::runtime_error(lines.empty() ? std::string() : lines.front()), lines_(std::move(lines)) {}
  explicit InputError(std::string line) : InputError(std::vector<std::string>{std::move(line)}) {}
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

}  // namespace kestro
