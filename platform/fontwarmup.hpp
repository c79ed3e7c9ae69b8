#pragma once

#include <thread>

namespace zorvane {

// Reads the system's font configuration on a thread of its own, so that it is read while
// the toolkit connects to the display instead of after: the first text a window measures
// waits for that configuration, and reading it (a few dozen XML files) is a large part of
// a start. Make one before the QApplication and call join() once the application exists,
// before the first window is built; the destructor joins too.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void join();

private:
    std::thread thread_;
};

} // namespace zorvane
