#pragma once

#include <QString>

#include <cstdint>

namespace zorvane {

// Commands understood by the help viewer.
constexpr int kHelpDisplayToc = 1;
constexpr int kHelpDisplayIndex = 2;

// Starts the help viewer on a file at its contents or its index. The planner never
// waits for it and never checks the outcome.
class HelpLauncher {
public:
    virtual ~HelpLauncher() = default;
    virtual void open(const QString& path, int command) = 0;
};

// The launcher that starts the project's own viewer, detached.
HelpLauncher& systemHelpLauncher();

// The help file beside the program when selector is 1, otherwise the empty text.
QString HelpFilePath(std::int16_t selector);
void ShowHelpContents(std::int16_t selector, HelpLauncher& launcher);
void ShowHelpIndex(std::int16_t selector, HelpLauncher& launcher);

} // namespace zorvane
