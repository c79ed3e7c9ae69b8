#pragma once

// Rows of a data-driven test that need what the test process may lack run again, alone, in a
// child process (a copy of this test program given "function:row"):
// - as user nobody when the tests run as root, whom file permissions do not bind;
// - as root of a user namespace of its own with a mount namespace of its own, where the row
//   may mount a small file system that no other process sees.
// The row passes in the parent when it passed in the child.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvane::testing {

class ChildRows {
public:
    // Call from initTestCase(). As root, copies this program where user nobody may run it.
    void prepare(const QObject* test) {
        testClass_ = QString::fromLatin1(test->metaObject()->className());
        if (::geteuid() != 0)
            return;
        const passwd* user = ::getpwnam("nobody");
        if (!user) {
            userSkipReason_ = QStringLiteral("running as root, and there is no user nobody");
            return;
        }
        copy_ = std::make_unique<QTemporaryDir>();
        const QString program =
            copy_->filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        const QString temp = copy_->filePath(QStringLiteral("tmp"));
        if (!QFile::copy(QCoreApplication::applicationFilePath(), program) || !QDir().mkdir(temp) ||
            ::chown(QFile::encodeName(temp).constData(), user->pw_uid, user->pw_gid) != 0 ||
            ::chmod(QFile::encodeName(copy_->path()).constData(), 0755) != 0) {
            userSkipReason_ = QStringLiteral("running as root, and this program could not be "
                                             "copied where user nobody can run it");
            return;
        }
        userPrefix_ = {QStringLiteral("setpriv"),
                       QStringLiteral("--reuid=%1").arg(user->pw_uid),
                       QStringLiteral("--regid=%1").arg(user->pw_gid),
                       QStringLiteral("--clear-groups"),
                       QStringLiteral("--"),
                       program};
        userTemp_ = temp;
        const QString problem = runs(userPrefix_, userTemp_, false);
        if (!problem.isEmpty())
            userSkipReason_ =
                QStringLiteral("running as root, and this program cannot be run as user "
                               "nobody with setpriv: %1")
                    .arg(problem);
    }

    // The current row as user nobody; skips it, with the reason, where that cannot be done.
    void runAsUser() {
        if (!userSkipReason_.isEmpty())
            QSKIP(qPrintable(userSkipReason_));
        runRow(userPrefix_, userTemp_, false);
    }

    // True in the child started by runWithOwnMounts().
    static bool hasOwnMounts() { return qEnvironmentVariableIsSet(kOwnMounts); }

    // The current row with mounts of its own; skips it, with the reason, where the system
    // allows no user namespaces.
    void runWithOwnMounts() {
        const QStringList prefix = {QStringLiteral("unshare"),
                                    QStringLiteral("--user"),
                                    QStringLiteral("--map-root-user"),
                                    QStringLiteral("--mount"),
                                    QStringLiteral("--"),
                                    QCoreApplication::applicationFilePath()};
        if (const QString problem = runs(prefix, {}, true); !problem.isEmpty())
            QSKIP(qPrintable(QStringLiteral("this system gives no user namespace with a mount "
                                            "namespace of its own (unshare: %1)")
                                 .arg(problem)));
        runRow(prefix, {}, true);
    }

private:
    static constexpr const char* kOwnMounts = "ZORVANE_TEST_OWN_MOUNTS";

    static QProcessEnvironment environment(const QString& temp, bool ownMounts) {
        auto environment = QProcessEnvironment::systemEnvironment();
        if (ownMounts)
            environment.insert(QString::fromLatin1(kOwnMounts), QStringLiteral("1"));
        if (!temp.isEmpty()) {
            environment.insert(QStringLiteral("TMPDIR"), temp);
            environment.insert(QStringLiteral("HOME"), temp);
        }
        return environment;
    }

    // Why this program cannot be started that way; empty when it can.
    static QString runs(const QStringList& prefix, const QString& temp, bool ownMounts) {
        QProcess probe;
        probe.setProcessEnvironment(environment(temp, ownMounts));
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(prefix.first(), prefix.mid(1) + QStringList{QStringLiteral("-functions")});
        if (!probe.waitForFinished(30000))
            return probe.errorString();
        if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            return QString::fromLocal8Bit(probe.readAll()).trimmed();
        return {};
    }

    void runRow(const QStringList& prefix, const QString& temp, bool ownMounts) {
        const QString function = QString::fromLatin1(QTest::currentTestFunction());
        const QString row = QString::fromUtf8(QTest::currentDataTag());
        QProcess run;
        run.setProcessEnvironment(environment(temp, ownMounts));
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(prefix.first(), prefix.mid(1) + QStringList{function + u':' + row});
        QVERIFY(run.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(output));
        const QString passed = QStringLiteral("PASS   : %1::%2(%3)").arg(testClass_, function, row);
        QVERIFY2(output.contains(passed), qPrintable(output));
    }

    QString testClass_;
    std::unique_ptr<QTemporaryDir> copy_;
    QStringList userPrefix_;
    QString userTemp_;
    QString userSkipReason_;
};

} // namespace zorvane::testing
