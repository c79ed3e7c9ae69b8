#include "viewer/helpfile.hpp"

#include "viewer/viewertexts.hpp"

#include <QFileInfo>

namespace zorvane::help {

namespace {

// Whether decoded sitemap bytes look like a sitemap at all: damage that leaves the
// length right gives bytes without any of its tags.
bool looksLikeSitemap(const QString& text) {
    return text.contains(u"<ul", Qt::CaseInsensitive) ||
           text.contains(u"<object", Qt::CaseInsensitive);
}

// A sitemap that holds objects of which not one gives an entry: compressed data damaged
// so that it still decodes, to tags that lost their names.
bool lostItsEntries(const QString& text, bool empty) {
    return empty && text.contains(u"<object", Qt::CaseInsensitive);
}

// Reads the archive's sitemap file into entries with parse. Returns nothing when it
// could, else why not: the archive's reason, or damaged when the file is no sitemap or
// its entries were lost in reading.
template <class Entry>
std::optional<QString> readSitemap(const ChmArchive& archive, const QString& file, Text damaged,
                                   std::vector<Entry> (*parse)(const QString&),
                                   std::vector<Entry>& entries) {
    QString reason;
    const std::optional<QByteArray> bytes = archive.read(file, &reason);
    if (!bytes)
        return reason;
    const QString sitemap = decodeArchiveText(*bytes);
    if (!looksLikeHtml(*bytes) || !looksLikeSitemap(sitemap))
        return text(damaged);
    entries = parse(sitemap);
    if (lostItsEntries(sitemap, entries.empty()))
        return text(damaged);
    return std::nullopt;
}

QString firstLocal(const ChmArchive& archive, const std::vector<ContentsEntry>& entries) {
    for (const ContentsEntry& entry : entries) {
        const QString target = sitemapTarget(archive, entry.local);
        if (!target.isEmpty())
            return target;
        const QString child = firstLocal(archive, entry.children);
        if (!child.isEmpty())
            return child;
    }
    return {};
}

} // namespace

bool looksLikeHtml(const QByteArray& bytes) {
    // Control characters other than blanks (and the end-of-file mark of old editors) have
    // no place in a page or a sitemap; damaged compressed data decodes to them, or, read
    // into fresh memory, to NULs.
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != 0x1A)
            return false;
    }
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    rest = rest.trimmed();
    return rest.startsWith('<');
}

QString sitemapTarget(const ChmArchive& archive, const QString& local) {
    QString path = local.trimmed();
    // "ms-its:Help.chm::/topics/a.htm" and "mk:@MSITStore:Help.chm::/topics/a.htm" name
    // a page of a help file; only this same file is followed.
    const qsizetype sep = path.indexOf(u"::");
    if (sep >= 0) {
        QString file = path.left(sep);
        for (const char16_t* prefix : {u"ms-its:", u"mk:@msitstore:", u"its:"}) {
            if (file.startsWith(QStringView(prefix), Qt::CaseInsensitive)) {
                file = file.mid(QStringView(prefix).size());
                break;
            }
        }
        file.replace(u'\\', u'/');
        const QString ours = QFileInfo(archive.fileName()).fileName();
        if (file.section(u'/', -1).compare(ours, Qt::CaseInsensitive) != 0)
            return {};
        path = path.mid(sep + 2);
    } else if (path.contains(u':')) {
        return {}; // another scheme
    }
    path = path.section(u'#', 0, 0).section(u'?', 0, 0);
    if (path.isEmpty())
        return {};
    return resolveArchivePath(QStringLiteral("/"), path);
}

std::optional<HelpFile> loadHelpFile(const QString& fileName, QString* error) {
    auto fail = [error](const QString& reason) -> std::optional<HelpFile> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    HelpFile help;
    QString reason;
    help.archive = ChmArchive::open(fileName, &reason);
    if (!help.archive)
        return fail(reason);
    const ChmArchive& archive = *help.archive;

    if (!archive.contentsFile().isEmpty())
        if (const std::optional<QString> why =
                readSitemap(archive, archive.contentsFile(), Text::DamagedContents, parseContents,
                            help.contents))
            return fail(*why);
    if (!archive.indexFile().isEmpty())
        if (const std::optional<QString> why = readSitemap(
                archive, archive.indexFile(), Text::DamagedIndex, parseIndex, help.index))
            return fail(*why);

    help.homePage = archive.defaultTopic();
    if (help.homePage.isEmpty())
        help.homePage = firstLocal(archive, help.contents);
    if (help.homePage.isEmpty())
        return fail(text(Text::NoStartPage));
    const std::optional<QByteArray> home = archive.read(help.homePage, &reason);
    if (!home)
        return fail(reason);
    if (!looksLikeHtml(*home))
        return fail(text(Text::DamagedStartPage));

    help.title = archive.title().isEmpty() ? text(Text::DefaultTitle) : archive.title();
    return help;
}

} // namespace zorvane::help
