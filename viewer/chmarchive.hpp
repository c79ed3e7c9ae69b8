#pragma once

// A compiled help file opened read-only through chmlib, with every answer checked: a
// damaged file gives a reason in words, never a crash or bytes that are not there.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

struct chmFile;

namespace zorvane::help {

// Objects larger than this are taken for damage rather than read.
constexpr qint64 kMaxObjectSize = 64 * 1024 * 1024;

// How long the child that reads a whole help file may take. An intact file of a few
// megabytes takes milliseconds, and well under a second under a memory checker; damage
// that sends chmlib round in circles never ends.
constexpr std::chrono::milliseconds kReadingTimeLimit{10000};

// How reading a help file in a child process went.
enum class ReadingOutcome {
    Read,      // chmlib opened the file and every object was read
    Refused,   // chmlib said it cannot open the file
    Crashed,   // the child ended before it could tell: a signal, or a tool that ended it
    TimedOut,  // the child did not end within the time limit and was killed
    NotChecked // no child process could be started
};

// The archive path that reference names when written in the page at fromPage, both
// inside the archive ("/topics/a.htm"). Backslashes count as slashes, "." and ".."
// are worked out; the empty text when the reference climbs above the archive's root.
QString resolveArchivePath(const QString& fromPage, const QString& reference);

class ChmArchive {
public:
    // chmlib believes the numbers in the file: damaged ones can make it divide by zero,
    // read astray or loop inside its own code, where no check of ours can come between.
    // This opens the file at path and reads every object in a child process, which tells
    // what chmlib said through a pipe. The child's exit status is not read: tools that
    // run the program (a memory checker's error exit code, a sanitizer's) rewrite it.
    // Only a child that ends without telling, or does not end in time, means damage; the
    // child is killed at the limit, and with this process if that goes first.
    static ReadingOutcome checkReading(const QByteArray& path,
                                       std::chrono::milliseconds limit = kReadingTimeLimit);

    // The archive, or nothing with the reason in error. Only an ordinary file is opened
    // (a pipe or a device is refused before anything opens it), and only after a child
    // process has read it whole.
    static std::unique_ptr<ChmArchive> open(const QString& fileName, QString* error);
    ~ChmArchive();
    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    QString fileName() const { return fileName_; }

    bool contains(const QString& path) const;
    // The whole object at an archive path, or nothing with the reason in error.
    std::optional<QByteArray> read(const QString& path, QString* error = nullptr) const;
    // The archive paths of the ordinary files inside, in the archive's order.
    QStringList files() const;

    // From the archive's system information, or found among its files; archive paths,
    // empty when the archive has none.
    QString contentsFile() const { return contentsFile_; }
    QString indexFile() const { return indexFile_; }
    QString defaultTopic() const { return defaultTopic_; }
    QString title() const { return title_; }

private:
    explicit ChmArchive(chmFile* handle, const QString& fileName);
    bool readSystem(QString* error);

    chmFile* handle_;
    QString fileName_;
    QString contentsFile_;
    QString indexFile_;
    QString defaultTopic_;
    QString title_;
};

} // namespace zorvane::help
