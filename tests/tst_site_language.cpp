// The site planner in its six languages and two unit systems: every text of the window,
// Qt's own dialogs and the engine's drawings in the language chosen, every control named
// for a screen reader in it, every command one key away; the choices remembered in the
// planner's own settings.

#include "support/dialogguard.hpp"
#include "support/siteprompts.hpp"

#include "site/language.hpp"
#include "site/projectfile.hpp"
#include "site/sitesettings.hpp"
#include "site/sitewindow.hpp"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

constexpr const char* kChildLanguage = "ZORVANE_TEST_EXPECTED_LANGUAGE";

void trigger(SiteWindow& window, const QString& name) {
    QAction* action = window.findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

// The letter after '&' in a text, lower case; none when there is none.
QChar mnemonic(const QString& text) {
    static const QRegularExpression amp(QStringLiteral("&([^&])"));
    const auto match = amp.match(text);
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// Texts that share a mnemonic in one place, "F: &File, &Focal length:".
QStringList clashes(const QStringList& texts) {
    QHash<QChar, QStringList> byLetter;
    for (const QString& text : texts) {
        if (const QChar letter = mnemonic(text); !letter.isNull())
            byLetter[letter].append(text);
    }
    QStringList result;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.value().size() > 1)
            result.append(QString(it.key()) + QStringLiteral(": ") +
                          it.value().join(QStringLiteral(", ")));
    }
    return result;
}

// The controls a user works with: fields, lists, the plan and the schedule.
QList<QWidget*> controls(QWidget& window) {
    QList<QWidget*> result;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&window))
            continue;
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())) ||
            qobject_cast<QAbstractItemView*>(w) || qobject_cast<QGraphicsView*>(w))
            result.append(w);
    }
    return result;
}

// What a screen reader says a control is. A list box is told by its label (on Linux, its
// own name is the item chosen), the others by their names.
QString spokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return {};
    if (qobject_cast<QComboBox*>(widget)) {
        const auto labels = accessible->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return accessible->text(QAccessible::Name);
}

} // namespace

class TestSiteLanguage : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path(const QString& name) const { return dir_.filePath(name); }

    QString siteWithACamera() {
        Project project;
        SiteCamera c;
        c.name = QStringLiteral("Gate");
        c.position = {4, 4};
        c.heightM = 3;
        project.cameras = {c};
        const QString file = path(QStringLiteral("site.zsite"));
        if (!ProjectFile::write(file, project).isEmpty())
            qFatal("the site could not be written");
        return file;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        if (qEnvironmentVariableIsSet(kChildLanguage))
            return;
        installLanguage(QStringLiteral("en"));
    }

    void everyTextInTheLanguageChosen_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");     // the File menu
        QTest::addColumn<QString>("cancel");   // Qt's own Cancel button
        QTest::addColumn<QString>("tilt");     // the panel's field, for a screen reader
        QTest::addColumn<QString>("schedule"); // the schedule's column
        QTest::addColumn<QString>("sideView"); // the engine's drawing, in words of ours
        QTest::newRow("English") << u"en"_qs << u"&File"_qs << u"Cancel"_qs
                                 << u"Tilt, degrees below the horizontal"_qs << u"Far edge"_qs
                                 << u"Side view: mounted at"_qs;
        QTest::newRow("French") << u"fr"_qs << u"&Fichier"_qs << u"Annuler"_qs
                                << u"Inclinaison, en degrés sous l'horizontale"_qs
                                << u"Limite éloignée"_qs << u"Vue de profil : montée à"_qs;
        QTest::newRow("Spanish") << u"es"_qs << u"&Archivo"_qs << u"Cancelar"_qs
                                 << u"Inclinación, en grados bajo la horizontal"_qs
                                 << u"Borde lejano"_qs << u"Vista lateral: montada a"_qs;
        QTest::newRow("Italian") << u"it"_qs << u"&File"_qs << u"Annulla"_qs
                                 << u"Inclinazione, in gradi sotto l'orizzontale"_qs
                                 << u"Limite lontano"_qs << u"Vista laterale: installata a"_qs;
        QTest::newRow("German") << u"de"_qs << u"&Datei"_qs << u"Abbrechen"_qs
                                << u"Neigung in Grad unter der Waagerechten"_qs << u"Ferner Rand"_qs
                                << u"Seitenansicht: montiert in"_qs;
        QTest::newRow("Portuguese") << u"pt"_qs << u"&Arquivo"_qs << u"Cancelar"_qs
                                    << u"Inclinação, em graus abaixo da horizontal"_qs
                                    << u"Limite distante"_qs << u"Vista lateral: instalada a"_qs;
    }
    void everyTextInTheLanguageChosen() {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(QString, cancel);
        QFETCH(QString, tilt);
        QFETCH(QString, schedule);
        QFETCH(QString, sideView);
        const QString settingsFile = path(QStringLiteral("language.ini"));
        SiteSettings settings(settingsFile);
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        window.show();
        DialogGuard guard;
        const auto english = qScopeGuard([] { installLanguage(QStringLiteral("en")); });
        prompts.fileNames = {siteWithACamera()};
        trigger(window, QStringLiteral("openAction"));
        window.findChild<QTableView*>(QStringLiteral("scheduleTable"))->selectRow(0);
        // The English names, to see that another language changes each of them.
        QStringList englishNames;
        for (QWidget* control : controls(window))
            englishNames.append(spokenName(control));

        trigger(window, QStringLiteral("languageAction_") + code);
        QCOMPARE(window.findChild<QMenu*>(QStringLiteral("fileMenu"))->title(), file);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QCOMPARE(window.findChild<QDoubleSpinBox*>(QStringLiteral("tiltSpin"))->accessibleName(),
                 tilt);
        const QAbstractItemModel* m =
            window.findChild<QTableView*>(QStringLiteral("scheduleTable"))->model();
        QStringList headers;
        for (int c = 0; c < m->columnCount(); ++c)
            headers.append(m->headerData(c, Qt::Horizontal).toString());
        QVERIFY2(headers.contains(schedule), qPrintable(headers.join(QStringLiteral(" | "))));
        // The side view tells a screen reader what it shows, in words of this language.
        const QWidget* side = window.findChild<QWidget*>(QStringLiteral("sideView"));
        QVERIFY2(side->accessibleDescription().startsWith(sideView),
                 qPrintable(side->accessibleDescription()));

        // Every control has a name for a screen reader, in this language.
        const QList<QWidget*> named = controls(window);
        QCOMPARE(named.size(), englishNames.size());
        for (qsizetype i = 0; i < named.size(); ++i) {
            const QString name = spokenName(named[i]);
            QVERIFY2(!name.isEmpty(), qPrintable(named[i]->objectName()));
            // Words some languages share with English.
            static const QStringList same = {u"X"_qs, u"Y"_qs, u"Sensor:"_qs};
            if (code != u"en" && !same.contains(englishNames[i]))
                QVERIFY2(name != englishNames[i],
                         qPrintable(named[i]->objectName() + QStringLiteral(": ") + name));
        }

        // Every command one key away: no letter twice in a menu, nor in the menu bar with
        // the panel's fields.
        QStringList barAndPanel;
        for (QAction* menu : window.menuBar()->actions())
            barAndPanel.append(menu->text());
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy())
                barAndPanel.append(label->text());
        }
        QCOMPARE(clashes(barAndPanel), QStringList());
        for (QMenu* menu : window.findChildren<QMenu*>()) {
            QStringList items;
            for (QAction* action : menu->actions())
                items.append(action->text());
            QVERIFY2(clashes(items).isEmpty(),
                     qPrintable(menu->title() + QStringLiteral(": ") +
                                clashes(items).join(QStringLiteral("; "))));
        }

        // Remembered for the next start, in the planner's own settings file.
        QCOMPARE(SiteSettings(settingsFile).language(), code);
        trigger(window, QStringLiteral("languageAction_system"));
        QCOMPARE(SiteSettings(settingsFile).language(), QString());
    }

    // With no choice made, the system's language.
    void followsTheSystem() {
        if (qEnvironmentVariableIsSet(kChildLanguage)) {
            const QString expected = qEnvironmentVariable(kChildLanguage);
            QCOMPARE(resolvedLanguage(QString()), expected);
            installLanguage(resolvedLanguage(QString()));
            SiteSettings settings(path(QStringLiteral("child.ini")));
            ScriptedPrompts prompts;
            SiteWindow window(settings, prompts);
            QCOMPARE(window.findChild<QMenu*>(QStringLiteral("editMenu"))->title(),
                     expected == u"it" ? u"&Modifica"_qs : u"&Edit"_qs);
            return;
        }
        const struct {
            const char* locale;
            const char* language;
        } systems[] = {{"it_IT.UTF-8", "it"}, {"nl_NL.UTF-8", "en"}};
        for (const auto& system : systems) {
            QProcess child;
            auto environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(system.locale));
            environment.insert(QStringLiteral("LANG"), QString::fromLatin1(system.locale));
            environment.remove(QStringLiteral("LANGUAGE"));
            environment.insert(QString::fromLatin1(kChildLanguage),
                               QString::fromLatin1(system.language));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {u"followsTheSystem"_qs});
            QVERIFY(child.waitForFinished(60000));
            const QByteArray output = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     output.constData());
        }
    }

    void unitsChosen() {
        const QString settingsFile = path(QStringLiteral("units.ini"));
        SiteSettings settings(settingsFile);
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        DialogGuard guard;
        const QString site = siteWithACamera();
        prompts.fileNames = {site};
        trigger(window, QStringLiteral("openAction"));
        auto* table = window.findChild<QTableView*>(QStringLiteral("scheduleTable"));
        table->selectRow(0);
        const auto cell = [table](const QString& header) {
            const QAbstractItemModel* m = table->model();
            for (int c = 0; c < m->columnCount(); ++c) {
                if (m->headerData(c, Qt::Horizontal).toString() == header)
                    return m->index(0, c).data().toString();
            }
            return QStringLiteral("(no column %1)").arg(header);
        };
        QCOMPARE(cell(u"Height (m)"_qs), QLocale().toString(3.0, 'f', 2) + QStringLiteral(" m"));

        trigger(window, QStringLiteral("imperialAction"));
        // 3 m is 9.84 ft, at 0.3048 m to the foot.
        QCOMPARE(cell(u"Height (ft)"_qs), QLocale().toString(9.84, 'f', 2) + QStringLiteral(" ft"));
        auto* height = window.findChild<QDoubleSpinBox*>(QStringLiteral("heightSpin"));
        QCOMPARE(height->suffix(), QStringLiteral(" ft"));
        QVERIFY(qAbs(height->value() - 9.84) < 0.005);
        QCOMPARE(SiteSettings(settingsFile).units(), site::Units::Imperial);
        // The site's own units are an edit of the site, undone like any other.
        QVERIFY(window.isWindowModified());
        trigger(window, QStringLiteral("undoAction"));
        QCOMPARE(cell(u"Height (m)"_qs), QLocale().toString(3.0, 'f', 2) + QStringLiteral(" m"));
        trigger(window, QStringLiteral("redoAction"));
        trigger(window, QStringLiteral("saveAction"));
        QVERIFY(ProjectFile::read(site).project->units == site::Units::Imperial);

        // A new site starts in the units last chosen.
        trigger(window, QStringLiteral("newAction"));
        QVERIFY(window.findChild<QAction*>(QStringLiteral("imperialAction"))->isChecked());
    }
};

QTEST_MAIN(TestSiteLanguage)
#include "tst_site_language.moc"
