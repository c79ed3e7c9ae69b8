#include "settings/qsettings_store.hpp"

#include "model/errors.hpp"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvane {

namespace {

constexpr qint64 kSizeLimit = QSettingsStore::kSizeLimit;

QString systemError(int number) {
    return QString::fromStdString(std::generic_category().message(number));
}

QString tooLarge(const char* subject = "it is") {
    return QStringLiteral("%1 larger than the %2 MiB a settings file may have")
        .arg(QLatin1StringView(subject))
        .arg(kSizeLimit / (1024 * 1024));
}

// ---------------------------------------------------------------------------------------------
// Reading the file

struct FileContents {
    bool exists = false;
    QByteArray bytes;
    struct stat info {};
    QString error; // empty when the file was read or does not exist
};

FileContents failedRead(const QString& reason) {
    FileContents contents;
    contents.exists = true;
    contents.error = reason;
    return contents;
}

QString notAFile(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a file");
    return QStringLiteral("it is not a regular file");
}

// A missing file, or a missing folder on its way, is no error: nothing was stored yet.
// The file is opened without blocking and checked on the open descriptor, so that a pipe in its
// place cannot hang the program, nor a device (a link to /dev/zero, say) fill its memory.
FileContents readFile(const QString& path) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? FileContents{}
                                                   : failedRead(systemError(errno));
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    FileContents contents;
    contents.exists = true;
    if (::fstat(fd, &contents.info) != 0)
        return failedRead(systemError(errno));
    if (!S_ISREG(contents.info.st_mode))
        return failedRead(notAFile(contents.info.st_mode));
    if (contents.info.st_size > kSizeLimit)
        return failedRead(tooLarge());
    // One byte more than the limit is read, to find a file that grew in the meantime.
    QByteArray& bytes = contents.bytes;
    bytes.resize(contents.info.st_size + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > kSizeLimit)
                return failedRead(tooLarge());
            bytes.resize(std::min<qint64>(2 * bytes.size(), kSizeLimit + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0)
            break;
        if (n < 0 && errno != EINTR)
            return failedRead(systemError(errno));
        filled += std::max<ssize_t>(n, 0);
    }
    bytes.truncate(filled);
    return contents;
}

// ---------------------------------------------------------------------------------------------
// QSettings' INI syntax, read as QSettings reads it, so that a file it wrote, or one typed by
// hand, means the same here. Positions are byte offsets into the whole file.

bool isIniSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

int hexValue(char16_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// One logical line: a line goes on after a backslash at its end and inside quotes; an unquoted
// ';' ends it, and the rest of that line is a comment, as are lines that begin with ';'.
struct IniLine {
    qsizetype start = 0;
    qsizetype end = 0;      // before the line break or the ';' that ends it
    qsizetype equals = -1;  // the first unquoted '=', or -1
    bool openQuote = false; // the file ended inside quotes
};

bool nextIniLine(QByteArrayView data, qsizetype& pos, IniLine& line) {
    const qsizetype size = data.size();
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype start = pos;
    while (start < size && isIniSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1;
        } else if (isLineBreak(c)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size &&
                    ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && !isLineBreak(data[i]))
                    ++i;
                while (i < size && isIniSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = {start, i, equals, inQuotes};
    return i > start;
}

// Key and section names: '\' stands for '/', %XX and %UXXXX for other characters.
QString unescapedKey(QByteArrayView key) {
    const QString decoded = QString::fromUtf8(key);
    QString result;
    result.reserve(decoded.size());
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar c = decoded.at(i);
        if (c == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i == decoded.size() - 1) {
            result += c;
            ++i;
            continue;
        }
        qsizetype first = i + 1;
        qsizetype digits = 2;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        ushort code = 0;
        if (first + digits <= decoded.size())
            code = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
    return result;
}

QByteArray escapedKey(const QString& key) {
    QByteArray result;
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/')
            result += '\\';
        else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_' || c == '-' || c == '.')
            result += char(c);
        else if (c <= 0xFF)
            result += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
        else
            result += "%U" + QByteArray::number(c, 16).toUpper().rightJustified(4, '0');
    }
    return result;
}

// Keys outside any section live in [General], so a section of that name is written
// [%General].
QString sectionName(QByteArrayView header) {
    qsizetype close = header.indexOf(']');
    if (close < 0)
        close = header.size();
    const QByteArrayView name = header.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return {};
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.sliced(1));
    return unescapedKey(name);
}

QByteArray sectionHeader(const QString& section) {
    if (section.isEmpty())
        return "[General]";
    if (section.compare(u"general", Qt::CaseInsensitive) == 0)
        return "[%General]";
    return '[' + escapedKey(section) + ']';
}

// What QSettings makes of the text after '=': escapes, quotes, and an unquoted comma that
// turns the value into a list. Only whether it is a list matters here, not its items.
struct IniValue {
    QString text;
    bool isList = false;
};

IniValue decodedValue(QByteArrayView raw) {
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    IniValue value;
    QString& text = value.text;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    bool inQuotes = false;
    bool quoted = false;
    qsizetype i = 0;
    qsizetype chopLimit = 0; // blanks up to here came from escapes or quotes and stay
    const auto skipBlanks = [&] {
        while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        chopLimit = text.size();
    };
    // A number escape runs over as many digits as follow; at the end of the value it ends the
    // value too, with no blanks chopped.
    const auto numberEscape = [&](int base) {
        char16_t code = 0;
        while (i < raw.size()) {
            const int digit =
                base == 16 ? hexValue(uchar(raw[i])) : (isOctal(raw[i]) ? raw[i] - '0' : -1);
            if (digit < 0)
                break;
            code = char16_t(code * base + digit);
            ++i;
        }
        text += QChar(code);
        chopLimit = text.size();
        return i < raw.size();
    };

    skipBlanks();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= raw.size())
                return value;
            const char escaped = raw[i++];
            const auto code = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                           [&](const char* e) { return e[0] == escaped; });
            if (code != std::end(kEscapes)) {
                text += QLatin1Char((*code)[1]);
            } else if (escaped == 'x') {
                if (i >= raw.size())
                    return value;
                if (hexValue(uchar(raw[i])) >= 0 && !numberEscape(16))
                    return value;
            } else if (isOctal(escaped)) {
                --i;
                if (!numberEscape(8))
                    return value;
            } else if (isLineBreak(escaped) && i < raw.size() && isLineBreak(raw[i]) &&
                       raw[i] != escaped) {
                ++i; // a backslash ends the line: the value goes on after the line break
            }
            chopLimit = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            value.isList = true;
            text.clear();
            quoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype j = i + 1;
            while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',')
                ++j;
            text += fromUtf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) {
        while (text.size() > chopLimit && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    }
    return value;
}

// QSettings' "@Type(...)" values: the text when QSettings reads the value as a string, nothing
// when it reads it as another type.
std::optional<QString> stringValue(const QString& s) {
    if (!s.startsWith(u'@'))
        return s;
    // The words QSettings' parser sees between the parentheses.
    const auto words = [&](qsizetype open) {
        return s.sliced(open + 1).count(u' ') + s.sliced(open + 1).count(u')');
    };
    if (s.endsWith(u')')) {
        if (s.startsWith(u"@ByteArray(") || s.startsWith(u"@Variant(") ||
            s.startsWith(u"@DateTime(") || s == u"@Invalid()" ||
            (s.startsWith(u"@Rect(") && words(5) == 4) ||
            (s.startsWith(u"@Size(") && words(5) == 2) ||
            (s.startsWith(u"@Point(") && words(6) == 2))
            return std::nullopt;
        if (s.startsWith(u"@String("))
            return s.sliced(8).chopped(1);
    }
    if (s.startsWith(u"@@"))
        return s.sliced(1);
    return s;
}

// A QString as QSettings writes it: a text with a NUL in "@String(...)", a leading '@'
// doubled, control characters, quotes and backslashes escaped, the rest in UTF-8, and the whole
// in quotes when it holds ';', ',' or '=' or begins or ends with a blank.
QByteArray encodedValue(const QString& text) {
    QString s = text;
    if (s.contains(QChar::Null))
        s = QStringLiteral("@String(") + s + u')';
    else if (s.startsWith(u'@'))
        s.prepend(u'@');
    QByteArray result;
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false; // a hex digit after a number escape would extend it
    for (const QChar qc : s) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfDigit && hexValue(c) >= 0) {
            result += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextIfDigit = false;
        switch (c) {
        case 0:
            result += "\\0";
            escapeNextIfDigit = true;
            break;
        case '\a':
            result += "\\a";
            break;
        case '\b':
            result += "\\b";
            break;
        case '\f':
            result += "\\f";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case '\v':
            result += "\\v";
            break;
        case '"':
        case '\\':
            result += '\\';
            result += char(c);
            break;
        default:
            if (c <= 0x1F) {
                result += "\\x" + QByteArray::number(c, 16);
                escapeNextIfDigit = true;
            } else {
                result += toUtf8(QStringView(&qc, 1));
            }
        }
    }
    if (needsQuotes || result.startsWith(' ') || result.endsWith(' '))
        result = '"' + result + '"';
    return result;
}

// ---------------------------------------------------------------------------------------------
// Finding and changing entries

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// One pass over the file: the entries of one section, where its last block ends, and whether
// the file ends inside quotes. A section may come in several blocks; of several lines with the
// same key the last counts, as in QSettings.
struct SectionScan {
    QHash<QString, IniLine> entries;
    qsizetype end = -1; // end of the last line that belongs to the section; -1: none does
    bool openQuote = false;
};

SectionScan scanSection(QByteArrayView file, const QString& section) {
    SectionScan scan;
    bool inSection = section.isEmpty();
    qsizetype pos = file.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
    IniLine line;
    while (nextIniLine(file, pos, line)) {
        scan.openQuote = line.openQuote;
        const QByteArrayView text = file.sliced(line.start, line.end - line.start);
        if (text.startsWith('[')) {
            inSection = sectionName(text) == section;
            if (inSection)
                scan.end = line.end;
            continue;
        }
        if (!inSection)
            continue;
        scan.end = line.end;
        if (line.equals >= 0)
            scan.entries.insert(
                unescapedKey(file.sliced(line.start, line.equals - line.start).trimmed()), line);
    }
    return scan;
}

qsizetype physicalLineEnd(QByteArrayView file, qsizetype pos) {
    while (pos < file.size() && !isLineBreak(file[pos]))
        ++pos;
    return pos;
}

// QSettings reads a value with an unquoted comma as a list and decodes every value as UTF-8,
// so a Latin-1 letter typed by hand turns into a replacement character or, at the end of a
// line, vanishes. A file that QSettings wrote holds neither, so for those entries the line is
// read as it was typed: up to an unquoted ';', without the blanks around it and without one
// pair of quotes around it, in UTF-8 when the bytes are UTF-8 and in Latin-1 (where every byte
// is a letter) otherwise.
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

std::optional<QString> storedText(QByteArrayView file, const QString& section, const QString& key) {
    const SectionScan scan = scanSection(file, section);
    const auto entry = scan.entries.constFind(key);
    if (entry == scan.entries.cend())
        return std::nullopt;
    const qsizetype valueStart = entry->equals + 1;
    const QByteArrayView raw = file.sliced(valueStart, entry->end - valueStart);
    const QByteArrayView typed =
        file.sliced(valueStart, physicalLineEnd(file, valueStart) - valueStart).trimmed();
    const IniValue value = decodedValue(raw);
    const std::optional<QString> text = value.isList ? std::nullopt : stringValue(value.text);
    if (!text || !typed.isValidUtf8())
        return typedText(typed);
    return text;
}

// The line break that follows pos, or none at the end of the file.
QByteArrayView lineBreakAt(QByteArrayView file, qsizetype pos) {
    if (file.sliced(pos).startsWith("\r\n"))
        return "\r\n";
    if (pos < file.size() && isLineBreak(file[pos]))
        return file.sliced(pos, 1);
    return {};
}

// The file's own line break, for the lines added to it.
QByteArray firstLineBreak(QByteArrayView file) {
    const qsizetype at = physicalLineEnd(file, 0);
    const QByteArrayView lineBreak = lineBreakAt(file, at);
    return lineBreak.isEmpty() ? QByteArray("\n") : lineBreak.toByteArray();
}

bool endsWithBlankLine(QByteArrayView text) {
    text.chop(text.endsWith("\r\n") ? 2 : 1);
    return text.isEmpty() || isLineBreak(text.back());
}

struct Edited {
    QByteArray bytes;
    QString error;
};

// The file with the entries' texts in place: the text of an existing entry is replaced where it
// stands (the blanks around it and a comment after it stay), a new entry is added at the end of
// the section, a new section at the end of the file. No other byte changes.
Edited withEntries(const QByteArray& file, const QString& section,
                   const QList<SettingsEntry>& entries) {
    const SectionScan scan = scanSection(file, section);
    if (scan.openQuote)
        return {{},
                QStringLiteral("it ends inside quotation marks that are never closed, so "
                               "nothing written after them could be read back")};
    struct Change {
        qsizetype from;
        qsizetype to;
        QByteArray bytes;
    };
    QList<Change> changes;
    QHash<QString, QByteArray> newTexts;
    QList<QString> newKeys; // in the order given
    for (const SettingsEntry& entry : entries) {
        if (!newTexts.contains(entry.key) && !scan.entries.contains(entry.key))
            newKeys.append(entry.key);
        newTexts.insert(entry.key, encodedValue(entry.text));
    }
    for (auto it = newTexts.cbegin(); it != newTexts.cend(); ++it) {
        const auto line = scan.entries.constFind(it.key());
        if (line == scan.entries.cend())
            continue;
        qsizetype from = line->equals + 1;
        qsizetype to = line->end;
        while (from < to && (file[from] == ' ' || file[from] == '\t'))
            ++from;
        while (to > from && (file[to - 1] == ' ' || file[to - 1] == '\t'))
            --to;
        changes.append({from, to, *it});
    }

    if (!newKeys.isEmpty()) {
        const auto lines = [&](const QByteArray& lineBreak) {
            QByteArray added;
            for (const QString& key : newKeys)
                added += escapedKey(key) + '=' + newTexts.value(key) + lineBreak;
            return added;
        };
        if (scan.end >= 0) {
            const qsizetype at = physicalLineEnd(file, scan.end);
            const QByteArrayView lineBreak = lineBreakAt(file, at);
            if (lineBreak.isEmpty()) {
                const QByteArray fileBreak = firstLineBreak(file);
                changes.append({at, at, fileBreak + lines(fileBreak).chopped(fileBreak.size())});
            } else {
                const qsizetype after = at + lineBreak.size();
                changes.append({after, after, lines(lineBreak.toByteArray())});
            }
        } else {
            const QByteArray lineBreak = firstLineBreak(file);
            QByteArray added;
            QByteArrayView content(file);
            if (content.startsWith(kByteOrderMark))
                content = content.sliced(kByteOrderMark.size());
            if (!content.isEmpty()) {
                // The last line finished, and a blank line before the new section, as QSettings
                // writes them.
                if (!isLineBreak(content.back()))
                    added += lineBreak + lineBreak;
                else if (!endsWithBlankLine(content))
                    added += lineBreak;
            }
            added += sectionHeader(section) + lineBreak + lines(lineBreak);
            changes.append({file.size(), file.size(), added});
        }
    }

    // A replaced text comes before a line added at the same place.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.from < b.from; });
    Edited edited;
    qsizetype copied = 0;
    for (const Change& change : changes) {
        edited.bytes += QByteArrayView(file).sliced(copied, change.from - copied);
        edited.bytes += change.bytes;
        copied = change.to;
    }
    edited.bytes += QByteArrayView(file).sliced(copied);
    return edited;
}

// ---------------------------------------------------------------------------------------------
// Writing the file

// Where a save must write: the settings file itself, or, when it is a symbolic link, the file
// the link leads to (a settings file kept with a user's other files and linked into place
// stays linked).
bool linkTarget(const QString& path, QString& target, QString& error) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(QFile::encodeName(target).constData(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINVAL || errno == ENOENT || errno == ENOTDIR)
                return true;
            error = systemError(errno);
            return false;
        }
        const QString link = QFile::decodeName(QByteArray(buffer, n));
        target = QDir::isAbsolutePath(link) ? link : QFileInfo(target).path() + u'/' + link;
    }
    error = systemError(ELOOP);
    return false;
}

QString writeProblem(const QString& path, const QString& target) {
    const QString folder = QFileInfo(path).absolutePath();
    if (const QFileInfo info(folder); info.exists() && !info.isDir())
        return QStringLiteral("\"%1\" is a file, not a folder")
            .arg(QDir::toNativeSeparators(folder));
    std::error_code ec;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), ec);
    if (ec) {
        return QStringLiteral("the folder \"%1\" could not be created (%2)")
            .arg(QDir::toNativeSeparators(folder), QString::fromStdString(ec.message()));
    }
    const QString targetFolder = QFileInfo(target).absolutePath();
    if (::access(QFile::encodeName(targetFolder).constData(), W_OK | X_OK) != 0) {
        return errno == EACCES
                   ? QStringLiteral("its folder is read-only")
                   : QStringLiteral("its folder \"%1\" cannot be written (%2)")
                         .arg(QDir::toNativeSeparators(targetFolder), systemError(errno));
    }
    if (::access(QFile::encodeName(target).constData(), W_OK) != 0 && errno != ENOENT)
        return errno == EACCES ? QStringLiteral("the file is read-only") : systemError(errno);
    return {};
}

// Writes the new file beside the old one, flushes it to disk and renames it over the old one,
// so that the file is either the old one or the new one, whatever happens on the way. The new
// file takes the old one's permissions and, where the system allows it, its owner.
QString replaceFile(const QString& target, const QByteArray& bytes, const FileContents& old) {
    const QByteArray name = QFile::encodeName(target);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // A new settings file gets the usual permissions of a new file (0666 less the umask).
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    old.exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return QStringLiteral("the new file could not be created (%1)").arg(systemError(errno));
    }
    if (fd < 0)
        return QStringLiteral("the new file could not be created (%1)").arg(systemError(EEXIST));
    const auto discard = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return QStringLiteral("the new file could not be written (%1)").arg(systemError(error));
    };
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, bytes.size() - written);
        if (n < 0 && errno != EINTR)
            return discard(errno);
        written += std::max<ssize_t>(n, 0);
    }
    if (old.exists) {
        if ((old.info.st_uid != ::geteuid() || old.info.st_gid != ::getegid()) &&
            ::fchown(fd, old.info.st_uid, old.info.st_gid) != 0 && errno != EPERM)
            return discard(errno);
        if (::fchmod(fd, old.info.st_mode & 07777) != 0)
            return discard(errno);
    }
    if (::fsync(fd) != 0)
        return discard(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return QStringLiteral("the new file could not be written (%1)").arg(systemError(error));
    }
    if (::rename(temporary.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return QStringLiteral("the new file could not replace the old one (%1)")
            .arg(systemError(error));
    }
    // The rename itself reaches the disk with the folder; the new file is in place already.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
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

// The file of an application is the one QSettings gives the organisation of that name with no
// application name of its own: <configuration folder>/<application>.ini. A QSettings reads its
// files as soon as it is made, so the one asked here is given a name that leads into a folder
// of that application, where there is no settings file to read, and the file's name is made
// from the answer.
QString QSettingsStore::filePath(const QString& application) {
    const QString probe = QStringLiteral("/.location");
    const QString answer =
        QSettings(QSettings::IniFormat, QSettings::UserScope, application + probe).fileName();
    return answer.chopped(probe.size() + 4) + QStringLiteral(".ini");
}

void QSettingsStore::save(const QString& application, const QString& section, const QString& key,
                          const QString& text) {
    saveAll(application, section, {{key, text}});
}

void QSettingsStore::saveAll(const QString& application, const QString& section,
                             const QList<SettingsEntry>& entries) {
    if (entries.isEmpty())
        return;
    const QString path = filePath(application);
    const auto fail = [&](const QString& reason) { return failure("saved to", path, reason); };
    // What is wrong with the file itself is told first, before what is wrong around it.
    if (const FileContents before = readFile(path); !before.error.isEmpty())
        throw fail(before.error);
    QString target, error;
    if (!linkTarget(path, target, error))
        throw fail(error);
    if (const QString problem = writeProblem(path, target); !problem.isEmpty())
        throw fail(problem);

    // QSettings' own lock, so that no QSettings writes the file between the reading and the
    // replacing here, nor another copy of this program.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWait_)) {
        throw fail(lock.error() == QLockFile::LockFailedError
                       ? QStringLiteral("it is locked by another program")
                       : QStringLiteral("its lock file could not be created"));
    }
    const FileContents file = readFile(path);
    if (!file.error.isEmpty())
        throw fail(file.error);
    const Edited edited = withEntries(file.bytes, section, entries);
    if (!edited.error.isEmpty())
        throw fail(edited.error);
    if (edited.bytes.size() > kSizeLimit)
        throw fail(tooLarge("with the new text it would be"));
    for (const SettingsEntry& entry : entries) {
        if (storedText(edited.bytes, section, entry.key) != entry.text)
            throw fail(QStringLiteral("the text for \"%1\" cannot be stored so that it reads "
                                      "back the same")
                           .arg(entry.key));
    }
    if (file.exists && edited.bytes == file.bytes)
        return;
    if (const QString problem = replaceFile(target, edited.bytes, file); !problem.isEmpty())
        throw fail(problem);
}

QString QSettingsStore::get(const QString& application, const QString& section, const QString& key,
                            const QString& defaultText) {
    const QString path = filePath(application);
    const FileContents file = readFile(path);
    if (!file.error.isEmpty())
        throw failure("read from", path, file.error);
    if (!file.exists)
        return defaultText;
    return storedText(file.bytes, section, key).value_or(defaultText);
}

} // namespace zorvane
