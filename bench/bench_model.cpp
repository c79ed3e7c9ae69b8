// The computation behind one Recalculate and the PositionTarget it ends with: every
// result and every text, then the picture's size and place, with no control touched.

#include "model/lens.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using zorvane::kFalse;
using zorvane::kTrue;
using zorvane::LensState;

struct Case {
    std::int16_t objectFactor;
    float zoom;
    float distance;
    float sensor;
    std::int16_t metric;
    bool man;
    std::int16_t targetTop;
    const char* separator;
};

// The state Reset leaves (a man, 1/3", zoom 900, 40 m), in both units, with a comma
// separator, and a car on 1/2" with the percentage hidden.
constexpr Case kReset{1440, 900, 40, 3.6f, kTrue, true, 1100, "."};
constexpr Case kImperial{1440, 900, 40, 3.6f, kFalse, true, 1100, "."};
constexpr Case kComma{1440, 900, 40, 3.6f, kTrue, true, 1100, ","};
constexpr Case kCar{1280, 450, 25, 4.8f, kTrue, false, 1100, "."};

void recalculateAndPlace(benchmark::State& bench, Case c) {
    LensState s;
    s.ObjectFactor = c.objectFactor;
    s.ZoomValue = c.zoom;
    s.Distance = c.distance;
    s.SensorHeight = c.sensor;
    s.MetricUnits = c.metric;
    s.TargetTop = c.targetTop;
    const std::string sep = c.separator;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(s);
        const zorvane::Results r = zorvane::computeResults(s, c.man, sep);
        const zorvane::Placement p = zorvane::computePlacement(s.ZoomValue, s.TargetTop);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(p);
    }
}

BENCHMARK_CAPTURE(recalculateAndPlace, reset_metric, kReset);
BENCHMARK_CAPTURE(recalculateAndPlace, reset_imperial, kImperial);
BENCHMARK_CAPTURE(recalculateAndPlace, reset_comma, kComma);
BENCHMARK_CAPTURE(recalculateAndPlace, car_half_inch, kCar);

} // namespace

BENCHMARK_MAIN();
