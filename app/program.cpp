#include "app/program.hpp"

#include "app/frmabout.hpp"
#include "app/frmmain.hpp"

#include "controls/event.hpp"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace zorvane {

namespace {

class MessageBoxNotifier : public Notifier {
public:
    void warning(QWidget* parent, const QString& text) override {
        QMessageBox::warning(parent && parent->isVisible() ? parent : nullptr,
                             QApplication::applicationDisplayName(), text);
    }
};

} // namespace

Notifier& messageBoxNotifier() {
    static MessageBoxNotifier notifier;
    return notifier;
}

Program::Program(Seams s) : seams(s) {}

Program::~Program() = default;

bool Program::Main() {
    try {
        runCatchingAll([this] {
            mainForm_ = std::make_unique<FrmMain>(lens, seams);
            lens.MainForm = mainForm_.get();
            aboutForm_ = std::make_unique<FrmAbout>(lens, seams);
            lens.AboutForm = aboutForm_.get();
            lens.MainForm->Load();
        });
    } catch (const RuntimeError& error) {
        reportFatalError(error);
        return false;
    }
    FrmMain& form = *lens.MainForm;
    form.adjustSize();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    form.activateWindow();
    form.HsbZoom->setFocus();
    return true;
}

} // namespace zorvane
