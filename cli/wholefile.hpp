#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane::cli {

// Writes `text` to the file `path` whole or not at all: into a new file beside it, which then
// takes its name. A file already there keeps its old content when anything fails, and no
// part-written file is left behind. The reason it failed (strerror's words), or nothing.
std::optional<std::string> writeWholeFile(const std::string& path, std::string_view text);

// Why a file named on the command line was not read.
struct ReadProblem {
    enum class Kind {
        CannotOpen, // `reason` says why (strerror's words)
        CannotRead, // a folder, or a read that failed: `reason` says which
        NotAFile,   // a pipe, a device or a socket: never opened for reading
    };
    Kind kind;
    std::string reason;
};

// Reads at most `limit` bytes of the regular file `path` into `bytes`: never a folder, a
// pipe or a device, and never blocks on a pipe that took the file's place. A longer file
// gives its first `limit` bytes, so a caller that passes one byte more than it takes can tell.
std::optional<ReadProblem> readFileStart(const std::string& path, std::size_t limit,
                                         std::string& bytes);

} // namespace zorvane::cli
