#include "app/globals.hpp"
#include "services/htmlhelp.hpp"
#include "services/printing.hpp"
#include "services/urlopener.hpp"
#include "settings/qsettings_store.hpp"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.9"));
    zorvane::installLayoutFonts();

    zorvane::QSettingsStore store;
    zorvane::Services services;
    services.store = &store;
    services.help = &zorvane::systemHelpLauncher();
    services.notifier = &zorvane::messageBoxNotifier();
    services.urls = &zorvane::desktopUrlOpener();
    zorvane::SystemPrintDialog printDialog; // kept for the run: it remembers the printer
    services.print = &printDialog;

    zorvane::Program program(services);
    if (!program.Main())
        return 1;
    return QApplication::exec();
}
