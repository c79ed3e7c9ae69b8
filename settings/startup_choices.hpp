#pragma once

#include <QString>

#include <optional>
#include <string>

namespace zorvane {

class SettingsStore;

// What the store holds of the two remembered choices, and what went wrong reading them.
struct StoredChoices {
    bool metricUnits = false;
    std::string language = "English";
    // The stored unit text when it does not read as a Boolean; imperial units then.
    std::optional<QString> unreadableMetric;
    // Why the store could not be read at all; imperial units and English then.
    std::optional<QString> storeFailure;
};

// Reads "Metric" (default False) and "Language" (default "English") of "Pelquin",
// section "STARTUP". A stored value is never changed by reading it.
StoredChoices readStartupChoices(SettingsStore& store);

// Writes both choices; raises RuntimeError(ErrorNumber::StoreFailure, reason) when the
// store cannot be written.
void writeStartupChoices(SettingsStore& store, bool metricUnits, const std::string& language);

} // namespace zorvane
