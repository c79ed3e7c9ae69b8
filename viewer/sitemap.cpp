#include "viewer/sitemap.hpp"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace zorvane::help {

namespace {

struct Tag {
    QString name; // lower case
    bool closing = false;
    std::vector<std::pair<QString, QString>> attributes; // names lower case, values decoded
};

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

// Walks the tags of an HTML text, skipping text, comments and declarations. Every step
// moves forward, so any input ends.
class TagScanner {
public:
    explicit TagScanner(const QString& text) : s_(text) {}

    bool next(Tag& tag) {
        const qsizetype n = s_.size();
        while (pos_ < n) {
            const qsizetype lt = s_.indexOf(u'<', pos_);
            if (lt < 0) {
                pos_ = n;
                return false;
            }
            pos_ = lt + 1;
            if (pos_ >= n)
                return false;
            const QChar c = s_.at(pos_);
            if (c == u'!' && QStringView(s_).sliced(pos_).startsWith(u"!--")) {
                const qsizetype end = s_.indexOf(u"-->", pos_ + 3);
                pos_ = end < 0 ? n : end + 3;
                continue;
            }
            if (c == u'!' || c == u'?') {
                const qsizetype end = s_.indexOf(u'>', pos_);
                pos_ = end < 0 ? n : end + 1;
                continue;
            }
            tag = Tag{};
            if (c == u'/') {
                tag.closing = true;
                ++pos_;
            }
            if (pos_ >= n || !s_.at(pos_).isLetter())
                continue; // a stray '<' in text
            const qsizetype nameStart = pos_;
            while (pos_ < n && isNameChar(s_.at(pos_)))
                ++pos_;
            tag.name = s_.mid(nameStart, pos_ - nameStart).toLower();
            readAttributes(tag);
            return true;
        }
        return false;
    }

private:
    void skipSpace() {
        while (pos_ < s_.size() && isSpace(s_.at(pos_)))
            ++pos_;
    }

    void readAttributes(Tag& tag) {
        const qsizetype n = s_.size();
        while (pos_ < n) {
            skipSpace();
            if (pos_ >= n)
                return;
            const QChar c = s_.at(pos_);
            if (c == u'>') {
                ++pos_;
                return;
            }
            if (c == u'<')
                return; // an unclosed tag: the next one starts here
            if (c == u'/' || c == u'=' || c == u'"' || c == u'\'') {
                ++pos_;
                continue;
            }
            const qsizetype nameStart = pos_;
            while (pos_ < n) {
                const QChar d = s_.at(pos_);
                if (isSpace(d) || d == u'=' || d == u'>' || d == u'<' || d == u'/')
                    break;
                ++pos_;
            }
            QString name = s_.mid(nameStart, pos_ - nameStart).toLower();
            skipSpace();
            QString value;
            if (pos_ < n && s_.at(pos_) == u'=') {
                ++pos_;
                skipSpace();
                if (pos_ < n && (s_.at(pos_) == u'"' || s_.at(pos_) == u'\'')) {
                    const QChar quote = s_.at(pos_);
                    const qsizetype valueStart = pos_ + 1;
                    qsizetype end = s_.indexOf(quote, valueStart);
                    if (end < 0)
                        end = n;
                    value = s_.mid(valueStart, end - valueStart);
                    pos_ = end < n ? end + 1 : n;
                } else {
                    const qsizetype valueStart = pos_;
                    while (pos_ < n && !isSpace(s_.at(pos_)) && s_.at(pos_) != u'>')
                        ++pos_;
                    value = s_.mid(valueStart, pos_ - valueStart);
                }
            }
            tag.attributes.emplace_back(std::move(name), decodeEntities(value));
        }
    }

    const QString& s_;
    qsizetype pos_ = 0;
};

QString attribute(const Tag& tag, QStringView name) {
    for (const auto& [key, value] : tag.attributes)
        if (key == name)
            return value;
    return {};
}

bool hasAttribute(const Tag& tag, QStringView name) {
    for (const auto& attr : tag.attributes)
        if (attr.first == name)
            return true;
    return false;
}

// The sitemap as a flat sequence of objects and list openings and closings.
struct Event {
    enum Kind { Object, ListOpen, ListClose } kind;
    std::vector<std::pair<QString, QString>> params; // name lower case, value
};

std::vector<Event> readEvents(const QString& html) {
    std::vector<Event> events;
    TagScanner scanner(html);
    Tag tag;
    bool inObject = false;
    bool sitemapObject = false;
    std::vector<std::pair<QString, QString>> params;

    auto finishObject = [&] {
        if (inObject && sitemapObject && !params.empty())
            events.push_back({Event::Object, std::move(params)});
        params.clear();
        inObject = false;
    };

    while (scanner.next(tag)) {
        if (tag.name == u"object") {
            finishObject();
            if (!tag.closing) {
                inObject = true;
                const QString type = attribute(tag, u"type").trimmed();
                sitemapObject = !hasAttribute(tag, u"type") ||
                                type.compare(u"text/sitemap", Qt::CaseInsensitive) == 0;
            }
        } else if (tag.name == u"param") {
            if (inObject && !tag.closing)
                params.emplace_back(attribute(tag, u"name").trimmed().toLower(),
                                    attribute(tag, u"value"));
        } else if (tag.name == u"ul" || tag.name == u"ol") {
            finishObject();
            events.push_back({tag.closing ? Event::ListClose : Event::ListOpen, {}});
        } else if (tag.name == u"li") {
            finishObject();
        }
    }
    finishObject();
    return events;
}

struct NamedEntity {
    const char16_t* name;
    char16_t value;
};

constexpr NamedEntity kEntities[] = {
    {u"amp", u'&'},      {u"lt", u'<'},       {u"gt", u'>'},       {u"quot", u'"'},
    {u"apos", u'\''},    {u"nbsp", 0x00A0},   {u"copy", 0x00A9},   {u"reg", 0x00AE},
    {u"trade", 0x2122},  {u"ndash", 0x2013},  {u"mdash", 0x2014},  {u"hellip", 0x2026},
    {u"laquo", 0x00AB},  {u"raquo", 0x00BB},  {u"deg", 0x00B0},    {u"micro", 0x00B5},
    {u"middot", 0x00B7}, {u"times", 0x00D7},  {u"divide", 0x00F7}, {u"plusmn", 0x00B1},
    {u"sup2", 0x00B2},   {u"frac12", 0x00BD}, {u"szlig", 0x00DF},  {u"euro", 0x20AC},
    {u"lsquo", 0x2018},  {u"rsquo", 0x2019},  {u"ldquo", 0x201C},  {u"rdquo", 0x201D},
    {u"Agrave", 0x00C0}, {u"Aacute", 0x00C1}, {u"Acirc", 0x00C2},  {u"Auml", 0x00C4},
    {u"Ccedil", 0x00C7}, {u"Egrave", 0x00C8}, {u"Eacute", 0x00C9}, {u"Ecirc", 0x00CA},
    {u"Ouml", 0x00D6},   {u"Uuml", 0x00DC},   {u"agrave", 0x00E0}, {u"aacute", 0x00E1},
    {u"acirc", 0x00E2},  {u"auml", 0x00E4},   {u"aring", 0x00E5},  {u"ccedil", 0x00E7},
    {u"egrave", 0x00E8}, {u"eacute", 0x00E9}, {u"ecirc", 0x00EA},  {u"euml", 0x00EB},
    {u"iacute", 0x00ED}, {u"icirc", 0x00EE},  {u"iuml", 0x00EF},   {u"ntilde", 0x00F1},
    {u"oacute", 0x00F3}, {u"ocirc", 0x00F4},  {u"ouml", 0x00F6},   {u"oslash", 0x00F8},
    {u"uacute", 0x00FA}, {u"ucirc", 0x00FB},  {u"uuml", 0x00FC},
};

// The code point of a numeric reference's digits, or 0 when it is none or out of range.
char32_t numericReference(QStringView digits) {
    bool ok = false;
    uint value = 0;
    if (digits.startsWith(u'x') || digits.startsWith(u'X'))
        value = digits.sliced(1).toUInt(&ok, 16);
    else
        value = digits.toUInt(&ok, 10);
    if (!ok || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return value;
}

} // namespace

QString decodeArchiveText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

char32_t characterReference(QStringView body) {
    if (body.startsWith(u'#'))
        return numericReference(body.sliced(1));
    for (const auto& entity : kEntities)
        if (body == QStringView(entity.name))
            return entity.value;
    return 0;
}

QString decodeEntities(const QString& text) {
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c != u'&') {
            out.append(c);
            ++i;
            continue;
        }
        // A reference is at most a few characters up to its ';'.
        const qsizetype semi = text.indexOf(u';', i + 1);
        if (semi > i + 1 && semi - i <= 10) {
            if (const char32_t cp =
                    characterReference(QStringView(text).sliced(i + 1, semi - i - 1))) {
                out.append(QString::fromUcs4(&cp, 1));
                i = semi + 1;
                continue;
            }
        }
        out.append(c);
        ++i;
    }
    return out;
}

namespace {

// The lists of a sitemap being filled, innermost last. A list opens inside the entry
// before it, or at the level it is on when it follows no entry or would nest deeper than
// kMaxSitemapDepth; a close with nothing open is ignored. Only the innermost list grows,
// so the pointers to the outer ones stay valid.
template <class Entry> class NestedLists {
public:
    explicit NestedLists(std::vector<Entry>& root) : lists_{&root} {}

    void open() {
        std::vector<Entry>& current = innermost();
        const bool nests = int(lists_.size()) < kMaxSitemapDepth && !current.empty();
        lists_.push_back(nests ? &current.back().children : &current);
    }
    void close() {
        if (lists_.size() > 1)
            lists_.pop_back();
    }
    std::vector<Entry>& innermost() { return *lists_.back(); }

private:
    std::vector<std::vector<Entry>*> lists_;
};

} // namespace

std::vector<ContentsEntry> parseContents(const QString& html) {
    std::vector<ContentsEntry> root;
    NestedLists lists(root);

    for (Event& event : readEvents(html)) {
        switch (event.kind) {
        case Event::ListOpen:
            lists.open();
            break;
        case Event::ListClose:
            lists.close();
            break;
        case Event::Object: {
            ContentsEntry entry;
            bool haveName = false;
            bool haveLocal = false;
            for (const auto& [name, value] : event.params) {
                if (name == u"name" && !haveName) {
                    entry.title = value.trimmed();
                    haveName = true;
                } else if (name == u"local" && !haveLocal) {
                    entry.local = value.trimmed();
                    haveLocal = true;
                }
            }
            if (!entry.title.isEmpty() || !entry.local.isEmpty())
                lists.innermost().push_back(std::move(entry));
            break;
        }
        }
    }
    return root;
}

std::vector<ContentsEntry> parseContents(const QByteArray& bytes) {
    return parseContents(decodeArchiveText(bytes));
}

namespace {

// Drops the keywords with neither a topic nor a sub-keyword that stays.
void pruneIndex(std::vector<IndexEntry>& entries) {
    for (IndexEntry& entry : entries)
        pruneIndex(entry.children);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const IndexEntry& e) {
                                     return e.keyword.isEmpty() ||
                                            (e.topics.empty() && e.children.empty());
                                 }),
                  entries.end());
}

} // namespace

std::vector<IndexEntry> parseIndex(const QString& html) {
    std::vector<IndexEntry> root;
    NestedLists lists(root);
    for (Event& event : readEvents(html)) {
        switch (event.kind) {
        case Event::ListOpen:
            lists.open();
            break;
        case Event::ListClose:
            lists.close();
            break;
        case Event::Object: {
            // The first Name is the keyword. After it, a Name titles the Local that
            // follows; a Local with no Name of its own before it is titled by nothing. So
            // both "Name, Local, Local" and "Name, Name, Local, Name, Local" give two topics.
            IndexEntry entry;
            bool haveKeyword = false;
            QString pendingTitle;
            for (const auto& [name, value] : event.params) {
                if (name == u"name") {
                    if (!haveKeyword) {
                        entry.keyword = value.trimmed();
                        haveKeyword = true;
                    } else {
                        pendingTitle = value.trimmed();
                    }
                } else if (name == u"local") {
                    const QString local = value.trimmed();
                    if (!local.isEmpty())
                        entry.topics.push_back({pendingTitle, local});
                    pendingTitle.clear();
                }
            }
            if (!entry.keyword.isEmpty())
                lists.innermost().push_back(std::move(entry));
            break;
        }
        }
    }
    pruneIndex(root);
    return root;
}

std::vector<IndexEntry> parseIndex(const QByteArray& bytes) {
    return parseIndex(decodeArchiveText(bytes));
}

QStringList linkedStyleSheets(const QString& html) {
    QStringList sheets;
    TagScanner scanner(html);
    Tag tag;
    while (scanner.next(tag)) {
        if (tag.closing)
            continue;
        if (tag.name == u"body")
            break;
        if (tag.name != u"link")
            continue;
        const QStringList rel = attribute(tag, u"rel").toLower().split(u' ', Qt::SkipEmptyParts);
        const QString href = attribute(tag, u"href").trimmed();
        if (rel.contains(u"stylesheet") && !href.isEmpty())
            sheets.append(href);
    }
    return sheets;
}

QString pageTitle(const QString& html) {
    const qsizetype open = html.indexOf(u"<title", 0, Qt::CaseInsensitive);
    if (open < 0)
        return {};
    const qsizetype start = html.indexOf(u'>', open);
    if (start < 0)
        return {};
    const qsizetype end = html.indexOf(u"</title", start, Qt::CaseInsensitive);
    if (end < 0)
        return {};
    return decodeEntities(html.mid(start + 1, end - start - 1)).simplified();
}

int countEntries(const std::vector<ContentsEntry>& entries) {
    int count = 0;
    for (const ContentsEntry& entry : entries)
        count += 1 + countEntries(entry.children);
    return count;
}

int countEntries(const std::vector<IndexEntry>& entries) {
    int count = 0;
    for (const IndexEntry& entry : entries)
        count += 1 + countEntries(entry.children);
    return count;
}

} // namespace zorvane::help
