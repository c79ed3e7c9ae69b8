#pragma once

#include "services.hpp"

#include "model/lens.hpp"

#include <memory>

namespace zorvane {

class FrmMain;
class FrmAbout;

// Recomputes and shows every result from the state, then places the target picture.
void Recalculate(LensState& state);

// Sizes and places the target picture in the monitor from ZoomValue and TargetTop.
void PositionTarget(LensState& state);

// Maps the layout's font names to installed fonts of close metrics and makes the
// layout's default font the application's, so every window and control starts from it.
void installLayoutFonts();

// One run of the planner: its state, its windows and the services it talks to.
class Program {
public:
    explicit Program(Services services);
    ~Program();

    // Creates both windows, loads the main window and shows it. An error while loading
    // is reported and the window is never shown; returns false then.
    bool Main();

    LensState lens;
    Services services;

private:
    std::unique_ptr<FrmMain> mainForm_;
    std::unique_ptr<FrmAbout> aboutForm_;
};

} // namespace zorvane
