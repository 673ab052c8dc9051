#pragma once
// The summary of a batch as one JSON document, for scripts.
#include <string>
#include <string_view>
#include <vector>

#include "batch_text.h"
#include "project_files.h"
#include "project_result.h"

namespace kestro::cli {

// A JSON string literal: quotes, escapes, and each byte that is not part of
// valid UTF-8 replaced by U+FFFD (file names need not be UTF-8).
std::string jsonString(std::string_view text);

// {"command", "version", "interrupted", "projects": [{"name", "project", "cpt",
// "report", "plot", "status", "message", "lengthUnit", "forceUnit",
// "tipPenetration", "ultimateCapacity": {method: value}}], "summary"}; a file
// this run did not write is null. Projects not finished are left out.
std::string jsonSummary(Command command, const std::vector<ProjectFiles>& files,
                        const std::vector<ProjectResult>& results, bool interrupted);

}  // namespace kestro::cli
