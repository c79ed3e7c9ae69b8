#pragma once

#include <cstdio>

namespace zorvane::cli {

// Exit statuses of zorvane-calc.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRowsFailed = 1; // some batch rows could not be worked out
inline constexpr int kExitUsage = 2;      // the command line is wrong

// The whole program, as main() runs it: `in` is read for "--batch -".
int run(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err);

} // namespace zorvane::cli
