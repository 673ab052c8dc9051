#pragma once
// The lines kestro prints: one per project, and the summary of a batch.
#include <string>
#include <vector>

#include "project_files.h"
#include "project_result.h"

namespace kestro::cli {

enum class Command { Run, Check };

// "NAME: status 0; ultimate capacity (kip) at 58.00 ft: FHWA 1234.5, ..." or
// "NAME: status 2: THE REASON; report PATH" (the report only when this run
// wrote it).
std::string statusLine(Command command, const ProjectFiles& files, const ProjectResult& result);

// "Summary: N projects, K went through, F failed", then the status line of each
// failed project, indented; without a trailing line end.
std::string summaryText(Command command, const std::vector<ProjectFiles>& files,
                        const std::vector<ProjectResult>& results);

}  // namespace kestro::cli
