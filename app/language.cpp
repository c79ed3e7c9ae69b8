#include "app/frmmain.hpp"
#include "app/routines.hpp"

#include "i18n/captions.hpp"
#include "model/lens.hpp"

namespace zorvane {

namespace {
QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
} // namespace

void ApplyLanguage(LensState& state) {
    const std::string language = state.CurrentLanguage;
    const std::optional<Language> column = languageOf(language);
    if (!column)
        return;
    FrmMain& form = *state.MainForm;
    for (const CaptionRow& row : kCaptionTable)
        form.captioned(row.control).SetCaption(text(row.text[*column]));
    // What a screen reader speaks for the controls without a caption follows too.
    for (const CaptionRow& row : kSpokenNames)
        form.control(row.control).setAccessibleName(text(row.text[*column]));
    form.languageItem(*column).SetChecked(true);
}

} // namespace zorvane
