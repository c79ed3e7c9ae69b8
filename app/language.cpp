#include "app/frmmain.hpp"
#include "app/routines.hpp"

#include "i18n/captions.hpp"
#include "model/lens.hpp"

namespace zorvane {

void ApplyLanguage(LensState& state) {
    const std::string language = state.CurrentLanguage;
    FrmMain& form = *state.MainForm;
    for (std::size_t column = 0; column < kLanguageCount; ++column) {
        if (language != kLanguageKeys[column])
            continue;
        for (const CaptionRow& row : kCaptionTable) {
            const std::string_view text = row.text[column];
            form.captioned(row.control)
                .SetCaption(QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
        form.languageItem(column).SetChecked(true);
        return;
    }
}

} // namespace zorvane
