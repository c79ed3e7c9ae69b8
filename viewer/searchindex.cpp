#include "viewer/searchindex.hpp"

#include "viewer/chmarchive.hpp"
#include "viewer/helpfile.hpp"
#include "viewer/sitemap.hpp"

#include <QSet>

#include <algorithm>
#include <array>
#include <string>

namespace zorvane::help {

namespace {

char16_t foldSlowly(char16_t c) {
    const QChar ch(c);
    if (ch.isSurrogate())
        return c;
    const QString decomposed = QString(ch).normalized(QString::NormalizationForm_D);
    const char16_t base = decomposed.isEmpty() ? c : decomposed.front().unicode();
    const char32_t folded = QChar::toCaseFolded(char32_t(base));
    return folded <= 0xFFFF ? char16_t(folded) : base;
}

// The Latin letters with accents, worked out once.
constexpr char16_t kTableEnd = 0x250;
const std::array<char16_t, kTableEnd>& latinTable() {
    static const std::array<char16_t, kTableEnd> table = [] {
        std::array<char16_t, kTableEnd> t{};
        for (char16_t c = 0; c < kTableEnd; ++c)
            t[c] = c < 0x80 ? (c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c) : foldSlowly(c);
        return t;
    }();
    return table;
}

bool isWordChar(char16_t c) {
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
    return QChar::isLetterOrNumber(c);
}

bool isMark(char16_t c) {
    return c >= 0x300 && QChar::isMark(c);
}

bool isBlockTag(QStringView name) {
    static const QSet<QString> blocks{
        QStringLiteral("p"),     QStringLiteral("br"),  QStringLiteral("div"),
        QStringLiteral("li"),    QStringLiteral("td"),  QStringLiteral("th"),
        QStringLiteral("tr"),    QStringLiteral("h1"),  QStringLiteral("h2"),
        QStringLiteral("h3"),    QStringLiteral("h4"),  QStringLiteral("h5"),
        QStringLiteral("h6"),    QStringLiteral("ul"),  QStringLiteral("ol"),
        QStringLiteral("table"), QStringLiteral("hr"),  QStringLiteral("dt"),
        QStringLiteral("dd"),    QStringLiteral("pre"), QStringLiteral("blockquote"),
        QStringLiteral("body"),  QStringLiteral("img"), QStringLiteral("caption")};
    return blocks.contains(name.toString());
}

} // namespace

char16_t foldForSearch(char16_t c) {
    if (c < kTableEnd)
        return latinTable()[c];
    return foldSlowly(c);
}

QString foldForSearch(QStringView text) {
    QString folded(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (const QChar c : text)
        *out++ = foldForSearch(c.unicode());
    return folded;
}

void forEachSearchWord(QStringView text,
                       const std::function<void(QStringView, qsizetype, qsizetype)>& found) {
    std::u16string word;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isWordChar(text[i].unicode())) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        word.clear();
        while (i < n) {
            const char16_t c = text[i].unicode();
            if (isWordChar(c))
                word.push_back(foldForSearch(c));
            else if (!isMark(c))
                break;
            ++i;
        }
        found(QStringView(word.data(), qsizetype(word.size())), start, i);
    }
}

QStringList searchWords(QStringView query) {
    QStringList words;
    QSet<QString> seen;
    forEachSearchWord(query, [&](QStringView word, qsizetype, qsizetype) {
        const QString w = word.toString();
        if (!seen.contains(w)) {
            seen.insert(w);
            words << w;
        }
    });
    return words;
}

QString readableText(QStringView html) {
    QString out;
    out.reserve(html.size());
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html[i];
        if (c != u'<') {
            out.append(c);
            ++i;
            continue;
        }
        if (html.sliced(i).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(u"-->", i + 4);
            i = end < 0 ? n : end + 3;
            out.append(u' ');
            continue;
        }
        qsizetype j = i + 1;
        const bool closing = j < n && html[j] == u'/';
        if (closing)
            ++j;
        const qsizetype nameStart = j;
        while (j < n && (html[j].isLetterOrNumber()))
            ++j;
        if (j == nameStart && !closing && (j >= n || html[j] != u'!')) {
            out.append(c); // a '<' in text
            ++i;
            continue;
        }
        const QString name = html.sliced(nameStart, j - nameStart).toString().toLower();
        // The end of the tag, past quoted values that may hold '>'.
        QChar quote;
        while (j < n) {
            const QChar d = html[j];
            if (!quote.isNull()) {
                if (d == quote)
                    quote = QChar();
            } else if (d == u'"' || d == u'\'') {
                quote = d;
            } else if (d == u'>') {
                break;
            }
            ++j;
        }
        i = j < n ? j + 1 : n;
        if (!closing && (name == u"script" || name == u"style" || name == u"title")) {
            const QString end = QStringLiteral("</") + name;
            const qsizetype close = html.indexOf(end, i, Qt::CaseInsensitive);
            if (close < 0) {
                i = n;
            } else {
                const qsizetype gt = html.indexOf(u'>', close);
                i = gt < 0 ? n : gt + 1;
            }
            out.append(u' ');
            continue;
        }
        if (isBlockTag(name))
            out.append(u' ');
    }
    return decodeEntities(out);
}

SearchIndex::SearchIndex(const ChmArchive& archive) {
    std::vector<int> inTitle;
    std::vector<int> inBody;
    std::vector<int> touched;
    auto count = [&](QStringView word, std::vector<int>& counts) {
        int id = wordId(word);
        if (id < 0) {
            words_.push_back(word.toString());
            id = static_cast<int>(postings_.size());
            wordIds_.insert(QStringView(words_.back()), id);
            postings_.emplace_back();
            inTitle.push_back(0);
            inBody.push_back(0);
        }
        if (inTitle[id] == 0 && inBody[id] == 0)
            touched.push_back(id);
        ++counts[id];
    };

    const QStringList files = archive.files();
    for (const QString& path : files) {
        if (!path.endsWith(u".htm", Qt::CaseInsensitive) &&
            !path.endsWith(u".html", Qt::CaseInsensitive))
            continue;
        const std::optional<QByteArray> bytes = archive.read(path);
        if (!bytes || !looksLikeHtml(*bytes))
            continue;
        const QString html = decodeArchiveText(*bytes);
        QString title = pageTitle(html);
        if (title.isEmpty())
            title = path.section(u'/', -1);
        const int topic = static_cast<int>(topics_.size());
        topics_.push_back({path, title});

        forEachSearchWord(title,
                          [&](QStringView word, qsizetype, qsizetype) { count(word, inTitle); });
        forEachSearchWord(readableText(html),
                          [&](QStringView word, qsizetype, qsizetype) { count(word, inBody); });
        for (const int id : touched) {
            postings_[id].push_back({topic, inTitle[id], inBody[id]});
            inTitle[id] = 0;
            inBody[id] = 0;
        }
        touched.clear();
    }
}

int SearchIndex::wordId(QStringView word) const {
    return wordIds_.value(word, -1);
}

std::vector<int> SearchIndex::find(QStringView query) const {
    const QStringList words = searchWords(query);
    if (words.isEmpty())
        return {};
    std::vector<const std::vector<Posting>*> lists;
    for (const QString& word : words) {
        const int id = wordId(word);
        if (id < 0)
            return {};
        lists.push_back(&postings_[id]);
    }
    // Every list holds its topics in order: walk the shortest, look the others up.
    std::sort(lists.begin(), lists.end(),
              [](const auto* a, const auto* b) { return a->size() < b->size(); });
    struct Candidate {
        int topic;
        int wordsInTitle = 0;
        int occurrences = 0;
    };
    std::vector<Candidate> found;
    for (const Posting& first : *lists.front()) {
        Candidate candidate{first.topic, first.inTitle > 0, first.inTitle + first.inBody};
        bool everyWord = true;
        for (size_t w = 1; w < lists.size() && everyWord; ++w) {
            const auto& list = *lists[w];
            const auto at =
                std::lower_bound(list.begin(), list.end(), first.topic,
                                 [](const Posting& p, int topic) { return p.topic < topic; });
            if (at == list.end() || at->topic != first.topic) {
                everyWord = false;
                break;
            }
            candidate.wordsInTitle += at->inTitle > 0;
            candidate.occurrences += at->inTitle + at->inBody;
        }
        if (everyWord)
            found.push_back(candidate);
    }
    const int wanted = static_cast<int>(words.size());
    std::sort(found.begin(), found.end(), [&](const Candidate& a, const Candidate& b) {
        const bool aAll = a.wordsInTitle == wanted;
        const bool bAll = b.wordsInTitle == wanted;
        if (aAll != bAll)
            return aAll;
        if (a.wordsInTitle != b.wordsInTitle)
            return a.wordsInTitle > b.wordsInTitle;
        if (a.occurrences != b.occurrences)
            return a.occurrences > b.occurrences;
        const int byTitle =
            topics_[a.topic].title.compare(topics_[b.topic].title, Qt::CaseInsensitive);
        return byTitle != 0 ? byTitle < 0 : a.topic < b.topic;
    });
    std::vector<int> ranked;
    ranked.reserve(found.size());
    for (const Candidate& c : found)
        ranked.push_back(c.topic);
    return ranked;
}

} // namespace zorvane::help
