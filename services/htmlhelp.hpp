#pragma once

#include <QString>

#include <cstdint>

namespace zorvane {

// Commands understood by the help viewer.
constexpr int kHelpDisplayToc = 1;
constexpr int kHelpDisplayIndex = 2;

// Starts the help viewer on a file at its contents or its index, in the planner's caption
// language (its key, "English" ... "Portuguese"). The planner never waits for it and
// never checks the outcome.
class HelpLauncher {
public:
    virtual ~HelpLauncher() = default;
    virtual void open(const QString& path, int command, const QString& language) = 0;
};

// Starts a viewer program detached, as `program <path> <command> <language>`: closing the
// planner leaves the help open. A viewer that cannot start is let be, silently.
class DetachedHelpLauncher final : public HelpLauncher {
public:
    explicit DetachedHelpLauncher(QString program);
    void open(const QString& path, int command, const QString& language) override;

private:
    QString program_;
};

// The launcher of the project's own viewer, `zorvane-help` beside the program.
HelpLauncher& systemHelpLauncher();

// The help file's path in folder: the folder and "Help.chm" joined by one separator, as
// they stand (a root folder that already ends in one gives two).
QString helpFilePathIn(const QString& folder);

// A help file with a topic to open at, as the viewer reads it: "Help.chm::/topics/a.htm".
// The topic is the page's path in the file, in English; the viewer shows it in the
// language it is given where the file has it there.
QString helpTopicPath(const QString& helpFile, const QString& topic);

// The help file beside the program when selector is 1, otherwise the empty text.
QString HelpFilePath(std::int16_t selector);
void ShowHelpContents(std::int16_t selector, HelpLauncher& launcher, const QString& language);
void ShowHelpIndex(std::int16_t selector, HelpLauncher& launcher, const QString& language);

} // namespace zorvane
