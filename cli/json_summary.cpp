/*
 * Builds the batch summary as JSON text by hand. jsonString turns any byte string into a quoted
 * literal, checking each UTF-8 sequence with utf8Sequence and escaping quotes, backslashes and
 * control bytes. jsonSummary joins the header fields, one object per finished project, and a
 * closing block of counts. Numbers go through std::to_chars and become null when it reports an
 * error. An output path becomes null when this run did not write that file.
 */
#include "json_summary.h"

#include <charconv>
#include <cstdio>

#include "runner/version.h"

namespace kestro::cli {
namespace {

// The length of the valid UTF-8 sequence at the start of `s`, or 0.
size_t utf8Sequence(std::string_view s) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned int minimum = 0, code = 0;
  // A byte below 0x80 is a complete one-byte sequence.
  if (lead < 0x80) return 1;
  // The lead byte's high bits choose the length, the smallest code point that length may carry,
  // and the payload bits; for example 0xC3 gives length 2, minimum 0x80 and code 0x03.
  if ((lead & 0xE0) == 0xC0)
    length = 2, minimum = 0x80, code = lead & 0x1Fu;
  else if ((lead & 0xF0) == 0xE0)
    length = 3, minimum = 0x800, code = lead & 0x0Fu;
  else if ((lead & 0xF8) == 0xF0)
    length = 4, minimum = 0x10000, code = lead & 0x07u;
  else
    return 0;
  // A sequence cut short by the end of the text is invalid.
  if (s.size() < length) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte must be 10xxxxxx and adds six bits; for C3 A9 the code becomes (0x03
    // << 6) | 0x29 = 0xE9.
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // Rejects overlong forms (C0 80 yields 0, below the minimum 0x80), values beyond U+10FFFF and
  // UTF-16 surrogate values.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

std::string number(double value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : "null";
}

std::string pathOrNull(bool present, const std::filesystem::path& path) {
  return present ? jsonString(path.string()) : "null";
}

}  // namespace

std::string jsonString(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const char c = text.front();
    const size_t length = utf8Sequence(text);
    // Only the one bad byte is replaced and skipped, so decoding picks up again at the next byte.
    if (length == 0) {
      out += "\\ufffd";
      text.remove_prefix(1);
      continue;
    }
    // These tests on c can only match one-byte sequences, because a multi-byte lead is at least
    // 0x80 and falls through to the plain copy.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out += escaped;
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out + "\"";
}

std::string jsonSummary(Command command, const std::vector<ProjectFiles>& files,
                        const std::vector<ProjectResult>& results, bool interrupted) {
  std::string out = "{\n  \"command\": " + jsonString(command == Command::Check ? "check" : "run") +
                    ",\n  \"version\": " + jsonString(runner::kVersionText) +
                    ",\n  \"interrupted\": " + (interrupted ? "true" : "false") + ",\n  \"projects\": [";
  // finished counts the objects already written and decides whether a comma goes first; ok counts
  // those with status 0.
  size_t finished = 0, ok = 0;
  for (size_t i = 0; i < results.size(); ++i) {
    const ProjectResult& r = results[i];
    // files and results share indices; a project the interruption left unfinished gets no object.
    if (!r.finished) continue;
    const ProjectFiles& f = files[i];
    out += std::string(finished == 0 ? "\n" : ",\n") + "    {\"name\": " + jsonString(f.name) +
           ", \"project\": " + jsonString(f.project.string()) + ", \"cpt\": " + pathOrNull(!f.cpt.empty(), f.cpt) +
           ", \"report\": " + pathOrNull(r.reportWritten, f.report) +
           ", \"plot\": " + pathOrNull(r.plotWritten, f.plot) + ", \"status\": " + std::to_string(r.status) +
           ", \"message\": " + jsonString(r.message);
    // Units, tip penetration and the per-method capacities appear only when the result carries
    // capacities.
    if (r.capacities) {
      const TipCapacities& tip = *r.capacities;
      out += ", \"lengthUnit\": " + jsonString(tip.lengthUnit()) + ", \"forceUnit\": " + jsonString(tip.forceUnit()) +
             ", \"tipPenetration\": " + number(tip.penetrationValue) + ", \"ultimateCapacity\": {";
      for (size_t m = 0; m < tip.methods.size(); ++m)
        out += (m == 0 ? "" : ", ") + jsonString(tip.methods[m].method) + ": " + number(tip.methods[m].value);
      out += "}";
    }
    out += "}";
    ++finished;
    ok += r.status == 0 ? 1 : 0;
  }
  // An empty array closes as "[]". "projects" counts every result, finished or not, and "failed"
  // is finished minus ok.
  out += std::string(finished == 0 ? "" : "\n  ") +
         "],\n  \"summary\": {\"projects\": " + std::to_string(results.size()) +
         ", \"finished\": " + std::to_string(finished) + ", \"wentThrough\": " + std::to_string(ok) +
         ", \"failed\": " + std::to_string(finished - ok) + "}\n}\n";
  return out;
}

}  // namespace kestro::cli
