#include "htmlhelp.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace zorvane {

DetachedHelpLauncher::DetachedHelpLauncher(QString program) : program_(std::move(program)) {}

void DetachedHelpLauncher::open(const QString& path, int command, const QString& language) {
    // The path goes over as one argument, untouched: blanks and letters of any script
    // reach the viewer as they are. The language follows as an argument of its own,
    // rather than in the environment, which the viewer would hand on to every program it
    // starts. Whether it started is the viewer's business.
    QProcess::startDetached(program_, {path, QString::number(command), language});
}

HelpLauncher& systemHelpLauncher() {
    static DetachedHelpLauncher launcher(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zorvane-help")));
    return launcher;
}

QString helpFilePathIn(const QString& folder) {
    return folder + QDir::separator() + QStringLiteral("Help.chm");
}

QString helpTopicPath(const QString& helpFile, const QString& topic) {
    return helpFile + QStringLiteral("::") + topic;
}

QString HelpFilePath(std::int16_t selector) {
    if (selector != 1)
        return {};
    return helpFilePathIn(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

void ShowHelpContents(std::int16_t selector, HelpLauncher& launcher, const QString& language) {
    launcher.open(HelpFilePath(selector), kHelpDisplayToc, language);
}

void ShowHelpIndex(std::int16_t selector, HelpLauncher& launcher, const QString& language) {
    launcher.open(HelpFilePath(selector), kHelpDisplayIndex, language);
}

} // namespace zorvane
