#include "globals.hpp"

#include "frmabout.hpp"
#include "frmmain.hpp"

#include "controls/event.hpp"
#include "model/numeric.hpp"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QScreen>

#include <cmath>

namespace zorvane {

void Recalculate(LensState& s) {
    FrmMain& form = *s.MainForm;
    const Results r = computeResults(s, form.OptMan->Value(), FrmMain::decimalSeparator());
    s.FieldHeight = r.FieldHeight;
    s.FocalLength = r.FocalLength;
    s.VerticalAngle = r.VerticalAngle;
    s.HorizontalAngle = r.HorizontalAngle;
    s.FieldWidth = r.FieldWidth;
    form.TxtFl->SetText(QString::fromStdString(r.TxtFl));
    form.TxtVav->SetText(QString::fromStdString(r.TxtVav));
    form.TxtHav->SetText(QString::fromStdString(r.TxtHav));
    form.TxtObH->SetText(QString::fromStdString(r.TxtObH));
    form.TxtObW->SetText(QString::fromStdString(r.TxtObW));
    form.TxtDistance->SetText(QString::fromStdString(r.TxtDistance));
    if (r.percentVisible) {
        form.LblPercent->SetVisible(true);
        form.LblPercent->SetCaption(QString::fromStdString(r.LblPercent));
    } else {
        form.LblPercent->SetVisible(false);
    }
    PositionTarget(s);
}

void PositionTarget(LensState& s) {
    const Placement p = computePlacement(s.ZoomValue, s.TargetTop);
    s.TargetScale = p.TargetScale;
    s.TargetWidth = p.TargetWidth;
    s.TargetHeight = p.TargetHeight;
    // Geometry is kept in whole twips; Top may carry a fraction of 1.4 x zoom.
    s.MainForm->ImgObject->Move(static_cast<int>(std::nearbyint(p.left)),
                                static_cast<int>(std::nearbyint(p.top)), p.TargetWidth,
                                p.TargetHeight);
}

void installLayoutFonts() {
    for (const char* family : {"MS Sans Serif", "Microsoft Sans Serif"})
        QFont::insertSubstitutions(QString::fromLatin1(family),
                                   {QStringLiteral("FreeSans"), QStringLiteral("Liberation Sans")});
    QApplication::setFont(layoutFont("MS Sans Serif", 8.25));
}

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

Program::Program(Services s) : services(s) {}

Program::~Program() = default;

bool Program::Main() {
    try {
        runCatchingAll([this] {
            mainForm_ = std::make_unique<FrmMain>(lens, services);
            lens.MainForm = mainForm_.get();
            aboutForm_ = std::make_unique<FrmAbout>(lens, services);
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
