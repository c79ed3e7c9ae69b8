#pragma once

#include <QString>

class QWidget;

namespace zorvane {

class SettingsStore;
class HelpLauncher;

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
};

} // namespace zorvane
