#pragma once

// A compiled help file opened read-only through chmlib, with every answer checked: a
// damaged file gives a reason in words, never a crash or bytes that are not there.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct chmFile;

namespace zorvane::help {

// Objects larger than this are taken for damage rather than read.
constexpr qint64 kMaxObjectSize = 64 * 1024 * 1024;

// The archive path that reference names when written in the page at fromPage, both
// inside the archive ("/topics/a.htm"). Backslashes count as slashes, "." and ".."
// are worked out; the empty text when the reference climbs above the archive's root.
QString resolveArchivePath(const QString& fromPage, const QString& reference);

class ChmArchive {
public:
    // chmlib believes the numbers in the file: damaged ones can make it divide by zero or
    // read astray inside its own code, where no check of ours can come between. This
    // opens the file and reads every object in a child process, and tells whether the
    // child lived through it. Only then is the file safe to open here.
    static bool survivesReading(const QString& fileName);

    // The archive, or nothing with the reason in error.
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
