// zorvane-help FILE [COMMAND]: shows a compiled help file, at its contents when COMMAND
// is 1 or missing, at its index when it is 2.

#include "viewer/helpwindow.hpp"

#include <QApplication>
#include <QMessageBox>

using namespace zorvane::help;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorvane-help"));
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
