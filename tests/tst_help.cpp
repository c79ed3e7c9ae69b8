// Help, Contents and Help, Index: the path of the help file and how the viewer is started.

#include "support/planner.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// A stand-in viewer: writes the arguments it was given to a file args-<pid>.txt beside itself, then
// waits until release exists (or its folder is gone), so a caller that waited for it would
// hang for the ten seconds it waits at most.
QString writeRecordingViewer(const QString& folder) {
    const QString script = folder + "/viewer.sh";
    QFile f(script);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n"
            "here=$(dirname \"$0\")\n"
            "printf '%s\\n%s\\n%s\\n' \"$1\" \"$2\" \"$3\" > \"$here/args.tmp$$\"\n"
            "mv \"$here/args.tmp$$\" \"$here/args-$$.txt\"\n"
            "i=0; while [ -d \"$here\" ] && [ ! -e \"$here/release\" ] && [ $i -lt 100 ]; do\n"
            "    sleep 0.1; i=$((i+1))\n"
            "done\n"
            "touch \"$here/done-$$\" 2>/dev/null\n");
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return script;
}

// The arguments of each viewer started so far, once `count` of them have written theirs.
QList<QStringList> waitForViewers(const QString& folder, int count) {
    QDir dir(folder);
    QDeadlineTimer deadline(10000);
    while (dir.entryList({"args-*.txt"}, QDir::Files).size() < count && !deadline.hasExpired())
        QThread::msleep(20);
    QList<QStringList> calls;
    for (const QString& name : dir.entryList({"args-*.txt"}, QDir::Files)) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        calls << QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    return calls;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void helpFilePath_data() {
        QTest::addColumn<int>("selector");
        QTest::addColumn<bool>("givesPath");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("2") << 2 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("32767") << 32767 << false;
        QTest::newRow("-32768") << -32768 << false;
    }
    void helpFilePath() {
        QFETCH(int, selector);
        QFETCH(bool, givesPath);
        const QString expected =
            givesPath ? QCoreApplication::applicationDirPath() + "/Help.chm" : QString();
        QCOMPARE(HelpFilePath(std::int16_t(selector)), expected);
    }

    void pathIsJoinedAsItStands() {
        QCOMPARE(helpFilePathIn("/"), QString("//Help.chm"));
        const QString folder = QString::fromUtf8("/opt/Hilfe Ünïcødé Помощь 帮助");
        QCOMPARE(helpFilePathIn(folder), folder + "/Help.chm");
    }

    void contentsThenIndexMakeTwoCallsOnOnePath() {
        Planner planner;
        planner.form().MnuContents->action()->trigger();
        planner.form().MnuIndex->action()->trigger();
        QCOMPARE(planner.help.calls.size(), std::size_t(2));
        QCOMPARE(planner.help.calls[0].command, 1);
        QCOMPARE(planner.help.calls[1].command, 2);
        QCOMPARE(planner.help.calls[0].path, HelpFilePath(1));
        QCOMPARE(planner.help.calls[1].path, HelpFilePath(1));
    }

    // The viewer is told the caption language the planner shows at that moment.
    void viewerGetsTheCurrentLanguage() {
        Planner planner;
        FrmMain& f = planner.form();
        f.MnuContents->action()->trigger();
        f.MnuFrancais->action()->trigger();
        f.MnuIndex->action()->trigger();
        f.MnuDeutsch->action()->trigger();
        f.MnuContents->action()->trigger();
        QCOMPARE(planner.help.calls.size(), std::size_t(3));
        QCOMPARE(planner.help.calls[0].language, QString("English"));
        QCOMPARE(planner.help.calls[1].language, QString("Francais"));
        QCOMPARE(planner.help.calls[1].command, 2);
        QCOMPARE(planner.help.calls[2].language, QString("Deutsch"));
    }

    // The viewer gets the path intact, whatever letters and blanks its folder has, and
    // the planner does not wait for it.
    void viewerGetsThePathIntactAndRunsOnItsOwn() {
        QTemporaryDir dir;
        const QString folder = dir.path() + QString::fromUtf8("/Hilfe Ünïcødé Помощь");
        QVERIFY(QDir().mkpath(folder));
        DetachedHelpLauncher launcher(writeRecordingViewer(folder));
        const QString path = helpFilePathIn(folder);

        launcher.open(path, kHelpDisplayIndex, "Portuguese");
        const QList<QStringList> calls = waitForViewers(folder, 1);
        QCOMPARE(calls, QList<QStringList>({{path, "2", "Portuguese"}}));
        QVERIFY2(QDir(folder).entryList({"done-*"}).isEmpty(), "the planner waited for the viewer");
        QFile(folder + "/release").open(QIODevice::WriteOnly);
    }

    // No help file, or no viewer at all: the planner shows nothing and is as it was.
    void missingFileOrViewerChangesNothing_data() {
        QTest::addColumn<bool>("viewerPresent");
        QTest::newRow("help file missing") << true;
        QTest::newRow("viewer missing") << false;
    }
    void missingFileOrViewerChangesNothing() {
        QFETCH(bool, viewerPresent);
        QTemporaryDir dir;
        DetachedHelpLauncher launcher(viewerPresent ? writeRecordingViewer(dir.path())
                                                    : dir.path() + "/no-such-viewer");
        Planner planner({.help = &launcher});
        FrmMain& f = planner.form();
        const QStringList before = resultTexts(f);
        const int zoom = f.HsbZoom->Value();

        f.MnuContents->action()->trigger();
        f.MnuIndex->action()->trigger();
        if (viewerPresent)
            QCOMPARE(waitForViewers(dir.path(), 2).size(), 2);
        QFile(dir.path() + "/release").open(QIODevice::WriteOnly);

        QCOMPARE(resultTexts(f), before);
        QCOMPARE(f.HsbZoom->Value(), zoom);
        QVERIFY(f.isEnabled());
        QVERIFY(planner.warnings.warnings.isEmpty());
        QVERIFY(planner.fatalErrors.empty());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
