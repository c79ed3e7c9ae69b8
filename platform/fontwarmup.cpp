#include "fontwarmup.hpp"

#include <fontconfig/fontconfig.h>

namespace zorvane {

// FcInit is safe to call from any thread, and the toolkit's own call later finds the
// configuration loaded and returns at once.
FontConfigWarmUp::FontConfigWarmUp() : thread_([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
    join();
}

void FontConfigWarmUp::join() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace zorvane
