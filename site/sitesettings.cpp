#include "sitesettings.hpp"

#include <QFileInfo>

namespace zorvane {

namespace {

const QString kLanguage = QStringLiteral("language");
const QString kUnits = QStringLiteral("units");
const QString kRecent = QStringLiteral("recentFiles");
const QString kCoverageMap = QStringLiteral("view/coverageMap");
const QString kGeometry = QStringLiteral("window/geometry");
const QString kState = QStringLiteral("window/state");

const QStringList kLanguages = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("it"), QStringLiteral("de"), QStringLiteral("pt")};

} // namespace

SiteSettings::SiteSettings()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zorvane"),
                QStringLiteral("zorvane-site")) {}

SiteSettings::SiteSettings(const QString& path) : settings_(path, QSettings::IniFormat) {}

QString SiteSettings::language() const {
    const QString language = settings_.value(kLanguage).toString();
    return kLanguages.contains(language) ? language : QString();
}

void SiteSettings::setLanguage(const QString& language) {
    if (language.isEmpty())
        settings_.remove(kLanguage);
    else
        settings_.setValue(kLanguage, language);
}

site::Units SiteSettings::units() const {
    return settings_.value(kUnits).toString() == u"imperial" ? site::Units::Imperial
                                                             : site::Units::Metric;
}

void SiteSettings::setUnits(site::Units units) {
    settings_.setValue(kUnits, units == site::Units::Imperial ? QStringLiteral("imperial")
                                                              : QStringLiteral("metric"));
}

bool SiteSettings::coverageMap() const {
    return settings_.value(kCoverageMap, false).toBool();
}

void SiteSettings::setCoverageMap(bool shown) {
    settings_.setValue(kCoverageMap, shown);
}

QStringList SiteSettings::recentFiles() const {
    QStringList files = settings_.value(kRecent).toStringList();
    files.removeAll(QString());
    return files.mid(0, kMaxRecentFiles);
}

void SiteSettings::addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    settings_.setValue(kRecent, files.mid(0, kMaxRecentFiles));
}

void SiteSettings::removeRecentFile(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    settings_.setValue(kRecent, files);
}

QByteArray SiteSettings::windowState() const {
    return settings_.value(kState).toByteArray();
}

QByteArray SiteSettings::windowGeometry() const {
    return settings_.value(kGeometry).toByteArray();
}

void SiteSettings::setWindowState(const QByteArray& geometry, const QByteArray& state) {
    settings_.setValue(kGeometry, geometry);
    settings_.setValue(kState, state);
}

} // namespace zorvane
