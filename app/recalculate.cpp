#include "app/frmmain.hpp"
#include "app/routines.hpp"

#include "model/lens.hpp"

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

} // namespace zorvane
