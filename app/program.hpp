#pragma once

#include "app/seams.hpp"

#include "model/lens.hpp"

#include <QLocale>

#include <memory>

namespace zorvane {

class FrmMain;
class FrmAbout;

// The application's names, fonts, colours and the toolkit's own texts in the user's
// language, as every run of the planner sets them before its windows exist.
void configureApplication();

// Makes the toolkit's own texts (dialogs, buttons, context menus) speak the language of
// locale, where a translation is installed; returns whether one was.
bool installToolkitTranslations(const QLocale& locale);

// The notifier that shows a warning in a message box.
Notifier& messageBoxNotifier();

// The seams of a run on the desktop: help through the help viewer, warnings in message
// boxes, addresses through the desktop, and the caller's settings store and print dialog.
Seams desktopSeams(SettingsStore& store, PrintDialog& print);

// One run of the planner: its state, its windows and the seams it talks through.
class Program {
public:
    explicit Program(Seams seams);
    ~Program();

    // Creates both windows, loads the main window and shows it. An error while loading
    // is reported and the window is never shown; returns false then.
    bool Main();

    LensState lens;
    Seams seams;

private:
    std::unique_ptr<FrmMain> mainForm_;
    std::unique_ptr<FrmAbout> aboutForm_;
};

} // namespace zorvane
