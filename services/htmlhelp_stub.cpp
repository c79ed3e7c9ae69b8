#include "htmlhelp.hpp"
namespace zorvane {
namespace { struct Null : HelpLauncher { void open(const QString&, int) override {} }; }
HelpLauncher& systemHelpLauncher() { static Null n; return n; }
QString HelpFilePath(std::int16_t) { return {}; }
void ShowHelpContents(std::int16_t s, HelpLauncher& l) { l.open(HelpFilePath(s), 1); }
void ShowHelpIndex(std::int16_t s, HelpLauncher& l) { l.open(HelpFilePath(s), 2); }
}
