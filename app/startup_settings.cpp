#include "app/frmmain.hpp"
#include "app/routines.hpp"
#include "app/seams.hpp"

#include "model/errors.hpp"
#include "model/lens.hpp"
#include "settings/startup_choices.hpp"

namespace zorvane {

namespace {

// A stored value in a message: long enough to recognise, short enough to read.
QString quoted(const QString& value) {
    constexpr qsizetype kMost = 40;
    return value.size() <= kMost ? value : value.left(kMost) + QChar(0x2026);
}

} // namespace

void SaveStartupSettings(LensState& s, Seams& seams) {
    try {
        writeStartupChoices(*seams.store, s.MetricUnits != kFalse, s.CurrentLanguage);
    } catch (const RuntimeError& e) {
        if (e.number() != ErrorNumber::StoreFailure)
            throw;
        seams.notifier->warning(
            s.MainForm, QStringLiteral("Your choice is in force, but it could not be saved for "
                                       "the next start:\n\n%1")
                            .arg(QString::fromStdString(e.description())));
    }
}

void LoadStartupSettings(LensState& s, Seams& seams) {
    const StoredChoices stored = readStartupChoices(*seams.store);
    s.MetricUnits = stored.metricUnits ? kTrue : kFalse;
    s.CurrentLanguage = stored.language;
    if (stored.storeFailure) {
        seams.notifier->warning(
            s.MainForm, QStringLiteral("The saved settings could not be read, so imperial units "
                                       "and English are used:\n\n%1")
                            .arg(*stored.storeFailure));
    } else if (stored.unreadableMetric) {
        seams.notifier->warning(
            s.MainForm,
            QStringLiteral("The stored unit setting \"%1\" could not be read. Imperial units "
                           "are used.")
                .arg(quoted(*stored.unreadableMetric)));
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
