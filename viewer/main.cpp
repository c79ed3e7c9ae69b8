// zorvane-help FILE [COMMAND]: shows a compiled help file, at its contents when COMMAND
// is 1 or missing, at its index when it is 2.

#include "viewer/helpwindow.hpp"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <string_view>

using namespace zorvane::help;

int main(int argc, char* argv[]) {
    // Answered without a display; any other first argument is the help file.
    const std::string_view first = argc == 2 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::printf("Usage: zorvane-help FILE [1|2]\n"
                    "Shows a compiled help file at its contents (1, the default) or its index "
                    "(2).\n");
        return 0;
    }
    if (first == "--version") {
        std::printf("zorvane-help 1.0.9\n");
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorvane-help"));
    // The planner's desktop entry and icon: the viewer is part of it on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.velmora.Zorvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("com.example.velmora.Zorvane"),
                                                 QIcon(QStringLiteral(":/art/appicon.svg"))));
    const QStringList args = QCoreApplication::arguments();
    const QString path = args.value(1);
    const StartTab tab = startTabFor(args.value(2));

    QString error;
    std::optional<HelpFile> help = loadHelpFile(path, &error);
    if (!help) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Zorvane Help"),
            QApplication::translate("main", "The help file could not be opened.\n\n"
                                            "%1\n\n%2")
                .arg(path.isEmpty() ? QApplication::translate("main", "(no file was named)") : path,
                     error));
        return 1;
    }
    HelpWindow window(std::move(*help), tab);
    window.show();
    return app.exec();
}
