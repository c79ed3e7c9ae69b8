#pragma once

namespace zorvane {

// Makes the application's style the planner's: the style Qt chose, with the menu bar's
// overflow icon drawn only when it is first shown. The menu bar asks for that icon as it
// is made, and Qt reads its picture by loading every image plugin installed, which costs
// the start-up a few milliseconds for a button that the planner's menus never need.
// Call after the QApplication is made and before any window; a second call changes nothing.
void installLayoutStyle();

} // namespace zorvane
