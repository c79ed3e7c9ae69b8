#pragma once

namespace zorvane {

struct LensState;
struct Services;

// Writes both remembered choices, the units and the language, at once.
// A store that cannot be written leaves the choice in force for this run and tells
// the user why it was not saved.
void SaveStartupSettings(LensState& state, Services& services);

// Reads both choices back and ticks the unit item. A unit entry that does not read as
// a Boolean, or a store that cannot be read, gives imperial units (and English when
// nothing could be read) with a warning, and leaves the stored entry as it is.
void LoadStartupSettings(LensState& state, Services& services);

} // namespace zorvane
