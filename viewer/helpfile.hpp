#pragma once

// A help file opened and checked as a whole before any window shows it.

#include "viewer/chmarchive.hpp"
#include "viewer/sitemap.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace zorvane::help {

struct HelpFile {
    std::unique_ptr<ChmArchive> archive;
    std::vector<ContentsEntry> contents;
    std::vector<IndexEntry> index;
    QString title;    // the file's own title, or the viewer's name
    QString homePage; // archive path of the page shown first
};

// Opens a help file and reads its contents, index and first page. When any of them
// cannot be read, or read as nonsense, gives nothing and the reason in error.
std::optional<HelpFile> loadHelpFile(const QString& fileName, QString* error);

// Whether an object read from the archive can be an HTML page or sitemap: it starts
// with a tag and holds no control characters but blanks. A damaged archive can hand back
// the right number of zeros, garbage, or bytes from the middle of another object, without
// reporting an error.
bool looksLikeHtml(const QByteArray& bytes);

// The archive path of a sitemap's "Local" value, written relative to the root.
// Accepts "topics/a.htm", "/topics/a.htm" and the same file named with the
// "ms-its:" and "mk:@MSITStore:" forms; the empty text otherwise.
QString sitemapTarget(const ChmArchive& archive, const QString& local);

} // namespace zorvane::help
