#include "tip_capacities.h"

#include <array>
#include <charconv>

namespace kestro::cli {
namespace {

// The lines of a text without their CR LF or LF ends.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

// Values are separated by blanks, tabs and commas, as the engine reads them.
std::vector<std::string_view> words(std::string_view line) {
  constexpr std::string_view kSeparators = " \t,\r";
  std::vector<std::string_view> out;
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(kSeparators, at);
    if (at == std::string_view::npos) break;
    const size_t end = line.find_first_of(kSeparators, at);
    out.push_back(line.substr(at, end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return out;
}

template <typename T>
bool parse(std::string_view word, T& value) {
  if (word.size() > 1 && word.front() == '+') word.remove_prefix(1);
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  return ec == std::errc() && end == word.data() + word.size();
}

// The method blocks of the plot data file come in this order (project numbers).
constexpr std::array<int, 9> kBlockOrder = {5, 1, 2, 3, 4, 6, 7, 8, 9};
constexpr std::array<const char*, 10> kMethodNames = {
    "", "FHWA", "USACE", "Revised Lambda", "API RP 2A", "User-specified", "NGI", "ICP/MTD", "Fugro", "UWA"};
constexpr int kUserSpecified = 5;

}  // namespace

std::optional<std::vector<bool>> capacityMethodFlags(std::string_view projectText) {
  const std::vector<std::string_view> all = lines(projectText);
  // Three text lines, then records of 3, 7, 2 and 7 values before the nine
  // flags. Each record starts on a new line and may run on over the next ones.
  size_t line = 3;
  for (const size_t count : {3, 7, 2, 7, 9}) {
    std::vector<std::string_view> values;
    while (values.size() < count) {
      if (line >= all.size()) return std::nullopt;
      for (std::string_view w : words(all[line])) values.push_back(w);
      ++line;
    }
    if (count == 9) {
      std::vector<bool> flags;
      for (size_t m = 0; m < 9; ++m) {
        int flag = 0;
        if (!parse(values[m], flag)) return std::nullopt;
        flags.push_back(flag == 1);
      }
      return flags;
    }
  }
  return std::nullopt;
}

std::optional<TipCapacities> readTipCapacities(std::string_view plotText, const std::vector<bool>& methodFlags) {
  const std::vector<std::string_view> all = lines(plotText);
  if (all.empty()) return std::nullopt;
  const std::vector<std::string_view> header = words(all[0]);
  int blocks = 0, rows = 0, unitSystem = 0;
  if (header.size() < 4 || !parse(header[0], blocks) || !parse(header[1], rows) || !parse(header[2], unitSystem))
    return std::nullopt;
  if (blocks < 0 || rows < 1 || all.size() < 1 + static_cast<size_t>(blocks) * static_cast<size_t>(rows))
    return std::nullopt;

  // The engine writes no block for a selected user-specified method that has
  // no user unit value; it is the only selected method that can be missing.
  std::vector<int> named;
  for (int m : kBlockOrder)
    if (m - 1 < static_cast<int>(methodFlags.size()) && methodFlags[static_cast<size_t>(m - 1)]) named.push_back(m);
  if (static_cast<int>(named.size()) == blocks + 1 && !named.empty() && named.front() == kUserSpecified)
    named.erase(named.begin());
  if (static_cast<int>(named.size()) != blocks) return std::nullopt;

  TipCapacities tip;
  tip.english = unitSystem == 1;
  for (int b = 0; b < blocks; ++b) {
    const std::vector<std::string_view> last = words(all[static_cast<size_t>((b + 1) * rows)]);
    MethodCapacity capacity;
    double penetration = 0.0;
    if (last.size() != 5 || !parse(last[0], penetration) || !parse(last[3], capacity.value)) return std::nullopt;
    if (b == 0) {
      tip.penetration = std::string(last[0]);
      tip.penetrationValue = penetration;
    }
    capacity.method = kMethodNames[static_cast<size_t>(named[static_cast<size_t>(b)])];
    capacity.text = std::string(last[3]);
    tip.methods.push_back(capacity);
  }
  return tip;
}

}  // namespace kestro::cli
