#include "startup.hpp"

#include "boolean_text.hpp"
#include "store.hpp"

#include "app/frmmain.hpp"
#include "app/services.hpp"
#include "model/errors.hpp"
#include "model/lens.hpp"

namespace zorvane {

namespace {
const QString kApplication = QStringLiteral("Pelquin");
const QString kSection = QStringLiteral("STARTUP");
const QString kMetric = QStringLiteral("Metric");
const QString kLanguage = QStringLiteral("Language");
} // namespace

void SaveStartupSettings(LensState& s, Services& services) {
    try {
        services.store->save(kApplication, kSection, kMetric,
                             booleanToText(s.MetricUnits != kFalse));
        services.store->save(kApplication, kSection, kLanguage,
                             QString::fromStdString(s.CurrentLanguage));
    } catch (const RuntimeError& e) {
        services.notifier->warning(
            s.MainForm, QStringLiteral("Your choice is in force, but it could not be saved for "
                                       "the next start:\n\n%1")
                            .arg(QString::fromStdString(e.description())));
    }
}

void LoadStartupSettings(LensState& s, Services& services) {
    try {
        const QString metric =
            services.store->get(kApplication, kSection, kMetric, booleanToText(false));
        bool metricUnits = false;
        try {
            metricUnits = textToBoolean(metric);
        } catch (const RuntimeError& e) {
            if (e.number() != ErrorNumber::TypeMismatch)
                throw;
            services.notifier->warning(
                s.MainForm,
                QStringLiteral("The stored unit setting \"%1\" could not be read. Imperial units "
                               "are used.")
                    .arg(metric));
        }
        s.MetricUnits = metricUnits ? kTrue : kFalse;
        s.CurrentLanguage =
            services.store->get(kApplication, kSection, kLanguage, QStringLiteral("English"))
                .toStdString();
    } catch (const RuntimeError& e) {
        if (e.number() != ErrorNumber::StoreFailure)
            throw;
        s.MetricUnits = kFalse;
        s.CurrentLanguage = "English";
        services.notifier->warning(
            s.MainForm, QStringLiteral("The saved settings could not be read, so imperial units "
                                       "and English are used:\n\n%1")
                            .arg(QString::fromStdString(e.description())));
    }

    FrmMain& form = *s.MainForm;
    if (s.MetricUnits != kFalse) {
        form.MnuImperial->SetChecked(false);
        form.MnuMetric->SetChecked(true);
    } else {
        form.MnuImperial->SetChecked(true);
        form.MnuMetric->SetChecked(false);
    }
}

} // namespace zorvane
