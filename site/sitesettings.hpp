#pragma once

#include "model/drawing.hpp"

#include <QSettings>
#include <QString>
#include <QStringList>

namespace zorvane {

// What the site planner remembers between runs, in a settings file of its own (never the
// lens planner's): the language, the units for a new site, the recent files and the
// window's layout.
class SiteSettings {
public:
    static constexpr int kMaxRecentFiles = 8;

    // The user's settings file; `path` instead, for a file of one's choosing.
    SiteSettings();
    explicit SiteSettings(const QString& path);

    // "" follows the system's language; else "en", "fr", "es", "it", "de" or "pt".
    QString language() const;
    void setLanguage(const QString& language);

    site::Units units() const;
    void setUnits(site::Units units);

    // Whether the plan shows the coverage map (off until the user turns it on).
    bool coverageMap() const;
    void setCoverageMap(bool shown);

    QStringList recentFiles() const;
    // Puts `path` first, once.
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);

    QByteArray windowState() const;
    void setWindowState(const QByteArray& geometry, const QByteArray& state);
    QByteArray windowGeometry() const;

    void sync() { settings_.sync(); }

private:
    QSettings settings_;
};

} // namespace zorvane
