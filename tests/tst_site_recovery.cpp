// Unsaved changes and what keeps them: closing asks first, a copy written in the
// background outlives a killed run and is offered at the next start, and recent files are
// one menu choice away.

#include "support/dialogguard.hpp"
#include "support/siteprompts.hpp"

#include "site/projectfile.hpp"
#include "site/sitesettings.hpp"
#include "site/sitewindow.hpp"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMenu>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

constexpr const char* kChild = "ZORVANE_TEST_RECOVERY_CHILD";

QStringList names(SiteWindow& window) {
    const QAbstractItemModel* m =
        window.findChild<QTableView*>(QStringLiteral("scheduleTable"))->model();
    QStringList result;
    for (int r = 0; r < m->rowCount(); ++r)
        result.append(m->index(r, 0).data().toString());
    return result;
}

void trigger(SiteWindow& window, const QString& name) {
    QAction* action = window.findChild<QAction*>(name);
    QVERIFY2(action, qPrintable(name));
    action->trigger();
}

// A camera in the middle of the plan: Add Camera, then Enter.
void addCamera(SiteWindow& window) {
    trigger(window, QStringLiteral("addCameraAction"));
    QTest::keyClick(window.findChild<QWidget*>(QStringLiteral("planView")), Qt::Key_Return);
}

QByteArray read(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

SiteCamera camera(const QString& name, QPointF at) {
    SiteCamera c;
    c.name = name;
    c.position = at;
    return c;
}

} // namespace

class TestSiteRecovery : public QObject {
    Q_OBJECT

private:
    // Where the run keeps its data and settings: the same for a child process.
    QString root_;
    QString path(const QString& name) const { return root_ + u'/' + name; }
    QString recoveryFolder() const { return path(QStringLiteral("data/zorvane-site/recovery")); }
    QStringList recoveryCopies() const {
        return QDir(recoveryFolder()).entryList({QStringLiteral("*.zsite")}, QDir::Files);
    }

    // A site of one camera, a wall and a zone, saved.
    static Project sampleSite() {
        Project project;
        project.cameras = {camera(QStringLiteral("Gate"), {5, 5})};
        project.walls = {{{{2, 9}, {8, 9}}, 1.1}};
        project.zones = {{QStringLiteral("Door"),
                          QStringLiteral("detect"),
                          QColor(0x1f, 0x77, 0xb4),
                          {{4, 2}, {6, 2}, {5, 4}}}};
        return project;
    }
    QString savedSite(const QString& name) {
        const Project project = sampleSite();
        const QString file = path(name);
        if (!ProjectFile::write(file, project).isEmpty())
            qFatal("the site could not be written");
        return file;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsSet(kChild)) {
            root_ = qEnvironmentVariable(kChild);
            return;
        }
        static QTemporaryDir dir;
        QVERIFY(dir.isValid());
        root_ = dir.path();
        qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    }

    void cleanup() {
        if (!qEnvironmentVariableIsSet(kChild))
            QDir(recoveryFolder()).removeRecursively();
    }

    void copyOutlivesAKilledRun() {
        if (qEnvironmentVariableIsSet(kChild)) {
            // The child: edits a saved site, waits for the copy and is killed.
            SiteSettings settings(path(QStringLiteral("child.ini")));
            ScriptedPrompts prompts;
            SiteWindow window(settings, prompts);
            window.show();
            prompts.fileNames = {path(QStringLiteral("before-crash.zsite"))};
            trigger(window, QStringLiteral("openAction"));
            addCamera(window);
            QCOMPARE(names(window), (QStringList{u"Gate"_qs, u"Camera 2"_qs}));
            QTRY_VERIFY_WITH_TIMEOUT(!recoveryCopies().isEmpty(), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(
                !QDir(recoveryFolder()).entryList({QStringLiteral("*.info")}).isEmpty(), 20000);
            ::raise(SIGKILL);
        }
        const QString site = savedSite(QStringLiteral("before-crash.zsite"));
        const QByteArray saved = read(site);
        QProcess child;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChild), root_);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {u"copyOutlivesAKilledRun"_qs});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());
        QCOMPARE(recoveryCopies().size(), 1);
        QCOMPARE(read(site), saved); // the copy is not the site's file

        SiteSettings settings(path(QStringLiteral("settings.ini")));
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        DialogGuard guard;
        prompts.recoveryAnswers = {true};
        QVERIFY(window.offerRecovery());
        QCOMPARE(prompts.questions.size(), 1);
        QVERIFY2(prompts.questions.first().contains(u"“before-crash.zsite”"_qs),
                 qPrintable(prompts.questions.first()));
        QCOMPARE(names(window), (QStringList{u"Gate"_qs, u"Camera 2"_qs}));
        QCOMPARE(window.document().project().walls, sampleSite().walls);
        QCOMPARE(window.document().project().zones, sampleSite().zones);
        QCOMPARE(window.document().coverage().zoneCount(), std::size_t(1));
        QVERIFY(window.isWindowModified());
        QVERIFY(window.windowTitle().startsWith(u"before-crash.zsite"_qs));
        QVERIFY(recoveryCopies().isEmpty());

        // Offered once: the next start has nothing to offer.
        QVERIFY(!window.offerRecovery());
        // Saved, the site holds the restored camera.
        trigger(window, QStringLiteral("saveAction"));
        QVERIFY(read(site).contains("\"Camera 2\""));
    }

    void copyOfARunningWindowIsNotOffered() {
        SiteSettings settings(path(QStringLiteral("settings.ini")));
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        DialogGuard guard;
        addCamera(window);
        QTRY_VERIFY_WITH_TIMEOUT(!recoveryCopies().isEmpty(), 20000);

        SiteWindow second(settings, prompts);
        QVERIFY(!second.offerRecovery());
        QCOMPARE(prompts.questions, QStringList());

        // Undone back to where it started, nothing is left to recover.
        trigger(window, QStringLiteral("undoAction"));
        QTRY_VERIFY_WITH_TIMEOUT(recoveryCopies().isEmpty(), 20000);
    }

    void declinedCopyIsGone() {
        // A copy left behind, as a killed run leaves it, without its lock held.
        QVERIFY(QDir().mkpath(recoveryFolder()));
        QVERIFY(QFile::copy(savedSite(QStringLiteral("left.zsite")),
                            recoveryFolder() + u"/00000000000000ab.zsite"_qs));
        QFile info(recoveryFolder() + u"/00000000000000ab.info"_qs);
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(R"({"path": "", "written": "2025-03-01T10:00:00.000Z"})");
        info.close();
        // And a file that is no copy of the planner's.
        QFile stranger(recoveryFolder() + u"/notes.info"_qs);
        QVERIFY(stranger.open(QIODevice::WriteOnly));
        stranger.close();

        SiteSettings settings(path(QStringLiteral("settings.ini")));
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        DialogGuard guard;
        prompts.recoveryAnswers = {false};
        QVERIFY(!window.offerRecovery());
        QVERIFY2(prompts.questions.value(0).contains(u"“Untitled site”"_qs),
                 qPrintable(prompts.questions.value(0)));
        QCOMPARE(names(window), QStringList());
        QVERIFY(!window.isWindowModified());
        QVERIFY(recoveryCopies().isEmpty());
        QVERIFY(!window.offerRecovery());
        QVERIFY(QFile::exists(stranger.fileName()));
    }

    void closeAsksAboutChanges_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save") << int(Prompts::Unsaved::Save) << true << true;
        QTest::newRow("discard") << int(Prompts::Unsaved::Discard) << true << false;
        QTest::newRow("cancel") << int(Prompts::Unsaved::Cancel) << false << false;
    }
    void closeAsksAboutChanges() {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        const QString site = savedSite(QStringLiteral("close.zsite"));
        const QByteArray before = read(site);
        SiteSettings settings(path(QStringLiteral("settings.ini")));
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        DialogGuard guard;
        window.show();
        prompts.fileNames = {site};
        trigger(window, QStringLiteral("openAction"));
        // Unchanged, it closes without a question.
        QVERIFY(window.close());
        QCOMPARE(prompts.questions.size(), 1); // the file chooser's
        window.show();
        addCamera(window);
        prompts.unsavedAnswers = {Prompts::Unsaved(answer)};
        QCOMPARE(window.close(), closes);
        QCOMPARE(prompts.questions.size(), 2);
        QVERIFY2(prompts.questions.last().contains(u"“close.zsite”"_qs),
                 qPrintable(prompts.questions.last()));
        QCOMPARE(window.isVisible(), !closes);
        QCOMPARE(read(site) != before, saved);
        // Opening another site asks the same, when the changes are still there.
        if (!closes) {
            prompts.unsavedAnswers = {Prompts::Unsaved::Cancel};
            trigger(window, QStringLiteral("newAction"));
            QCOMPARE(names(window).size(), 2);
        }
    }

    // The window comes back as it was closed: its size and which panels were shown.
    void layoutRemembered() {
        const QString settingsFile = path(QStringLiteral("layout.ini"));
        QSize closed;
        {
            SiteSettings settings(settingsFile);
            ScriptedPrompts prompts;
            SiteWindow window(settings, prompts);
            window.resize(900, 640);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.findChild<QDockWidget*>(QStringLiteral("scheduleDock"))
                ->toggleViewAction()
                ->trigger();
            closed = window.size();
            QVERIFY(window.close());
        }
        SiteSettings settings(settingsFile);
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), closed);
        QVERIFY(closed != QSize(1200, 800)); // not the size a new window starts with
        QVERIFY(!window.findChild<QDockWidget*>(QStringLiteral("scheduleDock"))->isVisible());
        QVERIFY(window.findChild<QDockWidget*>(QStringLiteral("propertiesDock"))->isVisible());
    }

    void recentFiles() {
        const QString first = savedSite(QStringLiteral("first.zsite"));
        const QString second = savedSite(QStringLiteral("second.zsite"));
        const QString settingsFile = path(QStringLiteral("recent.ini"));
        {
            SiteSettings settings(settingsFile);
            ScriptedPrompts prompts;
            SiteWindow window(settings, prompts);
            DialogGuard guard;
            prompts.fileNames = {first, second};
            trigger(window, QStringLiteral("openAction"));
            trigger(window, QStringLiteral("openAction"));
        }
        // Remembered for the next run, the latest first.
        SiteSettings settings(settingsFile);
        ScriptedPrompts prompts;
        SiteWindow window(settings, prompts);
        DialogGuard guard;
        auto* menu = window.findChild<QMenu*>(QStringLiteral("recentMenu"));
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&1 second.zsite"));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("&2 first.zsite"));
        menu->actions()[1]->trigger();
        QVERIFY(window.windowTitle().startsWith(u"first.zsite"_qs));
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&1 first.zsite"));

        // One that is gone says so, and leaves the list.
        QVERIFY(QFile::remove(second));
        menu->actions()[1]->trigger();
        QCOMPARE(prompts.takeWarnings().size(), 1);
        QCOMPARE(menu->actions().size(), 1);
        QVERIFY(window.windowTitle().startsWith(u"first.zsite"_qs));
    }
};

QTEST_MAIN(TestSiteRecovery)
#include "tst_site_recovery.moc"
