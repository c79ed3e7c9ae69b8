#include "prompts.hpp"

#include "sitecamera.hpp"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace zorvane {

namespace {

class DesktopPrompts : public Prompts {
    Q_DECLARE_TR_FUNCTIONS(DesktopPrompts)

public:
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, {}, filter);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                         const QString& suggested) override {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    }
    Unsaved unsavedChanges(QWidget* parent, const QString& text) override {
        const auto answer = QMessageBox::warning(
            parent, QString(), text, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
            QMessageBox::Save);
        return answer == QMessageBox::Save      ? Unsaved::Save
               : answer == QMessageBox::Discard ? Unsaved::Discard
                                                : Unsaved::Cancel;
    }
    bool restoreRecovery(QWidget* parent, const QString& text) override {
        return QMessageBox::question(parent, QString(), text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
    std::optional<double> length(QWidget* parent, const QString& title, const QString& label,
                                 double value, double min, double max, int decimals) override {
        bool ok = false;
        const double answer =
            QInputDialog::getDouble(parent, title, label, value, min, max, decimals, &ok);
        if (!ok)
            return std::nullopt;
        return answer;
    }
    std::optional<std::optional<double>> wallHeight(QWidget* parent, const QString& title,
                                                    const QString& label,
                                                    std::optional<double> value, double max,
                                                    int decimals) override {
        const QLocale locale;
        QString text = value ? locale.toString(*value, 'f', decimals) : QString();
        for (;;) {
            bool ok = false;
            text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
            if (!ok)
                return std::nullopt;
            if (text.trimmed().isEmpty())
                return std::optional<double>();
            const double height = locale.toDouble(text.trimmed(), &ok);
            if (ok && height > 0 && height <= max)
                return std::optional<double>(height);
            QMessageBox::warning(parent, title,
                                 tr("Type a height above 0 and at most %L1, or nothing for a "
                                    "wall of full height.")
                                     .arg(max));
        }
    }
    std::optional<ZoneProperties>
    zoneProperties(QWidget* parent, const QString& title, const ZoneProperties& value,
                   const QList<QPair<QString, QString>>& levels) override {
        QDialog dialog(parent);
        dialog.setWindowTitle(title);
        auto* form = new QFormLayout(&dialog);
        auto* name = new QLineEdit(value.name, &dialog);
        name->setMaxLength(limits::kMaxNameLength);
        name->setAccessibleName(tr("Name"));
        form->addRow(tr("&Name:"), name);
        auto* level = new QComboBox(&dialog);
        level->setAccessibleName(tr("Required level"));
        for (const auto& [key, shown] : levels) {
            level->addItem(shown, key);
            if (key == value.level)
                level->setCurrentIndex(level->count() - 1);
        }
        form->addRow(tr("Required &level:"), level);
        QColor colour = value.colour;
        auto* colourButton = new QPushButton(&dialog);
        colourButton->setAccessibleName(tr("Colour"));
        const auto showColour = [colourButton, &colour] {
            colourButton->setText(colour.name());
            QPalette palette = colourButton->palette();
            palette.setColor(QPalette::Button, colour);
            colourButton->setPalette(palette);
        };
        showColour();
        QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
            const QColor chosen = QColorDialog::getColor(colour, &dialog, tr("Zone Colour"));
            if (chosen.isValid()) {
                colour = chosen;
                showColour();
            }
        });
        form->addRow(tr("&Colour:"), colourButton);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        form->addRow(buttons);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        QObject::connect(name, &QLineEdit::textChanged, &dialog, [buttons](const QString& text) {
            buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
        });
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return ZoneProperties{name->text().trimmed(), level->currentData().toString(), colour};
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::warning(parent, title, text);
    }
    void information(QWidget* parent, const QString& title, const QString& text) override {
        QMessageBox::about(parent, title, text);
    }
    bool choosePrinter(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

Prompts& desktopPrompts() {
    static DesktopPrompts prompts;
    return prompts;
}

} // namespace zorvane
