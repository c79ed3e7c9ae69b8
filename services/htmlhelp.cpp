#include "htmlhelp.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace zorvane {

DetachedHelpLauncher::DetachedHelpLauncher(QString program) : program_(std::move(program)) {}

void DetachedHelpLauncher::open(const QString& path, int command) {
    // The path goes over as one argument, untouched: blanks and letters of any script
    // reach the viewer as they are. Whether it started is the viewer's business.
    QProcess::startDetached(program_, {path, QString::number(command)});
}

HelpLauncher& systemHelpLauncher() {
    static DetachedHelpLauncher launcher(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zorvane-help")));
    return launcher;
}

QString helpFilePathIn(const QString& folder) {
    return folder + QDir::separator() + QStringLiteral("Help.chm");
}

QString HelpFilePath(std::int16_t selector) {
    if (selector != 1)
        return {};
    return helpFilePathIn(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
}

void ShowHelpContents(std::int16_t selector, HelpLauncher& launcher) {
    launcher.open(HelpFilePath(selector), kHelpDisplayToc);
}

void ShowHelpIndex(std::int16_t selector, HelpLauncher& launcher) {
    launcher.open(HelpFilePath(selector), kHelpDisplayIndex);
}

} // namespace zorvane
