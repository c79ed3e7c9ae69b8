#pragma once

#include "model/errors.hpp"

#include <functional>

namespace zorvane {

// Every user event reaches the program's handlers through here: a run-time error that
// no handler traps is reported with its number and description, and the program ends.
void userEvent(const std::function<void()>& handler);

// Shows a run-time error to the user and ends the program. Tests put a recorder in its
// place; the previous reporter is returned so it can be put back.
using FatalErrorReporter = std::function<void(const RuntimeError&)>;
FatalErrorReporter setFatalErrorReporter(FatalErrorReporter reporter);
void reportFatalError(const RuntimeError& error);

// Runs handler and turns any other exception into a run-time error, so that the
// reporter sees one kind of error.
void runCatchingAll(const std::function<void()>& handler);

} // namespace zorvane
