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
// single the model stores: the search ends as soon as a zoom gives the value exactly.
constexpr int kSearchUnits = 64;

// The neighbouring singles of a positive single, by its bits: a step of one unit in the
// last place, across powers of two too.
float nextUp(float f) {
    return std::isfinite(f) ? std::bit_cast<float>(std::bit_cast<std::uint32_t>(f) + 1) : f;
}
float nextDown(float f) {
    return f > 0 ? std::bit_cast<float>(std::bit_cast<std::uint32_t>(f) - 1) : 0.0f;
}

template <typename Forward>
float nearestZoomGiving(double exactZoom, float wanted, Forward forward) {
    const float start = storeSingle(exactZoom);
    // How far from the wanted value a zoom leads; infinite for one the model refuses.
    const auto miss = [&](float zoom) {
        try {
            if (zoom > 0)
                return std::fabs(double(forward(zoom)) - double(wanted));
        } catch (const RuntimeError&) {
        }
        return std::numeric_limits<double>::infinity();
    };
    // Of two that miss by as much, the one above: a lens asked for as 10 mm then shows as
    // "10mm", not as "10.0mm" from a hair below.
    const auto better = [&](double m, float zoom, double bestM, float bestZoom) {
        if (m != bestM)
            return m < bestM;
        try {
            return forward(zoom) > wanted && !(forward(bestZoom) > wanted);
        } catch (const RuntimeError&) {
            return false;
        }
    };
    float best = start;
    double bestMiss = miss(start);
    float up = start;
    float down = start;
    for (int step = 0; step < kSearchUnits && bestMiss > 0; ++step) {
        up = nextUp(up);
        down = nextDown(down);
        for (float zoom : {up, down}) {
            const double m = miss(zoom);
            if (better(m, zoom, bestMiss, best)) {
                best = zoom;
                bestMiss = m;
            }
        }
    }
    return best;
}

} // namespace

float zoomForPercent(double percent) {
    // The percentage is 160 / FieldHeight and FieldHeight is 1440 / ZoomValue.
    const double exact = checkedDiv(checkedMul(percent, kManFactor), kManCentimetres);
    return nearestZoomGiving(exact, storeSingle(percent), [](float zoom) {
        return percentFor(sceneHeightFor(kManFactor, zoom));
    });
}

float zoomForSceneHeight(std::int16_t objectFactor, double sceneHeight) {
    const double exact = checkedDiv(objectFactor, sceneHeight);
    return nearestZoomGiving(exact, storeSingle(sceneHeight), [objectFactor](float zoom) {
        return sceneHeightFor(objectFactor, zoom);
    });
}

float zoomForFocalLength(std::int16_t objectFactor, float distance, float sensorHeight,
                         double focalLength) {
    // Similar triangles: the scene is distance x sensor / focal length tall.
    const double sceneHeight = checkedDiv(checkedMul(distance, sensorHeight), focalLength);
    const double exact = checkedDiv(objectFactor, sceneHeight);
    return nearestZoomGiving(exact, storeSingle(focalLength), [&](float zoom) {
        return focalLengthFor(distance, sceneHeightFor(objectFactor, zoom), sensorHeight);
    });
}

} // namespace zorvane
