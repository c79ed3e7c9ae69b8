#pragma once
#include "store.hpp"
#include <QSettings>
namespace zorvane {
class QSettingsStore : public SettingsStore {
public:
    void save(const QString& a, const QString& s, const QString& k, const QString& t) override {
        QSettings q(QSettings::IniFormat, QSettings::UserScope, a);
        q.setValue(s + "/" + k, t);
        q.sync();
    }
    QString get(const QString& a, const QString& s, const QString& k, const QString& d) override {
        QSettings q(QSettings::IniFormat, QSettings::UserScope, a);
        return q.value(s + "/" + k, d).toString();
    }
};
} // namespace zorvane
