#include "reverse.hpp"

#include "catalog.hpp"
#include "errors.hpp"
#include "lens.hpp"
#include "numeric.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zorvane {

namespace {

// Far wider than the error of the one division that separates the exact answer from the
// single the model stores.
constexpr int kSearchUnits = 64;

// The neighbouring singles of a positive single, by its bits: a step of one unit in the
// last place, across powers of two too.
float nextUp(float f) {
    return std::isfinite(f) ? std::bit_cast<float>(std::bit_cast<std::uint32_t>(f) + 1) : f;
}
float nextDown(float f) {
    return f > 0 ? std::bit_cast<float>(std::bit_cast<std::uint32_t>(f) - 1) : 0.0f;
}

enum class Rises { WithZoom, AgainstZoom };

// Each step of Recalculate only rounds a quotient or a product, so what it gives never
// turns back as the zoom grows: walk from the exact answer towards the wanted value until
// a zoom gives it, or until the walk steps over it; then take the closer of the two zooms
// on either side of the step, and of two as close the one giving more (a lens asked for as
// 10 mm then shows as "10mm", not as "10.0mm" from a hair below).
template <typename Forward>
float nearestZoomGiving(double exactZoom, float wanted, Rises rises, Forward forward) {
    const auto at = [&](float zoom, float& value) {
        try {
            if (!(zoom > 0) || !std::isfinite(zoom))
                return false;
            value = forward(zoom);
            return true;
        } catch (const RuntimeError&) {
            return false; // a zoom the model cannot compute
        }
    };
    float zoom = storeSingle(exactZoom);
    float value = 0;
    if (!at(zoom, value) || value == wanted)
        return zoom;
    const bool below = value < wanted;
    const bool up = below == (rises == Rises::WithZoom);
    for (int step = 0; step < kSearchUnits; ++step) {
        const float next = up ? nextUp(zoom) : nextDown(zoom);
        float nextValue = 0;
        if (!at(next, nextValue))
            break;
        if (nextValue == wanted)
            return next;
        if ((nextValue < wanted) != below) {
            const double missHere = std::fabs(double(value) - wanted);
            const double missNext = std::fabs(double(nextValue) - wanted);
            if (missNext < missHere || (missNext == missHere && nextValue > value))
                return next;
            return zoom;
        }
        zoom = next;
        value = nextValue;
    }
    return zoom;
}

} // namespace

float zoomForPercent(double percent) {
    // The percentage is 160 / FieldHeight and FieldHeight is 1440 / ZoomValue.
    const double exact = checkedDiv(checkedMul(percent, kManFactor), kManCentimetres);
    return nearestZoomGiving(exact, storeSingle(percent), Rises::WithZoom, [](float zoom) {
        return percentFor(sceneHeightFor(kManFactor, zoom));
    });
}

float zoomForSceneHeight(std::int16_t objectFactor, double sceneHeight) {
    const double exact = checkedDiv(objectFactor, sceneHeight);
    return nearestZoomGiving(
        exact, storeSingle(sceneHeight), Rises::AgainstZoom,
        [objectFactor](float zoom) { return sceneHeightFor(objectFactor, zoom); });
}

float zoomForFocalLength(std::int16_t objectFactor, float distance, float sensorHeight,
                         double focalLength) {
    // Similar triangles: the scene is distance x sensor / focal length tall.
    const double sceneHeight = checkedDiv(checkedMul(distance, sensorHeight), focalLength);
    const double exact = checkedDiv(objectFactor, sceneHeight);
    return nearestZoomGiving(exact, storeSingle(focalLength), Rises::WithZoom, [&](float zoom) {
        return focalLengthFor(distance, sceneHeightFor(objectFactor, zoom), sensorHeight);
    });
}

} // namespace zorvane
