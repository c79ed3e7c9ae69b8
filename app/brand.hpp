#pragma once

#include <QString>

namespace zorvane {

// The firm named on the brand panel, the same in every language.
struct Brand {
    static QString webAddress() { return QStringLiteral("https://velmora.example.com/"); }
    static QString webCaption() { return QStringLiteral("velmora.example.com"); }
    static QString feedbackAddress() {
        return QStringLiteral("mailto:feedback@velmora.example.com");
    }
};

} // namespace zorvane
