#include "lens.hpp"

#include "numeric.hpp"

#include <cmath>

namespace zorvane {

namespace {
constexpr float kWholeMillimetresFrom = 10.0f;
constexpr float kHalfTurnDegrees = 180.0f;
} // namespace

float sceneHeightFor(std::int16_t objectFactor, float zoomValue) {
    return storeSingle(checkedDiv(objectFactor, zoomValue));
}

float focalLengthFor(float distance, float fieldHeight, float sensorHeight) {
    return storeSingle(checkedMul(checkedDiv(distance, fieldHeight), sensorHeight));
}

float sceneWidthFor(float fieldHeight) {
    return storeSingle(checkedMul(fieldHeight, kPictureRatio));
}

float percentFor(float fieldHeight) {
    return storeSingle(checkedDiv(kManCentimetres, fieldHeight));
}

double degreesOf(float radians) {
    return checkedDiv(checkedMul(radians, kHalfTurnDegrees), kPi);
}

Results computeResults(const LensState& s, bool manSelected, const std::string& sep) {
    Results r;
    r.FieldHeight = sceneHeightFor(s.ObjectFactor, s.ZoomValue);
    r.FocalLength = focalLengthFor(s.Distance, r.FieldHeight, s.SensorHeight);

    if (r.FocalLength >= kWholeMillimetresFrom) {
        r.FocalLength = toInt16(r.FocalLength);
        r.TxtFl = formatPattern(r.FocalLength, "##0", sep) + "mm";
    } else {
        r.TxtFl = formatPattern(r.FocalLength, "##0.0", sep) + "mm";
    }

    const double halfAngleTan = checkedDiv(s.SensorHeight, checkedMul(2.0, r.FocalLength));
    r.VerticalAngle = storeSingle(checkedMul(2.0, checked(std::atan(halfAngleTan))));
    r.HorizontalAngle = storeSingle(checkedMul(r.VerticalAngle, kPictureRatio));

    r.TxtVav = formatPattern(degreesOf(r.VerticalAngle), "##.0", sep);
    r.TxtHav = formatPattern(degreesOf(r.HorizontalAngle), "##.0", sep);

    r.FieldWidth = sceneWidthFor(r.FieldHeight);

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
        const float percent = percentFor(r.FieldHeight);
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
