#pragma once

#include "settings/store.hpp"

#include <chrono>

namespace zorvane {

// The settings store on QSettings: one INI file per application name, <application>.ini in
// the user's configuration folder, with the sections of the store as INI sections.
// QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder) moves the user's
// configuration folder, as it does for every QSettings of the process.
//
// get returns the text exactly as save stored it, and a value typed into the file by hand as
// it was typed: an unquoted comma (which QSettings reads as a list) and Latin-1 bytes (which
// it reads as UTF-8) included. A missing file or entry gives the default and creates nothing.
// Failures raise RuntimeError(ErrorNumber::StoreFailure, description), the description naming
// the file and the reason.
class QSettingsStore : public SettingsStore {
public:
    // lockWait: how long a save waits for another program that holds the file's lock.
    explicit QSettingsStore(std::chrono::milliseconds lockWait = std::chrono::seconds(2));

    // Writes the entry to disk at once; every other entry of the file keeps its text.
    void save(const QString& application, const QString& section, const QString& key,
              const QString& text) override;
    QString get(const QString& application, const QString& section, const QString& key,
                const QString& defaultText) override;

    // The file that holds the settings of an application.
    static QString filePath(const QString& application);

private:
    std::chrono::milliseconds lockWait_;
};

} // namespace zorvane
