#pragma once

#include <QString>

namespace zorvane {

// A per-user key/value store addressed by application name, section and key.
// A failure to read or write raises RuntimeError(ErrorNumber::StoreFailure, reason).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Creates the entry or replaces its text.
    virtual void save(const QString& application, const QString& section, const QString& key,
                      const QString& text) = 0;
    // The stored text, exactly as saved, or defaultText when the entry does not exist.
    virtual QString get(const QString& application, const QString& section, const QString& key,
                        const QString& defaultText) = 0;
};

} // namespace zorvane
