#include "viewer/chmarchive.hpp"

#include "viewer/sitemap.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <chm_lib.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/wait.h>
#include <unistd.h>

namespace zorvane::help {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("ChmArchive", text);
}

// The smallest file that can hold the archive's header.
constexpr qint64 kHeaderSize = 0x60;

// A path as chmlib wants it: absolute, in the file system's encoding of the archive.
QByteArray chmPath(const QString& path) {
    return (path.startsWith(u'/') ? path : u'/' + path).toUtf8();
}

// The text of a #SYSTEM record: up to its first NUL; UTF-8 when valid, else Latin-1.
QString recordText(const char* data, int length) {
    const void* nul = std::memchr(data, 0, static_cast<size_t>(length));
    const int size = nul ? static_cast<int>(static_cast<const char*>(nul) - data) : length;
    return decodeSitemap(QByteArray(data, size)).trimmed();
}

int collectFile(chmFile*, chmUnitInfo* ui, void* context) {
    auto* files = static_cast<QStringList*>(context);
    const size_t length = strnlen(ui->path, CHM_MAX_PATHLEN);
    files->append(QString::fromUtf8(ui->path, static_cast<qsizetype>(length)));
    return files->size() < 100000 ? CHM_ENUMERATOR_CONTINUE : CHM_ENUMERATOR_SUCCESS;
}

// Reads the whole of every ordinary object; used in the child process only, so it
// touches nothing but chmlib and malloc.
int readWholeObject(chmFile* h, chmUnitInfo* ui, void*) {
    if (ui->length == 0 || ui->length > static_cast<LONGUINT64>(kMaxObjectSize))
        return CHM_ENUMERATOR_CONTINUE;
    auto* buffer = static_cast<unsigned char*>(std::malloc(ui->length));
    if (buffer) {
        chm_retrieve_object(h, ui, buffer, 0, static_cast<LONGINT64>(ui->length));
        std::free(buffer);
    }
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

bool ChmArchive::survivesReading(const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    const pid_t child = fork();
    if (child < 0)
        return true; // no child to spare: read it here, as well as can be
    if (child == 0) {
        // The process's crash handlers are not for this child: it just dies.
        for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
            std::signal(sig, SIG_DFL);
        if (chmFile* h = chm_open(path.constData())) {
            chm_enumerate(h, CHM_ENUMERATE_ALL, readWholeObject, nullptr);
            chm_close(h);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return true;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QString resolveArchivePath(const QString& fromPage, const QString& reference) {
    QString ref = reference;
    ref.replace(u'\\', u'/');
    QStringList parts;
    if (!ref.startsWith(u'/')) {
        QString base = fromPage;
        base.replace(u'\\', u'/');
        parts = base.split(u'/', Qt::SkipEmptyParts);
        if (!parts.isEmpty() && !base.endsWith(u'/'))
            parts.removeLast(); // the page itself: its folder is what counts
        for (const QString& part : parts)
            if (part == u"." || part == u"..")
                return {}; // a page path is always worked out already
    }
    for (const QString& part : ref.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (parts.isEmpty())
                return {};
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    if (parts.isEmpty())
        return {};
    return u'/' + parts.join(u'/');
}

ChmArchive::ChmArchive(chmFile* handle, const QString& fileName)
    : handle_(handle), fileName_(fileName) {}

ChmArchive::~ChmArchive() {
    chm_close(handle_);
}

std::unique_ptr<ChmArchive> ChmArchive::open(const QString& fileName, QString* error) {
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return std::unique_ptr<ChmArchive>();
    };
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.exists())
        return fail(tr("The file does not exist."));
    if (info.isDir())
        return fail(tr("This is a folder, not a help file."));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(tr("The file cannot be read: %1").arg(file.errorString()));
    if (file.size() == 0)
        return fail(tr("The file is empty."));
    const QByteArray head = file.read(4);
    if (head != "ITSF")
        return fail(tr("This is not a compiled help file."));
    if (file.size() < kHeaderSize)
        return fail(tr("The file is cut short: its header is incomplete."));
    file.close();

    chmFile* handle = chm_open(QFile::encodeName(fileName).constData());
    if (!handle)
        return fail(tr("The file is damaged: its table of files cannot be read."));
    std::unique_ptr<ChmArchive> archive(new ChmArchive(handle, fileName));
    QString reason;
    if (!archive->readSystem(&reason))
        return fail(reason);
    return archive;
}

bool ChmArchive::contains(const QString& path) const {
    chmUnitInfo ui{};
    return chm_resolve_object(handle_, chmPath(path).constData(), &ui) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmArchive::read(const QString& path, QString* error) const {
    auto fail = [&](const QString& reason) -> std::optional<QByteArray> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QByteArray name = chmPath(path);
    if (name.size() > CHM_MAX_PATHLEN)
        return fail(tr("The name \"%1\" is too long.").arg(path));
    chmUnitInfo ui{};
    if (chm_resolve_object(handle_, name.constData(), &ui) != CHM_RESOLVE_SUCCESS)
        return fail(tr("\"%1\" is not in the help file.").arg(path));
    if (ui.length > static_cast<LONGUINT64>(kMaxObjectSize))
        return fail(tr("The file is damaged: \"%1\" claims an impossible size.").arg(path));
    QByteArray data(static_cast<qsizetype>(ui.length), Qt::Uninitialized);
    if (ui.length == 0)
        return data;
    const LONGINT64 got =
        chm_retrieve_object(handle_, &ui, reinterpret_cast<unsigned char*>(data.data()), 0,
                            static_cast<LONGINT64>(ui.length));
    if (got != static_cast<LONGINT64>(ui.length))
        return fail(tr("The file is damaged: \"%1\" cannot be read whole.").arg(path));
    return data;
}

QStringList ChmArchive::files() const {
    QStringList files;
    chm_enumerate(handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectFile, &files);
    return files;
}

bool ChmArchive::readSystem(QString* error) {
    if (contains(QStringLiteral("/#SYSTEM"))) {
        const std::optional<QByteArray> system = read(QStringLiteral("/#SYSTEM"), error);
        if (!system)
            return false;
        // A version number, then records of a 16-bit code, a 16-bit length and the data.
        const QByteArray& s = *system;
        qsizetype pos = 4;
        while (pos + 4 <= s.size()) {
            const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(s[i]); };
            const int code = byte(pos) | byte(pos + 1) << 8;
            const int length = byte(pos + 2) | byte(pos + 3) << 8;
            pos += 4;
            if (pos + length > s.size())
                break; // a record cut short: what came before still counts
            const QString text = recordText(s.constData() + pos, length);
            switch (code) {
            case 0:
                contentsFile_ = text;
                break;
            case 1:
                indexFile_ = text;
                break;
            case 2:
                defaultTopic_ = text;
                break;
            case 3:
                title_ = text;
                break;
            default:
                break;
            }
            pos += length;
        }
    }
    // What the system information names must be there: a name that resolves to nothing
    // is a damaged table of files.
    for (QString* path : {&contentsFile_, &indexFile_, &defaultTopic_}) {
        const QString named = path->section(u'#', 0, 0);
        if (named.isEmpty())
            continue;
        *path = resolveArchivePath(QStringLiteral("/"), named);
        if (path->isEmpty() || !contains(*path)) {
            if (error)
                *error = tr("The file is damaged: \"%1\" is missing from it.").arg(named);
            return false;
        }
    }
    if (contentsFile_.isEmpty() || indexFile_.isEmpty()) {
        const QStringList all = files();
        for (const QString& file : all) {
            if (contentsFile_.isEmpty() && file.endsWith(u".hhc", Qt::CaseInsensitive))
                contentsFile_ = file;
            if (indexFile_.isEmpty() && file.endsWith(u".hhk", Qt::CaseInsensitive))
                indexFile_ = file;
        }
    }
    return true;
}

} // namespace zorvane::help
