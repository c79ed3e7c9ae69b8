#pragma once

// A store that read a device without end (a link to /dev/zero) would take all the memory of the
// machine before it failed. While the returned guard lives, this process may take 4 GiB of data
// at most, so that such a fault fails the test at once and harms nothing else. Under
// AddressSanitizer, whose shadow memory the bound would count, there is no bound.

#include <QScopeGuard>

#include <algorithm>

#include <sys/resource.h>

namespace zorvane::testing {

inline auto boundedMemory() {
    rlimit old{};
    bool bounded = ::getrlimit(RLIMIT_DATA, &old) == 0;
#if !defined(__SANITIZE_ADDRESS__)
    rlimit bound = old;
    bound.rlim_cur = std::min<rlim_t>(old.rlim_max, rlim_t(4) << 30);
    bounded = bounded && ::setrlimit(RLIMIT_DATA, &bound) == 0;
#else
    bounded = false;
#endif
    return qScopeGuard([old, bounded] {
        if (bounded)
            ::setrlimit(RLIMIT_DATA, &old);
    });
}

} // namespace zorvane::testing
