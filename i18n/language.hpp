#pragma once

namespace zorvane {

struct LensState;

// Writes the captions of CurrentLanguage into the main window and ticks its menu item.
// A key that matches no language (exactly, case and blanks included) changes nothing.
// It only ever ticks; clearing the other items is the language handlers' work.
void ApplyLanguage(LensState& state);

} // namespace zorvane
