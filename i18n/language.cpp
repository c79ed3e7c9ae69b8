#include "language.hpp"

#include "captions.hpp"

#include "app/frmmain.hpp"
#include "model/errors.hpp"
#include "model/lens.hpp"

#include <QAction>

namespace zorvane {

namespace {

void writeCaption(FrmMain& form, std::string_view control, const QString& caption) {
    const QString name = QString::fromUtf8(control.data(), qsizetype(control.size()));
    if (auto* action = form.findChild<QAction*>(name)) {
        action->setText(caption);
        return;
    }
    // The control classes carry no meta-object of their own: tell them apart by type.
    QWidget* widget = form.findChild<QWidget*>(name);
    if (auto* frame = dynamic_cast<Frame*>(widget)) {
        frame->SetCaption(caption);
    } else if (auto* option = dynamic_cast<OptionButton*>(widget)) {
        option->SetCaption(caption);
    } else if (auto* button = dynamic_cast<CommandButton*>(widget)) {
        button->SetCaption(caption);
    } else if (auto* label = dynamic_cast<Label*>(widget)) {
        label->SetCaption(caption);
    } else {
        throw RuntimeError(ErrorNumber::ToolkitFailure, "No control named " + std::string(control));
    }
}

} // namespace

void ApplyLanguage(LensState& state) {
    const std::string language = state.CurrentLanguage;
    FrmMain& form = *state.MainForm;
    MenuItem* const items[kLanguageCount]{form.MnuEnglish,  form.MnuFrancais, form.MnuEspanol,
                                          form.MnuItaliano, form.MnuDeutsch,  form.MnuPortuguese};
    for (std::size_t column = 0; column < kLanguageCount; ++column) {
        if (language != kLanguageKeys[column])
            continue;
        for (const CaptionRow& row : kCaptionTable) {
            const std::string_view text = row.text[column];
            writeCaption(form, row.control, QString::fromUtf8(text.data(), qsizetype(text.size())));
        }
        items[column]->SetChecked(true);
        return;
    }
}

} // namespace zorvane
