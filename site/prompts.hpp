#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class QPrinter;
class QWidget;

namespace zorvane {

// Where the site planner asks the user something or tells them something: file choosers
// and message boxes on the desktop, a script in the tests.
class Prompts {
public:
    virtual ~Prompts() = default;

    // A file to open or to save to; empty when the user cancelled.
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& suggested) = 0;

    enum class Unsaved { Save, Discard, Cancel };
    virtual Unsaved unsavedChanges(QWidget* parent, const QString& text) = 0;

    // Whether to restore the unsaved edits of a run that ended without saving them.
    virtual bool restoreRecovery(QWidget* parent, const QString& text) = 0;

    // A length the user types; empty when cancelled.
    virtual std::optional<double> length(QWidget* parent, const QString& title,
                                         const QString& label, double value, double min, double max,
                                         int decimals) = 0;

    // A wall's height, in the units shown: from above 0 to `max`, or empty for a wall of
    // full height. Nothing when cancelled; an empty inner value for full height.
    virtual std::optional<std::optional<double>> wallHeight(QWidget* parent, const QString& title,
                                                            const QString& label,
                                                            std::optional<double> value, double max,
                                                            int decimals) = 0;

    // A zone's name, required level (a key of `levels`, each with the name shown) and
    // colour; nothing when cancelled.
    struct ZoneProperties {
        QString name;
        QString level;
        QColor colour;
    };
    virtual std::optional<ZoneProperties>
    zoneProperties(QWidget* parent, const QString& title, const ZoneProperties& value,
                   const QList<QPair<QString, QString>>& levels) = 0;

    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;

    // Lets the user choose the printer and its settings; false when cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

// Qt's dialogs.
Prompts& desktopPrompts();

} // namespace zorvane
