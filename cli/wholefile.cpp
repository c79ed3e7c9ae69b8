#include "cli/wholefile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvane::cli {

std::optional<std::string> writeWholeFile(const std::string& path, std::string_view text) {
    if (path.empty())
        return std::string("no file name");
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty())
        return std::string(std::strerror(EISDIR));
    std::string temporary = folder + (slash == std::string::npos ? "/." : ".") + base + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return std::string(std::strerror(errno));
    temporary.assign(name.data());

    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return std::optional<std::string>(std::strerror(error));
    };
    // A new file's usual permissions, as the user's umask makes them.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0)
        return fail(errno);
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(std::strerror(error));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(std::strerror(error));
    }
    return std::nullopt;
}

std::optional<ReadProblem> readFileStart(const std::string& path, std::size_t limit,
                                         std::string& bytes) {
    using Kind = ReadProblem::Kind;
    bytes.clear();
    // Looked at before opening: opening a device may do something, and a FIFO waits for a
    // writer.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0)
        return ReadProblem{Kind::CannotOpen, std::strerror(errno)};
    if (S_ISDIR(named.st_mode))
        return ReadProblem{Kind::CannotRead, std::strerror(EISDIR)};
    if (!S_ISREG(named.st_mode))
        return ReadProblem{Kind::NotAFile, {}};
    // Without blocking in case a pipe took the name since; the descriptor's own kind decides.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return ReadProblem{Kind::CannotOpen, std::strerror(errno)};
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0)
        return ReadProblem{Kind::CannotRead, std::strerror(errno)};
    if (S_ISDIR(opened.st_mode))
        return ReadProblem{Kind::CannotRead, std::strerror(EISDIR)};
    if (!S_ISREG(opened.st_mode))
        return ReadProblem{Kind::NotAFile, {}};
    // As much room as the file says it holds, within the limit; more as it grows.
    std::size_t got = 0;
    bytes.resize(std::min(limit, static_cast<std::size_t>(std::max<off_t>(opened.st_size, 0))));
    while (got < limit) {
        if (got == bytes.size())
            bytes.resize(std::min(limit, got + 64 * 1024));
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            bytes.clear();
            return ReadProblem{Kind::CannotRead, std::strerror(error)};
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return std::nullopt;
}

} // namespace zorvane::cli
