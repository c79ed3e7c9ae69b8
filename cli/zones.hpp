#pragma once

// The zone check of a site planner's file: every zone of the site against its required
// level, from the site's cameras and walls, written as a table, JSON or CSV.

#include "cli/output.hpp"

#include <cstdio>
#include <string>

namespace zorvane::cli {

// Checks the zones of the site file `path` and appends the report to `report`; warnings and
// refusals go to `err`. The exit status: kExitOk when every zone passes (or the site has
// none), kExitRowsFailed when a zone fails, kExitUsage when the file is refused.
int checkZones(const std::string& path, Format format, std::string& report, std::FILE* err);

} // namespace zorvane::cli
