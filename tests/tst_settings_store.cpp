#include "model/errors.hpp"
#include "settings/boolean_text.hpp"
#include "settings/qsettings_store.hpp"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorvane;

namespace {

const QString kApp = QStringLiteral("Pelquin");
const QString kSection = QStringLiteral("STARTUP");

std::optional<RuntimeError> errorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const RuntimeError& error) {
        return error;
    }
    return std::nullopt;
}

void setMode(const QString& path, mode_t mode) {
    QVERIFY2(::chmod(QFile::encodeName(path).constData(), mode) == 0, qPrintable(path));
}

} // namespace

// Every test gets an empty user configuration folder of its own, and the store finds its
// file there through QSettings' own path logic.
class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void missingEntriesGiveDefaultsAndCreateNothing();
    void oneFilePerApplication();
    void textsRoundTripExactly_data();
    void textsRoundTripExactly();
    void handEditedValuesReadAsTyped_data();
    void handEditedValuesReadAsTyped();
    void saveKeepsEveryOtherEntry();
    void secondStoreReadsWhatTheFirstSaved();

    void textToBoolean_data();
    void textToBoolean();
    void textToBooleanMismatch_data();
    void textToBooleanMismatch();
    void booleanToText();

    void failuresRootCannotBypass_data();
    void failuresRootCannotBypass();
    void permissionFailures_data();
    void permissionFailures();

private:
    QString folder() const { return folder_; }
    void useConfigurationFolder(const QString& folder);
    QString file() const { return QSettingsStore::filePath(kApp); }
    void writeFile(const QByteArray& bytes);
    QByteArray fileBytes() const;
    void reopenFromDisk();
    void expectSaveFailure(QSettingsStore& store, const std::function<void()>& save);

    std::unique_ptr<QTemporaryDir> config_;
    QString folder_; // the user's configuration folder, as QSettings is told

    // Permissions do not bind root: as root, the permission cases run in a copy of this
    // program under an unprivileged user.
    std::unique_ptr<QTemporaryDir> userCopy_;
    QStringList userCommand_; // setpriv's arguments up to the copy of this program
    QString userSkipReason_;
};

void TestSettingsStore::useConfigurationFolder(const QString& folder) {
    folder_ = folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

void TestSettingsStore::writeFile(const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(folder()));
    QFile out(file());
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(bytes), bytes.size());
}

QByteArray TestSettingsStore::fileBytes() const {
    QFile in(file());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// QSettings keeps the files it has parsed for the whole process; a copy at a new place is
// parsed from disk, as the next run of the program would parse it.
void TestSettingsStore::reopenFromDisk() {
    auto fresh = std::make_unique<QTemporaryDir>();
    QVERIFY(fresh->isValid());
    const QString copy = fresh->filePath(QStringLiteral("Pelquin.ini"));
    QVERIFY(QFile::copy(file(), copy));
    config_ = std::move(fresh);
    useConfigurationFolder(config_->path());
    QCOMPARE(file(), copy);
}

void TestSettingsStore::initTestCase() {
    if (::geteuid() != 0)
        return;
    const passwd* user = ::getpwnam("nobody");
    if (!user) {
        userSkipReason_ = QStringLiteral("running as root, and there is no user nobody to run as");
        return;
    }
    userCopy_ = std::make_unique<QTemporaryDir>();
    const QString program = userCopy_->filePath(QStringLiteral("tst_settings_store"));
    const QString temp = userCopy_->filePath(QStringLiteral("tmp"));
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program) || !QDir().mkdir(temp) ||
        ::chown(QFile::encodeName(temp).constData(), user->pw_uid, user->pw_gid) != 0 ||
        ::chmod(QFile::encodeName(userCopy_->path()).constData(), 0755) != 0) {
        userSkipReason_ = QStringLiteral("running as root, and this program could not be copied "
                                         "where user nobody can run it");
        return;
    }
    userCommand_ = {QStringLiteral("--reuid=%1").arg(user->pw_uid),
                    QStringLiteral("--regid=%1").arg(user->pw_gid),
                    QStringLiteral("--clear-groups"), QStringLiteral("--"), program};
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("setpriv"),
                userCommand_ + QStringList{QStringLiteral("-functions")});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        userSkipReason_ = QStringLiteral("running as root, and this program cannot be run as user "
                                         "nobody with setpriv: %1")
                              .arg(probe.error() == QProcess::UnknownError
                                       ? QString::fromLocal8Bit(probe.readAll()).trimmed()
                                       : probe.errorString());
    }
}

void TestSettingsStore::init() {
    config_ = std::make_unique<QTemporaryDir>();
    QVERIFY(config_->isValid());
    useConfigurationFolder(config_->path());
}

void TestSettingsStore::missingEntriesGiveDefaultsAndCreateNothing() {
    QSettingsStore store;
    QCOMPARE(store.get(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("False")),
             QStringLiteral("False"));
    QCOMPARE(store.get(kApp, kSection, QStringLiteral("Language"), QStringLiteral("English")),
             QStringLiteral("English"));
    QVERIFY(QDir(config_->path()).isEmpty());

    writeFile("[OTHER]\nMetric=True\n[STARTUP]\nLanguage=Deutsch\n");
    QCOMPARE(store.get(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("False")),
             QStringLiteral("False"));
    QCOMPARE(store.get(kApp, QStringLiteral("NOWHERE"), QStringLiteral("Language"),
                       QStringLiteral("English")),
             QStringLiteral("English"));
    QCOMPARE(fileBytes(), QByteArray("[OTHER]\nMetric=True\n[STARTUP]\nLanguage=Deutsch\n"));
}

void TestSettingsStore::oneFilePerApplication() {
    QCOMPARE(file(), config_->filePath(QStringLiteral("Pelquin.ini")));
    QSettingsStore store;
    store.save(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("True"));
    QVERIFY(QFileInfo(file()).isFile());
    QCOMPARE(store.get(QStringLiteral("Other"), kSection, QStringLiteral("Metric"),
                       QStringLiteral("False")),
             QStringLiteral("False"));
    QVERIFY(!QFileInfo::exists(QSettingsStore::filePath(QStringLiteral("Other"))));
}

void TestSettingsStore::textsRoundTripExactly_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << QStringLiteral("True");
    QTest::newRow("empty") << QString();
    QTest::newRow("one blank") << QStringLiteral(" ");
    QTest::newRow("leading blanks") << QStringLiteral("  English");
    QTest::newRow("trailing blanks") << QStringLiteral("English  ");
    QTest::newRow("comma and blank") << QStringLiteral("1, 2");
    QTest::newRow("comma") << QStringLiteral("a,b");
    QTest::newRow("in double quotes") << QStringLiteral("\"Deutsch\"");
    QTest::newRow("quote inside") << QStringLiteral("say \"hi\" twice");
    QTest::newRow("single quotes") << QStringLiteral("'x'");
    QTest::newRow("equals and semicolon") << QStringLiteral("a=b;c");
    QTest::newRow("leading semicolon") << QStringLiteral("; not a comment");
    QTest::newRow("leading hash") << QStringLiteral("# not a comment");
    QTest::newRow("section syntax") << QStringLiteral("[STARTUP]");
    QTest::newRow("backslashes") << QStringLiteral("C:\\Temp\\x41");
    QTest::newRow("trailing backslash") << QStringLiteral("end\\");
    QTest::newRow("accents") << QStringLiteral("Français é ü ç");
    QTest::newRow("Latin-1 letters") << QStringLiteral("ÿ ß ñ");
    QTest::newRow("CJK") << QStringLiteral("日本語");
    QTest::newRow("outside the BMP") << QStringLiteral("\U0001F600 camera");
    QTest::newRow("replacement character") << QStringLiteral("\uFFFD");
    QTest::newRow("at sign") << QStringLiteral("@English");
    QTest::newRow("QSettings type syntax") << QStringLiteral("@Rect(1 2 3 4)");
    QTest::newRow("percent") << QStringLiteral("100% %41");
    QTest::newRow("tab and line break") << QStringLiteral("a\tb\nc\r");
    QTest::newRow("control characters") << QStringLiteral("a\x01") + QChar(0) + QChar(u'b');
}

void TestSettingsStore::textsRoundTripExactly() {
    QFETCH(QString, text);
    QSettingsStore().save(kApp, kSection, QStringLiteral("Language"), text);
    QCOMPARE(QSettingsStore().get(kApp, kSection, QStringLiteral("Language"), QStringLiteral("-")),
             text);
    reopenFromDisk();
    QCOMPARE(QSettingsStore().get(kApp, kSection, QStringLiteral("Language"), QStringLiteral("-")),
             text);
}

void TestSettingsStore::handEditedValuesReadAsTyped_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString metric = QStringLiteral("Metric"), language = QStringLiteral("Language");
    QTest::newRow("unquoted comma")
        << QByteArray("[STARTUP]\nMetric=1, 2\n") << metric << QStringLiteral("1, 2");
    QTest::newRow("unquoted comma, no blank")
        << QByteArray("[STARTUP]\nMetric=1,2\n") << metric << QStringLiteral("1,2");
    QTest::newRow("comma and a comment") << QByteArray("[STARTUP]\nMetric=1, 2 ; typed by hand\n")
                                         << metric << QStringLiteral("1, 2");
    QTest::newRow("Latin-1 letter inside") << QByteArray("[STARTUP]\nLanguage=Fran\xE7"
                                                         "ais\n")
                                           << language << QStringLiteral("Français");
    QTest::newRow("Latin-1 letter at the end")
        << QByteArray("[STARTUP]\nLanguage=caf\xE9\n") << language << QStringLiteral("café");
    QTest::newRow("Latin-1 in quotes with a comma")
        << QByteArray("[STARTUP]\nLanguage=\"Fran\xE7"
                      "ais, Suisse\"\n")
        << language << QStringLiteral("Français, Suisse");
    QTest::newRow("UTF-8 letters") << QByteArray("[STARTUP]\nLanguage=Fran\xC3\xA7"
                                                 "ais\n")
                                   << language << QStringLiteral("Français");
    QTest::newRow("quoted blanks")
        << QByteArray("[STARTUP]\nMetric=\" True \"\n") << metric << QStringLiteral(" True ");
    QTest::newRow("unquoted with spaces")
        << QByteArray("[STARTUP]\nLanguage=  Deutsch  Schweiz  \n") << language
        << QStringLiteral("Deutsch  Schweiz");
    QTest::newRow("blanks around the equals sign")
        << QByteArray("[STARTUP]\nMetric = True\n") << metric << QStringLiteral("True");
    QTest::newRow("empty value") << QByteArray("[STARTUP]\nMetric=\n") << metric << QString();
    QTest::newRow("Windows line ends and byte-order mark")
        << QByteArray("\xEF\xBB\xBF[STARTUP]\r\nMetric=1, 2\r\nLanguage=Fran\xE7"
                      "ais\r\n")
        << language << QStringLiteral("Français");
    QTest::newRow("same key twice")
        << QByteArray("[STARTUP]\nMetric=1, 2\nMetric=3, 4\n") << metric << QStringLiteral("3, 4");
    QTest::newRow("QSettings type syntax") << QByteArray("[STARTUP]\nLanguage=@Rect(1 2 3 4)\n")
                                           << language << QStringLiteral("@Rect(1 2 3 4)");
    QTest::newRow("list in another section")
        << QByteArray("[OTHER]\nMetric=1, 2\n[STARTUP]\nLanguage=English\n") << metric
        << QStringLiteral("default");
}

void TestSettingsStore::handEditedValuesReadAsTyped() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    writeFile(contents);
    QCOMPARE(QSettingsStore().get(kApp, kSection, key, QStringLiteral("default")), expected);
    QCOMPARE(fileBytes(), contents);
}

void TestSettingsStore::saveKeepsEveryOtherEntry() {
    writeFile("[OTHER]\nNote=caf\xE9\nList=1,2\n"
              "[STARTUP]\nLanguage=Fran\xE7"
              "ais\nMetric=False\nPadded=\" x \"\n");
    QSettingsStore store;
    store.save(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("True"));
    reopenFromDisk();

    const auto get = [](const QString& section, const QString& key) {
        return QSettingsStore().get(kApp, section, key, QStringLiteral("missing"));
    };
    QCOMPARE(get(kSection, QStringLiteral("Metric")), QStringLiteral("True"));
    QCOMPARE(get(kSection, QStringLiteral("Language")), QStringLiteral("Français"));
    QCOMPARE(get(kSection, QStringLiteral("Padded")), QStringLiteral(" x "));
    QCOMPARE(get(QStringLiteral("OTHER"), QStringLiteral("Note")), QStringLiteral("café"));
    QCOMPARE(get(QStringLiteral("OTHER"), QStringLiteral("List")), QStringLiteral("1,2"));

    store.save(kApp, kSection, QStringLiteral("Language"), QStringLiteral("Deutsch"));
    store.save(kApp, kSection, QStringLiteral("Language"), QStringLiteral("Italiano"));
    reopenFromDisk();
    QCOMPARE(get(kSection, QStringLiteral("Language")), QStringLiteral("Italiano"));
    QCOMPARE(get(kSection, QStringLiteral("Metric")), QStringLiteral("True"));
    QCOMPARE(get(QStringLiteral("OTHER"), QStringLiteral("Note")), QStringLiteral("café"));
}

void TestSettingsStore::secondStoreReadsWhatTheFirstSaved() {
    {
        QSettingsStore first;
        first.save(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("True"));
        first.save(kApp, kSection, QStringLiteral("Language"), QStringLiteral("Portuguese"));
    }
    QSettingsStore second;
    QCOMPARE(second.get(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("False")),
             QStringLiteral("True"));
    QCOMPARE(second.get(kApp, kSection, QStringLiteral("Language"), QStringLiteral("English")),
             QStringLiteral("Portuguese"));
}

void TestSettingsStore::textToBoolean_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("true") << QStringLiteral("true") << true;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << true;
    QTest::newRow("tRuE") << QStringLiteral("tRuE") << true;
    QTest::newRow("False") << QStringLiteral("False") << false;
    QTest::newRow("false") << QStringLiteral("false") << false;
    QTest::newRow("FALSE") << QStringLiteral("FALSE") << false;
    QTest::newRow("word with blanks") << QStringLiteral("  True\t") << true;
    QTest::newRow("-1") << QStringLiteral("-1") << true;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("0") << QStringLiteral("0") << false;
    QTest::newRow("2.5") << QStringLiteral("2.5") << true;
    QTest::newRow("0 with blanks") << QStringLiteral(" 0 ") << false;
    QTest::newRow("-0") << QStringLiteral("-0") << false;
    QTest::newRow("0.0") << QStringLiteral("0.0") << false;
    QTest::newRow("0.001") << QStringLiteral("0.001") << true;
    QTest::newRow("exponent") << QStringLiteral("1e3") << true;
}

void TestSettingsStore::textToBoolean() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(zorvane::textToBoolean(text), expected);
}

void TestSettingsStore::textToBooleanMismatch_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("Yes") << QStringLiteral("Yes");
    QTest::newRow("No") << QStringLiteral("No");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    QTest::newRow("hand-typed list") << QStringLiteral("1, 2");
    QTest::newRow("group separator") << QStringLiteral("1,000");
    QTest::newRow("decimal comma") << QStringLiteral("2,5");
    QTest::newRow("two words") << QStringLiteral("True False");
    QTest::newRow("longer word") << QStringLiteral("Truest");
    QTest::newRow("infinity") << QStringLiteral("inf");
    QTest::newRow("not a number") << QStringLiteral("nan");
    QTest::newRow("too large") << QStringLiteral("1e400");
    QTest::newRow("hexadecimal") << QStringLiteral("0x1");
}

void TestSettingsStore::textToBooleanMismatch() {
    QFETCH(QString, text);
    const auto error = errorOf([&] { zorvane::textToBoolean(text); });
    QVERIFY(error);
    QCOMPARE(error->number(), ErrorNumber::TypeMismatch);
}

void TestSettingsStore::booleanToText() {
    QCOMPARE(zorvane::booleanToText(true), QStringLiteral("True"));
    QCOMPARE(zorvane::booleanToText(false), QStringLiteral("False"));
}

void TestSettingsStore::failuresRootCannotBypass_data() {
    QTest::addColumn<QString>("saveReason");
    QTest::addColumn<QString>("getReason"); // empty: get still gives the stored "False"
    QTest::newRow("folder is a file") << QStringLiteral("is a file, not a folder") << QString();
    QTest::newRow("file is a folder") << QStringLiteral("it is a folder, not a file")
                                      << QStringLiteral("it is a folder, not a file");
    QTest::newRow("write fails") << QStringLiteral("File too large") << QString();
    QTest::newRow("locked") << QStringLiteral("locked by another program") << QString();
}

void TestSettingsStore::failuresRootCannotBypass() {
    const QLatin1StringView setup(QTest::currentDataTag());
    const QByteArray stored("[STARTUP]\nMetric=False\n");
    QSettingsStore store(std::chrono::milliseconds(200));
    std::function<void()> save = [&] {
        store.save(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("True"));
    };
    QLockFile lock(file() + QStringLiteral(".lock"));

    if (setup == u"folder is a file") {
        QFile blocker(config_->filePath(QStringLiteral("settings")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        useConfigurationFolder(blocker.fileName());
    } else if (setup == u"file is a folder") {
        QVERIFY(QDir().mkpath(file()));
    } else if (setup == u"write fails") {
        // A write that the system refuses halfway, as on a full disk; root is bound by the
        // limit. The lock file is small enough to be written, the new settings file is not.
        const QByteArray padded = stored + "; " + QByteArray(2000, 'x') + '\n';
        writeFile(padded);
        save = [&, plainSave = save] {
            rlimit old{};
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
            const auto handler = std::signal(SIGXFSZ, SIG_IGN);
            const auto restore = qScopeGuard([&] {
                ::setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, handler);
            });
            rlimit tight = old;
            tight.rlim_cur = 1000;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &tight) == 0);
            plainSave();
        };
    } else if (setup == u"locked") {
        writeFile(stored);
        QVERIFY(lock.tryLock(0));
    }
    expectSaveFailure(store, save);
}

// The failure cases end alike: save raises StoreFailure and leaves the file as it was, and get
// afterwards either raises too or gives the stored "False", not the text that was not saved.
void TestSettingsStore::expectSaveFailure(QSettingsStore& store,
                                          const std::function<void()>& save) {
    QFETCH(QString, saveReason);
    QFETCH(QString, getReason);
    const QByteArray before = fileBytes();
    const auto saveError = errorOf(save);
    QVERIFY2(saveError, "save did not fail");
    QCOMPARE(saveError->number(), ErrorNumber::StoreFailure);
    QCOMPARE(fileBytes(), before);

    const auto read = [&] {
        return store.get(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("False"));
    };
    if (getReason.isEmpty()) {
        QCOMPARE(read(), QStringLiteral("False"));
    } else {
        const auto getError = errorOf(read);
        QVERIFY2(getError, "get did not fail");
        QCOMPARE(getError->number(), ErrorNumber::StoreFailure);
        QVERIFY2(QString::fromStdString(getError->description()).contains(getReason),
                 getError->what());
    }
    const QString description = QString::fromStdString(saveError->description());
    QVERIFY2(description.contains(saveReason) && description.contains(file()),
             qPrintable(description));
}

void TestSettingsStore::permissionFailures_data() {
    QTest::addColumn<QString>("saveReason");
    QTest::addColumn<QString>("getReason"); // empty: get still gives the stored "False"
    QTest::newRow("read-only folder") << QStringLiteral("its folder is read-only") << QString();
    QTest::newRow("read-only file") << QStringLiteral("the file is read-only") << QString();
    QTest::newRow("unreadable file")
        << QStringLiteral("Permission denied") << QStringLiteral("Permission denied");
    QTest::newRow("unsearchable folder")
        << QStringLiteral("Permission denied") << QStringLiteral("Permission denied");
    QTest::newRow("link into a read-only folder")
        << QStringLiteral("its folder is read-only") << QString();
    QTest::newRow("configuration folder cannot be created")
        << QStringLiteral("could not be created (Permission denied)") << QString();
}

void TestSettingsStore::permissionFailures() {
    if (::geteuid() == 0) {
        if (!userSkipReason_.isEmpty())
            QSKIP(qPrintable(userSkipReason_));
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), userCopy_->filePath(QStringLiteral("tmp")));
        environment.insert(QStringLiteral("HOME"), userCopy_->filePath(QStringLiteral("tmp")));
        QProcess run;
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QStringLiteral("setpriv"),
                  userCommand_ + QStringList{QStringLiteral("permissionFailures:") + tag});
        QVERIFY(run.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(run.readAll());
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 qPrintable(output));
        const QString passed =
            QStringLiteral("PASS   : TestSettingsStore::permissionFailures(%1)").arg(tag);
        QVERIFY2(output.contains(passed), qPrintable(output));
        return;
    }

    const QLatin1StringView setup(QTest::currentDataTag());
    const QByteArray stored("[STARTUP]\nMetric=False\n");
    const auto restore = qScopeGuard([&] {
        ::chmod(QFile::encodeName(config_->path()).constData(), 0700);
        ::chmod(QFile::encodeName(file()).constData(), 0600);
        ::chmod(QFile::encodeName(config_->filePath(QStringLiteral("elsewhere"))).constData(),
                0700);
    });
    if (setup == u"configuration folder cannot be created") {
        setMode(config_->path(), 0500);
        useConfigurationFolder(config_->filePath(QStringLiteral(".config")));
    } else {
        writeFile(stored);
        if (setup == u"read-only folder")
            setMode(folder(), 0500);
        else if (setup == u"read-only file")
            setMode(file(), 0400);
        else if (setup == u"unreadable file")
            setMode(file(), 0200);
        else if (setup == u"unsearchable folder")
            setMode(folder(), 0600);
    }
    if (setup == u"link into a read-only folder") {
        // The settings file kept elsewhere, as a dotfile manager links it.
        const QString elsewhere = config_->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkdir(elsewhere));
        QVERIFY(QFile::rename(file(), elsewhere + QStringLiteral("/Pelquin.ini")));
        QVERIFY(QFile::link(elsewhere + QStringLiteral("/Pelquin.ini"), file()));
        setMode(elsewhere, 0500);
    }
    QSettingsStore store;

    expectSaveFailure(store, [&] {
        store.save(kApp, kSection, QStringLiteral("Metric"), QStringLiteral("True"));
    });
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
