#pragma once

#include <QString>

namespace zorvane {

// "True" or "False", as a Boolean is written into the settings store.
QString booleanToText(bool value);

// The words True and False in any letter case, or a number (0 is False, any other number
// True); blanks around either are ignored. Numbers are read with '.' as the decimal point
// whatever the regional settings, without group separators, and must be finite. Anything
// else, the empty text included, raises RuntimeError::typeMismatch().
bool textToBoolean(const QString& text);

} // namespace zorvane
