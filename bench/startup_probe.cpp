// startup_probe [--title TEXT] [--rss] [--memory] PROGRAM [ARGUMENT...]
//
// Starts the program once on the X display of $DISPLAY and prints, in milliseconds, the
// wall time from just before it is spawned to the moment the X server maps its first
// top-level window, then ends it. With --title, the clock stops instead when a mapped
// window of the program has a title that contains TEXT (a program that shows its window
// first and names it once its work is done is timed to the naming). The probe listens for the map
// on the root window instead of polling, so the figure is not rounded to a polling period. It
// expects no window manager (Xvfb as xvfb-run starts it): top-level windows are the root's
// children. With --rss, the program is stopped at that moment and the line goes on with its
// resident memory then, in KiB, and the size of the window, as "WIDTHxHEIGHT". With
// --memory, the figure is followed instead by the program's peak memory (resident, KiB, its
// children included) up to the moment it was ended.
// Exit status: 0 with a figure, 1 when the program quit or showed nothing in time.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr auto kPatience = std::chrono::seconds(20);

// The process id a Qt window announces in _NET_WM_PID; 0 when it has none.
long windowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

// The window's title, _NET_WM_NAME (UTF-8) if set, else WM_NAME.
std::string windowTitle(Display* display, Window window) {
    std::string title;
    for (const Atom name : {XInternAtom(display, "_NET_WM_NAME", False), XA_WM_NAME}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type,
                               &format, &count, &after, &data) == Success &&
            data && format == 8)
            title.assign(reinterpret_cast<const char*>(data), count);
        if (data)
            XFree(data);
        if (!title.empty())
            break;
    }
    return title;
}

// The resident memory of a process in KiB, from the kernel's status of it; -1 if unknown.
long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// A window may be gone by the time its properties are read; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Ends the program; gives its peak memory in KiB.
long stop(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    for (int i = 0; i < 200; ++i) {
        if (wait4(child, &status, WNOHANG, &usage) == child)
            return usage.ru_maxrss;
        usleep(10'000);
    }
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
    const char* wantedTitle = nullptr;
    bool reportMemory = false;
    bool peakMemory = false;
    for (;;) {
        if (argc >= 3 && std::string_view(argv[1]) == "--title") {
            wantedTitle = argv[2];
            argv += 2;
            argc -= 2;
        } else if (argc >= 2 && std::string_view(argv[1]) == "--rss") {
            reportMemory = true;
            ++argv;
            --argc;
        } else if (argc >= 2 && std::string_view(argv[1]) == "--memory") {
            peakMemory = true;
            ++argv;
            --argc;
        } else {
            break;
        }
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--title TEXT] [--rss] [--memory] PROGRAM [ARGUMENT...]\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s\n", argv[1]);
        return 2;
    }

    const Clock::time_point deadline = start + kPatience;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            bool shown = false;
            Window window = None;
            if (event.type == MapNotify && windowPid(display, event.xmap.window) == child) {
                window = event.xmap.window;
                XSelectInput(display, window, PropertyChangeMask);
                shown = !wantedTitle ||
                        windowTitle(display, window).find(wantedTitle) != std::string::npos;
            } else if (event.type == PropertyNotify && wantedTitle) {
                window = event.xproperty.window;
                shown = windowTitle(display, window).find(wantedTitle) != std::string::npos;
            }
            if (shown) {
                const Clock::time_point mapped = Clock::now();
                const double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
                if (reportMemory) {
                    // Held still while it is measured: a program that goes on would be
                    // measured a little later than its map.
                    kill(child, SIGSTOP);
                    int status = 0;
                    waitpid(child, &status, WUNTRACED);
                    XWindowAttributes attributes{};
                    XGetWindowAttributes(display, window, &attributes);
                    std::printf("%.3f %ld %dx%d\n", ms, residentKiB(child), attributes.width,
                                attributes.height);
                    kill(child, SIGCONT);
                    stop(child);
                } else {
                    const long peak = stop(child);
                    if (peakMemory)
                        std::printf("%.3f %ld\n", ms, peak);
                    else
                        std::printf("%.3f\n", ms);
                }
                XCloseDisplay(display);
                return 0;
            }
        }
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startup_probe: %s quit before showing a window\n", argv[1]);
            XCloseDisplay(display);
            return 1;
        }
        poll(&connection, 1, 50);
    }
    std::fprintf(stderr, "startup_probe: %s showed no window in time\n", argv[1]);
    stop(child);
    XCloseDisplay(display);
    return 1;
}
