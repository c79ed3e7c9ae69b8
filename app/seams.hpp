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

// Where the planner meets the outside world; main() gives the real ones and tests put
// recorders in their place.
struct Seams {
    SettingsStore* store = nullptr;
    HelpLauncher* help = nullptr;
    Notifier* notifier = nullptr;
    UrlOpener* urls = nullptr;
    PrintDialog* print = nullptr; // the print dialog and the window's printing
};

} // namespace zorvane
