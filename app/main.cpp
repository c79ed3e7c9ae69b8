#include "app/program.hpp"

#include "platform/urlopener.hpp"
#include "services/htmlhelp.hpp"
#include "services/printing.hpp"
#include "settings/qsettings_store.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zorvane::configureApplication();

    zorvane::QSettingsStore store;
    zorvane::SystemPrintDialog printDialog; // kept for the run: it remembers the printer
    zorvane::Seams seams;
    seams.store = &store;
    seams.help = &zorvane::systemHelpLauncher();
    seams.notifier = &zorvane::messageBoxNotifier();
    seams.urls = &zorvane::desktopUrlOpener();
    seams.print = &printDialog;

    zorvane::Program program(seams);
    if (!program.Main())
        return 1;
    return QApplication::exec();
}
