#include "settings/boolean_text.hpp"

#include "model/errors.hpp"

#include <cmath>

namespace zorvane {

QString booleanToText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool textToBoolean(const QString& text) {
    // QString::toDouble ignores blanks around a number; the words get the same allowance.
    const QString word = text.trimmed();
    if (word.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (word.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
        return false;
    // The C locale keeps a stored number meaning the same under any regional settings; it
    // also refuses "1,000" and "1, 2". "inf" and "nan" parse but are not numbers a person
    // means here.
    bool ok = false;
    const double number = word.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        throw RuntimeError::typeMismatch();
    return number != 0.0;
}

} // namespace zorvane
