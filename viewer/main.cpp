// zorvane-help FILE [COMMAND [LANGUAGE]]: shows a compiled help file, at its contents when
// COMMAND is 1 or missing, at its index when it is 2. LANGUAGE is the planner's language
// key ("English", "Francais", "Espanol", "Italiano", "Deutsch", "Portuguese"); without
// one, or with another text, the viewer speaks the system's language.

#include "viewer/helpwindow.hpp"
#include "viewer/viewertexts.hpp"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

using namespace zorvane::help;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorvane-help"));
    const QStringList args = QCoreApplication::arguments();
    const QString path = args.value(1);
    const StartTab tab = startTabFor(args.value(2));
    const Language language =
        languageFromKey(args.value(3)).value_or(languageFromLocale(QLocale::system()));
    setLanguage(language);

    // Qt's own dialogs and menus (printing, the text boxes' menus) in the same language,
    // where Qt's translations are installed.
    QTranslator toolkit;
    const QString code =
        language == Language::Portuguese ? QStringLiteral("pt_BR") : languageCode(language);
    if (language != Language::English &&
        toolkit.load(QStringLiteral("qtbase_") + code,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkit);

    QString error;
    std::optional<HelpFile> help = loadHelpFile(path, &error);
    if (!help) {
        QMessageBox::critical(
            nullptr, text(Text::DefaultTitle),
            text(Text::HelpNotOpened).arg(path.isEmpty() ? text(Text::NoFileNamed) : path, error));
        return 1;
    }
    HelpWindow window(std::move(*help), tab);
    window.show();
    return app.exec();
}
