#include "settings/startup_choices.hpp"

#include "settings/boolean_text.hpp"
#include "settings/store.hpp"

#include "model/errors.hpp"

namespace zorvane {

namespace {
const QString kApplication = QStringLiteral("Pelquin");
const QString kSection = QStringLiteral("STARTUP");
const QString kMetric = QStringLiteral("Metric");
const QString kLanguage = QStringLiteral("Language");
} // namespace

StoredChoices readStartupChoices(SettingsStore& store) {
    StoredChoices choices;
    try {
        const QString metric = store.get(kApplication, kSection, kMetric, booleanToText(false));
        try {
            choices.metricUnits = textToBoolean(metric);
        } catch (const RuntimeError& e) {
            if (e.number() != ErrorNumber::TypeMismatch)
                throw;
            choices.unreadableMetric = metric;
        }
        choices.language =
            store.get(kApplication, kSection, kLanguage, QStringLiteral("English")).toStdString();
    } catch (const RuntimeError& e) {
        if (e.number() != ErrorNumber::StoreFailure)
            throw;
        choices = StoredChoices{};
        choices.storeFailure = QString::fromStdString(e.description());
    }
    return choices;
}

void writeStartupChoices(SettingsStore& store, bool metricUnits, const std::string& language) {
    store.saveAll(kApplication, kSection,
                  {{kMetric, booleanToText(metricUnits)},
                   {kLanguage, QString::fromStdString(language)}});
}

} // namespace zorvane
