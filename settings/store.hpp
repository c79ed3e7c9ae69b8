#pragma once

#include <QList>
#include <QString>

namespace zorvane {

// One entry of a section: its key and its text.
struct SettingsEntry {
    QString key;
    QString text;
};

// A per-user key/value store addressed by application name, section and key.
// A failure to read or write raises RuntimeError(ErrorNumber::StoreFailure, reason).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Creates the entry or replaces its text.
    virtual void save(const QString& application, const QString& section, const QString& key,
                      const QString& text) = 0;
    // Creates or replaces several entries of one section. A store that can write them in one
    // step saves all or none; this one saves them one by one, in their order.
    virtual void saveAll(const QString& application, const QString& section,
                         const QList<SettingsEntry>& entries) {
        for (const SettingsEntry& entry : entries)
            save(application, section, entry.key, entry.text);
    }
    // The stored text, exactly as saved, or defaultText when the entry does not exist.
    virtual QString get(const QString& application, const QString& section, const QString& key,
                        const QString& defaultText) = 0;
};

} // namespace zorvane
