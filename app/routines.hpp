#pragma once

namespace zorvane {

struct LensState;
struct Seams;

// The program's routines that write the main window, reached through MainForm.

// Recomputes and shows every result from the state, then places the target picture.
void Recalculate(LensState& state);

// Sizes and places the target picture in the monitor from ZoomValue and TargetTop.
void PositionTarget(LensState& state);

// Writes the captions of CurrentLanguage into the main window and ticks its menu item.
// A key that matches no language (exactly, case and blanks included) changes nothing.
// It only ever ticks; clearing the other items is the language handlers' work.
void ApplyLanguage(LensState& state);

// Writes both remembered choices, the units and the language, at once. A store that
// cannot be written leaves the choice in force for this run and tells the user why it
// was not saved.
void SaveStartupSettings(LensState& state, Seams& seams);

// Reads both choices back and ticks the unit item. A unit entry that does not read as
// a Boolean, or a store that cannot be read, gives imperial units (and English when
// nothing could be read) with a warning, and leaves the stored entry as it is.
void LoadStartupSettings(LensState& state, Seams& seams);

} // namespace zorvane
