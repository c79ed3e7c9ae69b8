#pragma once

#include <cstdint>
#include <string>

namespace zorvane {

class FrmMain;
class FrmAbout;

// The state of the calculation: one instance for the whole run, zeroed at start.
// Fields in declaration order; 16-bit integers and singles as the model keeps them.
struct LensState {
    std::int16_t ObjectFactor = 0; // object height in metres x 900
    std::int16_t TargetTop = 0;    // twips, anchor of the target picture in the monitor
    float ZoomValue = 0;
    float Distance = 0;            // metres
    float SensorHeight = 0;        // mm
    float FieldHeight = 0;         // metres
    float FieldWidth = 0;          // metres
    float HorizontalAngle = 0;     // radians
    float VerticalAngle = 0;       // radians
    float FocalLength = 0;         // mm
    std::int16_t MetricUnits = 0;  // -1 true, 0 false
    std::int16_t TargetWidth = 0;  // twips
    std::int16_t TargetHeight = 0; // twips
    FrmMain* MainForm = nullptr;
    FrmAbout* AboutForm = nullptr;
    float TargetScale = 0;
    std::string CurrentLanguage;
};

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// The planner's own constants: every program on the model shows the same numbers with them.
inline constexpr double kPictureRatio = 1.33; // width to height, also for the horizontal angle
inline constexpr double kPi = 3.142;          // the tables of the window depend on this value
inline constexpr double kFeetPerMetre = 3.28;
inline constexpr float kManCentimetres = 160.0f;

// Everything Recalculate works out from the inputs, before it touches a control.
struct Results {
    float FieldHeight = 0;
    float FocalLength = 0;
    float VerticalAngle = 0;
    float HorizontalAngle = 0;
    float FieldWidth = 0;
    std::string TxtFl, TxtVav, TxtHav, TxtObH, TxtObW, TxtDistance;
    bool percentVisible = false;
    std::string LblPercent; // meaningful only when percentVisible
};

struct Placement {
    float TargetScale = 0;
    std::int16_t TargetWidth = 0;
    std::int16_t TargetHeight = 0;
    float left = 0; // handed to Move as a single
    double top = 0; // handed to Move as a double
};

// The computation of Recalculate: reads ObjectFactor, ZoomValue, Distance,
// SensorHeight and MetricUnits; manSelected is the man option's value.
Results computeResults(const LensState& state, bool manSelected,
                       const std::string& decimalSeparator);

// Single steps of Recalculate, for the questions asked the other way round.
// The scene height at the target (step 1).
float sceneHeightFor(std::int16_t objectFactor, float zoomValue);
// The focal length before it is taken to whole millimetres (step 2).
float focalLengthFor(float distance, float fieldHeight, float sensorHeight);
// The scene width (step 8).
float sceneWidthFor(float fieldHeight);
// The man's share of the monitor height in per cent (step 10).
float percentFor(float fieldHeight);
// An angle in degrees, as the angle boxes show it (pi taken as 3.142).
double degreesOf(float radians);

// The computation of PositionTarget from ZoomValue and TargetTop.
Placement computePlacement(float zoomValue, std::int16_t targetTop);

} // namespace zorvane
