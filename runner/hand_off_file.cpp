/*
 * Writes the engine's hand-off file. writeHandOffFile first runs each of the four paths through
 * handOffPathProblem and stops at the first refusal. Only when every path passes does it render
 * the eight CR LF lines with handOffText and write them. printablePath supplies the escaped form
 * that each refusal message quotes.
 */
#include "runner/hand_off_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "runner/version.h"

namespace kestro::runner {

static_assert(kVersionText.size() <= 12, "the engine shows only the first 12 characters of the version text");

std::string printablePath(std::string_view path) {
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    } else {
      out += c;
    }
  }
  return out;
}

std::string handOffPathProblem(std::string_view path) {
  const std::string quoted = "\"" + printablePath(path) + "\"";
  // The checks run in this order, so a path holding both a NUL and a trailing blank is reported
  // for the NUL.
  if (path.find('\0') != std::string_view::npos) return "the path " + quoted + " holds a NUL character";
  if (path.find_first_of("\r\n") != std::string_view::npos)
    return "the path " + quoted + " holds a line break (CR or LF)";
  if (!path.empty() && path.back() == ' ')
    return "the path " + quoted + " ends with a blank, which the engine drops (it would open another file)";
  // The limit counts bytes, not characters, so a path of multibyte characters reaches it sooner.
  if (path.size() > kMaxHandOffPathBytes)
    return "the path " + quoted + " is " + std::to_string(path.size()) + " bytes long; the engine takes at most " +
           std::to_string(kMaxHandOffPathBytes);
  return {};
}

std::string handOffText(const HandOffPaths& paths) {
  std::string text;
  for (std::string_view line :
       {kVersionText, std::string_view(), std::string_view(), std::string_view("0"), std::string_view(paths.project),
        std::string_view(paths.report), std::string_view(paths.plot), std::string_view(paths.cpt)}) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string writeHandOffFile(const std::filesystem::path& file, const HandOffPaths& paths) {
  // Every path is checked before the file is opened, so a refused path leaves an earlier hand-off
  // file at `file` as it was.
  for (const std::string* path : {&paths.project, &paths.report, &paths.plot, &paths.cpt}) {
    std::string problem = handOffPathProblem(*path);
    if (!problem.empty()) return problem;
  }
  // Binary mode keeps the CR LF endings exactly as written, and trunc drops any longer earlier
  // content.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return "cannot create the hand-off file " + file.string() + ": " + std::strerror(errno);
  out << handOffText(paths);
  out.close();
  // Checking after close also catches a failure that shows only when buffered text is flushed.
  if (!out) return "cannot write the hand-off file " + file.string();
  return {};
}

}  // namespace kestro::runner
