#pragma once

#include "app/layout.hpp"

#include <QPointer>

namespace zorvane {

struct LensState;
struct Seams;

// The About window. The object lives for the whole run; its window is laid out afresh
// each time it is shown and discarded again by OK.
class FrmAbout {
public:
    FrmAbout(LensState& state, Seams& seams);
    ~FrmAbout();

    // The window's controls as laid out, in the columns of its inventory.
    static std::span<const ControlSpec<FrmAbout>> controlLayout();

    // Shows the window without an owner and not modal, loading it first when needed.
    void Show();
    bool Loaded() const { return window_ != nullptr; }
    QWidget* window() const { return window_; }

    void Form_Load();
    void OKButton_Click();

    // Present while the window is loaded.
    Label* Label1 = nullptr;
    CommandButton* OKButton = nullptr;
    Label* Label2 = nullptr;
    LinkLabel* URLWebsite = nullptr;
    LinkLabel* URLLblFeedback = nullptr;

private:
    class Window;
    void load();
    void Unload();

    LensState& state_;
    Seams& seams_;
    QPointer<QWidget> window_;
};

} // namespace zorvane
