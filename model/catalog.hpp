#pragma once

#include <cstdint>

namespace zorvane {

// The targets, sensors, presets and starting values the planner offers: the window's
// handlers and every other user of the model take them from here.

// ObjectFactor: the target's height in metres times 900, so that zoom 900 shows the
// whole target on the monitor's height.
constexpr std::int16_t kZoomFillsMonitor = 900;
constexpr std::int16_t kManFactor = 1440;      // 1.6 m
constexpr std::int16_t kCarFactor = 1280;      // about 1.42 m
constexpr std::int16_t kBuildingFactor = 7200; // 8 m

// Height of the sensor's picture area, mm, as the model holds it (single precision).
constexpr float kSensorQuarterInch = 2.7f;
constexpr float kSensorThirdInch = 3.6f;
constexpr float kSensorHalfInch = 4.8f;

// What Reset starts from.
constexpr float kStartDistance = 40.0f; // metres
constexpr int kStartDistanceBar = 400;  // the distance bar counts tenths of a metre
constexpr int kStartZoom = kZoomFillsMonitor;
constexpr std::int16_t kTargetTopDefault = 1100;        // twips
constexpr std::int16_t kTargetTopIdentification = 1500; // twips

// The surveillance grades of the Presets menu: the zoom, and where the picture sits.
struct Preset {
    int zoom;
    std::int16_t targetTop;
};
constexpr Preset kMonitoring{45, kTargetTopDefault};
constexpr Preset kDetection{90, kTargetTopDefault};
constexpr Preset kRecognition{450, kTargetTopDefault};
constexpr Preset kIdentification{1080, kTargetTopIdentification};

} // namespace zorvane
