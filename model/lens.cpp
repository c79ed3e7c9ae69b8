#include "lens.hpp"

#include "numeric.hpp"

#include <cmath>

namespace zorvane {

namespace {
constexpr float kWholeMillimetresFrom = 10.0f;
constexpr double kPictureRatio = 1.33;
constexpr float kHalfTurnDegrees = 180.0f;
constexpr double kPi = 3.142; // the planner's own value of pi; the tables depend on it
constexpr double kFeetPerMetre = 3.28;
constexpr float kManCentimetres = 160.0f;
} // namespace

Results computeResults(const LensState& s, bool manSelected, const std::string& sep) {
    Results r;
    r.FieldHeight = storeSingle(checkedDiv(s.ObjectFactor, s.ZoomValue));
    r.FocalLength = storeSingle(checkedMul(checkedDiv(s.Distance, r.FieldHeight), s.SensorHeight));

    if (r.FocalLength >= kWholeMillimetresFrom) {
        r.FocalLength = toInt16(r.FocalLength);
        r.TxtFl = formatPattern(r.FocalLength, "##0", sep) + "mm";
    } else {
        r.TxtFl = formatPattern(r.FocalLength, "##0.0", sep) + "mm";
    }

    const double halfAngleTan = checkedDiv(s.SensorHeight, checkedMul(2.0, r.FocalLength));
    r.VerticalAngle = storeSingle(checkedMul(2.0, checked(std::atan(halfAngleTan))));
    r.HorizontalAngle = storeSingle(checkedMul(r.VerticalAngle, kPictureRatio));

    const auto degrees = [](float radians) {
        return checkedDiv(checkedMul(radians, kHalfTurnDegrees), kPi);
    };
    r.TxtVav = formatPattern(degrees(r.VerticalAngle), "##.0", sep);
    r.TxtHav = formatPattern(degrees(r.HorizontalAngle), "##.0", sep);

    r.FieldWidth = storeSingle(checkedMul(r.FieldHeight, kPictureRatio));

    if (s.MetricUnits != kFalse) {
        r.TxtObH = formatPattern(r.FieldHeight, "##.0", sep) + "M";
        r.TxtObW = formatPattern(r.FieldWidth, "##.0", sep) + "M";
        r.TxtDistance = formatPattern(s.Distance, "###.0", sep) + "M";
    } else {
        r.TxtObH = formatPattern(checkedMul(r.FieldHeight, kFeetPerMetre), "##.0", sep) + "ft";
        r.TxtObW = formatPattern(checkedMul(r.FieldWidth, kFeetPerMetre), "##.0", sep) + "ft";
        r.TxtDistance = formatPattern(checkedMul(s.Distance, kFeetPerMetre), "##0", sep) + "ft";
    }

    r.percentVisible = manSelected;
    if (manSelected) {
        const float percent = storeSingle(checkedDiv(kManCentimetres, r.FieldHeight));
        r.LblPercent = formatPattern(percent, "###", sep) + "%";
    }
    return r;
}

Placement computePlacement(float zoomValue, std::int16_t targetTop) {
    constexpr float kScaleDivisor = 1000.0f;
    constexpr float kWidthAtScaleOne = 4000.0f;
    constexpr float kHeightAtScaleOne = 3000.0f;
    constexpr float kFrameCentre = 1600.0f;
    constexpr double kAnchorPerZoom = 1.4;

    Placement p;
    p.TargetScale = storeSingle(checkedDiv(zoomValue, kScaleDivisor));
    p.TargetWidth = toInt16(checkedMul(p.TargetScale, kWidthAtScaleOne));
    p.TargetHeight = toInt16(checkedMul(p.TargetScale, kHeightAtScaleOne));
    p.top = checkedSub(targetTop, checkedMul(kAnchorPerZoom, zoomValue));
    p.left = storeSingle(checkedSub(kFrameCentre, checkedMul(2.0, zoomValue)));
    return p;
}

} // namespace zorvane
