// The site planner's Help menu: Contents (F1) and Index start the help viewer on the help
// file beside the program, the one the lens planner opens, at the site planner's own topic
// or at the index, in the language of the window; and that topic is what the viewer shows.

#include "support/helpviewer.hpp"
#include "support/sitewindow.hpp"

#include "site/language.hpp"
#include "viewer/helpbrowser.hpp"
#include "viewer/helpwindow.hpp"

#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// The help file in the folder of the program running, as the installed programs find it.
QString helpFileBesideTheProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Help.chm");
}

} // namespace

class TestSiteHelp : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        installLanguage(QStringLiteral("en"));
    }
    void cleanup() { installLanguage(QStringLiteral("en")); }

    void contentsAndIndexInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const char* code : {"en", "fr", "es", "it", "de", "pt"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void contentsAndIndexInTheWindowsLanguage() {
        QFETCH(QString, code);
        SiteWindowFixture site(dir_.path());
        const QString file = helpFileBesideTheProgram();
        const QString topic = file + QStringLiteral("::/topics/site_planner.htm");

        // Both in the Help menu, in English first.
        site.trigger("languageAction_en");
        const QList<QAction*> menu =
            site.window->findChild<QMenu*>(QStringLiteral("helpMenu"))->actions();
        QVERIFY(menu.contains(site.action("helpContentsAction")));
        QVERIFY(menu.contains(site.action("helpIndexAction")));
        site.trigger("helpContentsAction");
        site.trigger("helpIndexAction");
        // Then in the language chosen since.
        site.trigger(qPrintable(QStringLiteral("languageAction_") + code));
        site.trigger("helpContentsAction");
        site.trigger("helpIndexAction");

        QCOMPARE(site.help.calls.size(), std::size_t(4));
        const struct {
            QString path;
            int command;
            QString language;
        } expected[] = {{topic, 1, QStringLiteral("en")},
                        {file, 2, QStringLiteral("en")},
                        {topic, 1, code},
                        {file, 2, code}};
        for (std::size_t i = 0; i < 4; ++i) {
            QCOMPARE(site.help.calls[i].path, expected[i].path);
            QCOMPARE(site.help.calls[i].command, expected[i].command);
            QCOMPARE(site.help.calls[i].language, expected[i].language);
        }
    }

    // F1 anywhere in the window, here on the plan and on the schedule.
    void f1OpensTheContents() {
        SiteWindowFixture site(dir_.path());
        QTest::keyClick(site.view(), Qt::Key_F1);
        QTest::keyClick(site.table(), Qt::Key_F1);
        QCOMPARE(site.help.calls.size(), std::size_t(2));
        for (const HelpCall& call : site.help.calls) {
            QCOMPARE(call.path, helpFileBesideTheProgram() + "::/topics/site_planner.htm");
            QCOMPARE(call.command, 1);
        }
    }

    // What the viewer makes of the site planner's calls on the project's help file, as
    // zorvane-help reads its command line: the site planner's first topic under Contents,
    // in the language asked where the help has it, else in English; the index under Index.
    void theViewerShowsTheSitePlannersTopic_data() {
        QTest::addColumn<QString>("code");
        for (const char* code : {"en", "fr", "de"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void theViewerShowsTheSitePlannersTopic() {
        QFETCH(QString, code);
        SiteWindowFixture site(dir_.path());
        site.trigger(qPrintable(QStringLiteral("languageAction_") + code));
        site.trigger("helpContentsAction");
        site.trigger("helpIndexAction");
        QCOMPARE(site.help.calls.size(), std::size_t(2));
        installLanguage(QStringLiteral("en"));

        const auto viewerFor = [](const HelpCall& call) {
            const help::ViewerRequest request =
                help::viewerRequest({QStringLiteral("zorvane-help"), call.path,
                                     QString::number(call.command), call.language},
                                    QLocale::c());
            help::setLanguage(request.language);
            auto viewer = std::make_unique<HelpViewer>(request.file, request.tab);
            if (!request.topic.isEmpty() && !viewer->window().openTopic(request.topic))
                viewer.reset();
            return viewer;
        };
        const auto english = qScopeGuard([] { help::setLanguage(help::Language::English); });

        std::unique_ptr<HelpViewer> viewer = viewerFor(site.help.calls[0]);
        QVERIFY2(viewer, "the help file has no such topic");
        QVERIFY(viewer->show());
        QCOMPARE(viewer->tabs()->currentIndex(), 0);
        const help::HelpFile file = loadHelp(projectHelpFile());
        const QString translated = QStringLiteral("/%1/topics/site_planner.htm").arg(code);
        const QString page = code != u"en" && file.archive->contains(translated)
                                 ? translated
                                 : QStringLiteral("/topics/site_planner.htm");
        QCOMPARE(viewer->page()->currentPage(), page);
        if (page == u"/topics/site_planner.htm")
            QCOMPARE(viewer->page()->documentTitle(), QStringLiteral("The site planner"));

        viewer = viewerFor(site.help.calls[1]);
        QVERIFY(viewer);
        QVERIFY(viewer->show());
        QCOMPARE(viewer->tabs()->currentIndex(), 1);
    }
};

QTEST_MAIN(TestSiteHelp)
#include "tst_site_help.moc"
