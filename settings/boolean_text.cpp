#include "boolean_text.hpp"

#include "model/errors.hpp"

namespace zorvane {

QString booleanToText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool textToBoolean(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        throw RuntimeError::typeMismatch();
    return number != 0;
}

} // namespace zorvane
