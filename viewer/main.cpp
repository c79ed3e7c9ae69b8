// zorvane-help FILE[::/TOPIC] [COMMAND [LANGUAGE]]: shows a compiled help file, at its
// contents when COMMAND is 1 or missing, at its index when it is 2; at TOPIC (a page's path
// in the file, "/topics/a.htm") in place of its start page when one is named. LANGUAGE is the
// planner's language key ("English", "Francais", "Espanol", "Italiano", "Deutsch", "Portuguese") or
// a language code ("fr", "pt_BR", "de-CH"); without one, or with another text, the viewer speaks
// the system's language. The help is shown in that language where the file has it (a folder named
// by the language's code), in English where it does not.

#include "platform/fontwarmup.hpp"
#include "version.hpp"
#include "viewer/helpwindow.hpp"
#include "viewer/viewertexts.hpp"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

#include <cstdio>
#include <string_view>

using namespace zorvane::help;

int main(int argc, char* argv[]) {
    // Answered without a display; any other first argument is the help file.
    const std::string_view first = argc == 2 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::printf("Usage: zorvane-help FILE[::/TOPIC] [1|2 [LANGUAGE]]\n"
                    "Shows a compiled help file at its contents (1, the default) or its index "
                    "(2),\n"
                    "at TOPIC (a page of the file, such as /topics/welcome.htm) when one is "
                    "named.\n"
                    "LANGUAGE: English, Francais, Espanol, Italiano, Deutsch or Portuguese, or "
                    "a code\n"
                    "such as fr, pt_BR or de-CH; the system's language when missing. The help "
                    "is\n"
                    "shown in English where the file lacks that language.\n");
        return 0;
    }
    if (first == "--version") {
        std::printf("zorvane-help %s\n", ZORVANE_VERSION);
        return 0;
    }

    zorvane::FontConfigWarmUp fonts; // while the application connects to the display
    QApplication app(argc, argv);
    fonts.join();
    QApplication::setApplicationName(QStringLiteral("zorvane-help"));
    // The planner's desktop entry and icon: the viewer is part of it on the desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.velmora.Zorvane"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("com.example.velmora.Zorvane"),
                                                 QIcon(QStringLiteral(":/art/appicon.svg"))));
    const ViewerRequest request = viewerRequest(QCoreApplication::arguments(), QLocale::system());
    const QString& path = request.file;
    setLanguage(request.language);
    // Qt's own dialogs and menus (printing, the text boxes' menus) in the same language.
    setToolkitLanguage(request.language);

    QString error;
    std::optional<HelpFile> help = loadHelpFile(path, &error);
    if (!help) {
        QMessageBox::critical(
            nullptr, text(Text::DefaultTitle),
            text(Text::HelpNotOpened).arg(path.isEmpty() ? text(Text::NoFileNamed) : path, error));
        return 1;
    }
    HelpWindow window(std::move(*help), request.tab);
    if (!request.topic.isEmpty())
        window.openTopic(request.topic);
    window.show();
    return app.exec();
}
