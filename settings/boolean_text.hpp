#pragma once

#include <QString>

namespace zorvane {

QString booleanToText(bool value);
bool textToBoolean(const QString& text);

} // namespace zorvane
