#include "app/frmmain.hpp"
#include "app/routines.hpp"
#include "app/seams.hpp"

#include "i18n/captions.hpp"
#include "model/errors.hpp"
#include "model/lens.hpp"
#include "settings/startup_choices.hpp"

namespace zorvane {

namespace {

QString message(Message which, std::string_view language) {
    const std::string_view text = messageText(which, language);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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
        seams.notifier->warning(s.MainForm, message(Message::ChoiceNotSaved, s.CurrentLanguage)
                                                .arg(QString::fromStdString(e.description())));
    }
}

void LoadStartupSettings(LensState& s, Seams& seams) {
    const StoredChoices stored = readStartupChoices(*seams.store);
    s.MetricUnits = stored.metricUnits ? kTrue : kFalse;
    s.CurrentLanguage = stored.language;
    // Both choices are read before either warning, so it speaks the stored language.
    if (stored.storeFailure) {
        seams.notifier->warning(
            s.MainForm,
            message(Message::UnreadableStore, s.CurrentLanguage).arg(*stored.storeFailure));
    } else if (stored.unreadableMetric) {
        seams.notifier->warning(s.MainForm, message(Message::UnreadableUnits, s.CurrentLanguage)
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
