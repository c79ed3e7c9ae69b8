#pragma once

#include <cstdint>

namespace zorvane {

// The zoom values behind questions asked the other way round: a share of the monitor, a
// scene height, or what a given lens shows. The window only knows zoom values, so each
// answer is the zoom that the steps of Recalculate take back to the value asked for: the
// single nearest the exact answer that gives that value exactly or, where none does, the
// one that comes closest.

// The man filling `percent` of the monitor height, as the percentage label shows it.
float zoomForPercent(double percent);

// A scene `sceneHeight` metres tall at the target.
float zoomForSceneHeight(std::int16_t objectFactor, double sceneHeight);

// The scene that a lens of `focalLength` mm shows at `distance` metres on a sensor
// `sensorHeight` mm tall.
float zoomForFocalLength(std::int16_t objectFactor, float distance, float sensorHeight,
                         double focalLength);

} // namespace zorvane
