#pragma once

#include <QString>

class QWidget;

namespace zorvane {

class SettingsStore;
class HelpLauncher;
class UrlOpener;
class PrintDialog;

// Shows a warning the user should read; the program goes on afterwards.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void warning(QWidget* parent, const QString& text) = 0;
};

Notifier& messageBoxNotifier();

// Where the planner meets the outside world; the defaults are the real ones and
// tests put recorders in their place.
struct Services {
    SettingsStore* store = nullptr;
    HelpLauncher* help = nullptr;
    Notifier* notifier = nullptr;
    UrlOpener* urls = nullptr;
    PrintDialog* print = nullptr; // the print dialog and the window's printing
};

// The firm named on the brand panel, the same in every language.
struct Brand {
    static QString webAddress() { return QStringLiteral("https://velmora.example.com/"); }
    static QString webCaption() { return QStringLiteral("velmora.example.com"); }
    static QString feedbackAddress() {
        return QStringLiteral("mailto:feedback@velmora.example.com");
    }
};

} // namespace zorvane
