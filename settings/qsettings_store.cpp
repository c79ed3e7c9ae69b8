#include "settings/qsettings_store.hpp"

#include "model/errors.hpp"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSettings>
#include <QVariant>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

namespace zorvane {

namespace {

struct FileContents {
    bool exists = false;
    QByteArray bytes;
    QString error; // empty when the file was read or does not exist
};

// A missing file, or a missing folder on its way, is no error: nothing was stored yet.
FileContents readFile(const QString& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(QFile::encodeName(path).toStdString(), ec);
    if (status.type() == fs::file_type::not_found)
        return {};
    if (ec)
        return {true, {}, QString::fromStdString(ec.message())};
    if (status.type() == fs::file_type::directory)
        return {true, {}, QStringLiteral("it is a folder, not a file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {true, {}, file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {true, {}, file.errorString()};
    return {true, bytes, {}};
}

// QSettings reads a value with an unquoted comma as a list (whose text is empty) and decodes
// every value as UTF-8, so a Latin-1 letter typed by hand turns into a replacement character
// or, at the end of a line, vanishes. A file that QSettings wrote holds neither, so for those
// entries the line is read here as it was typed. Only what such a line needs is handled:
// sections, "key=value" lines, ';' comments and one pair of quotes around the value; escapes
// and continued lines are left to QSettings.
QHash<QString, QByteArray> typedEntries(QByteArrayView file) {
    QHash<QString, QByteArray> entries;
    if (file.startsWith("\xEF\xBB\xBF"))
        file = file.sliced(3);
    QString section;
    qsizetype start = 0;
    while (start < file.size()) {
        qsizetype end = file.indexOf('\n', start);
        if (end < 0)
            end = file.size();
        const QByteArrayView line = file.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            section = QString::fromLatin1(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            // As QSettings names them: keys outside any group live in [General].
            if (section == u"General")
                section.clear();
            else if (section == u"%General")
                section = QStringLiteral("General");
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (line.startsWith(';') || equals < 0)
            continue;
        const QString key = QString::fromLatin1(line.first(equals).trimmed());
        // A later line of the same key wins, as it does in QSettings.
        entries.insert(section.isEmpty() ? key : section + u'/' + key,
                       line.sliced(equals + 1).toByteArray());
    }
    return entries;
}

bool needsTypedReading(const QVariant& value, QByteArrayView typed) {
    return value.typeId() != QMetaType::QString || !typed.isValidUtf8();
}

// UTF-8 when the bytes are UTF-8, Latin-1 (where every byte is a letter) otherwise.
QString typedText(QByteArrayView value) {
    bool quoted = false;
    qsizetype end = 0;
    for (; end < value.size(); ++end) {
        if (value[end] == '"')
            quoted = !quoted;
        else if (value[end] == ';' && !quoted)
            break;
    }
    value = value.first(end).trimmed();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"' && value.count('"') == 2)
        value = value.sliced(1, value.size() - 2);
    return value.isValidUtf8() ? QString::fromUtf8(value) : QString::fromLatin1(value);
}

// Before QSettings writes a file it reads it again and writes back every entry as it read
// it, so a hand-typed list or Latin-1 text would come back changed: give those entries the
// text get reads.
void keepTypedEntries(QSettings& settings, const QByteArray& file) {
    const QHash<QString, QByteArray> typed = typedEntries(file);
    for (auto it = typed.cbegin(); it != typed.cend(); ++it) {
        if (settings.contains(it.key()) && needsTypedReading(settings.value(it.key()), *it))
            settings.setValue(it.key(), typedText(*it));
    }
}

// A "section/key" whose names QSettings writes into the file as they are.
bool isPlainName(const QString& name) {
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != u'_' && c != u'-' && c != u'.' &&
            c != u'/')
            return false;
    }
    return name.count(u'/') == 1 && !name.startsWith(u'/') && !name.endsWith(u'/');
}

QString systemError(int number) {
    return QString::fromStdString(std::generic_category().message(number));
}

// Writes and removes a file of about the size QSettings will write, beside the settings file,
// to find a full disk. It uses the system calls because Qt reports no reason for a failed write.
QString trialWrite(const QString& path, qint64 size) {
    QByteArray name = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return systemError(errno);
    const QByteArray block(size, ' ');
    int error = 0;
    for (qint64 written = 0; written < size && error == 0;) {
        const ssize_t n = ::write(fd, block.constData() + written, size - written);
        if (n >= 0)
            written += n;
        else if (errno != EINTR)
            error = errno;
    }
    ::close(fd);
    ::unlink(name.constData());
    return error == 0 ? QString() : systemError(error);
}

// QSettings gives no reason when it cannot write, and a change it failed to write stays
// pending in its per-process cache, where later reads would see it; so the ways a save can
// fail are tried before QSettings is given the change.
QString writeProblem(const QString& path, qint64 bytesToWrite, std::chrono::milliseconds lockWait) {
    // QSettings writes through a symbolic link, into the folder of the link's target.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    const QString target = resolved.isEmpty() ? path : resolved;
    const QString folder = QFileInfo(target).absolutePath();
    if (const QFileInfo info(folder); info.exists() && !info.isDir())
        return QStringLiteral("\"%1\" is a file, not a folder")
            .arg(QDir::toNativeSeparators(folder));
    std::error_code ec;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), ec);
    if (ec) {
        return QStringLiteral("the folder \"%1\" could not be created (%2)")
            .arg(QDir::toNativeSeparators(folder), QString::fromStdString(ec.message()));
    }
    const QFileInfo file(target);
    if (file.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("its folder is read-only");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("the file is read-only");
    if (const QString problem = trialWrite(target, bytesToWrite); !problem.isEmpty())
        return problem;
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWait)) {
        return lock.error() == QLockFile::LockFailedError
                   ? QStringLiteral("it is locked by another program")
                   : QStringLiteral("its lock file could not be created");
    }
    return {};
}

RuntimeError failure(const char* action, const QString& path, const QString& reason) {
    const QString text =
        QStringLiteral("The settings could not be %1 \"%2\": %3.")
            .arg(QLatin1StringView(action), QDir::toNativeSeparators(path), reason);
    return {ErrorNumber::StoreFailure, text.toStdString()};
}

} // namespace

QSettingsStore::QSettingsStore(std::chrono::milliseconds lockWait) : lockWait_(lockWait) {}

// Everywhere below the application name is QSettings' organisation name with no application
// name of its own, which makes the file <configuration folder>/<application>.ini.
QString QSettingsStore::filePath(const QString& application) {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, application).fileName();
}

void QSettingsStore::save(const QString& application, const QString& section, const QString& key,
                          const QString& text) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    const QString path = settings.fileName();
    const FileContents before = readFile(path);
    if (!before.error.isEmpty())
        throw failure("saved to", path, before.error);
    const QString name = section + u'/' + key;
    const qint64 estimate = 2 * before.bytes.size() + 4 * (name.size() + text.size()) + 64;
    if (const QString problem = writeProblem(path, estimate, lockWait_); !problem.isEmpty())
        throw failure("saved to", path, problem);

    keepTypedEntries(settings, before.bytes);
    const QVariant previous = settings.value(name);
    settings.setValue(name, text);
    settings.sync();

    QString problem;
    if (settings.status() != QSettings::NoError) {
        problem = QStringLiteral("the file could not be written");
    } else {
        const FileContents after = readFile(path);
        if (!after.error.isEmpty())
            problem = after.error;
        else if (!after.exists || (isPlainName(name) && !typedEntries(after.bytes).contains(name)))
            problem = QStringLiteral("the file was not written");
    }
    if (!problem.isEmpty()) {
        // Take the unwritten change back out of QSettings' cache (see writeProblem).
        if (previous.isValid())
            settings.setValue(name, previous);
        else
            settings.remove(name);
        throw failure("saved to", path, problem);
    }
}

QString QSettingsStore::get(const QString& application, const QString& section, const QString& key,
                            const QString& defaultText) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, application);
    const QString path = settings.fileName();
    // The file is read here as well, for the hand-typed entries and to tell a missing file from
    // an unreadable one; QSettings' status would also report its failure to write a change
    // left pending in its cache, which is no reading error.
    const FileContents file = readFile(path);
    if (!file.error.isEmpty())
        throw failure("read from", path, file.error);
    const QString name = section + u'/' + key;
    if (!file.exists || !settings.contains(name))
        return defaultText;
    const QVariant value = settings.value(name);
    const QHash<QString, QByteArray> typed = typedEntries(file.bytes);
    if (const auto it = typed.constFind(name); it != typed.cend() && needsTypedReading(value, *it))
        return typedText(*it);
    return value.toString();
}

} // namespace zorvane
