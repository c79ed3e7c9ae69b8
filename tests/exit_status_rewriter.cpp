// Loaded with LD_PRELOAD: every _exit ends the process with status 7, whatever it was
// given, as a memory checker's error exit code or a sanitizer's does.

#include <dlfcn.h>
#include <unistd.h>

extern "C" void _exit(int) {
    using Exit = void (*)(int);
    const auto real = reinterpret_cast<Exit>(dlsym(RTLD_NEXT, "_exit"));
    real(7);
    for (;;) {
    }
}
