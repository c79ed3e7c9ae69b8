#pragma once

// Full-text search over the pages of a help file: words as typed, compared without case
// and accents ("Défaut" finds "defaut"), every word required.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <functional>
#include <vector>

namespace zorvane::help {

class ChmArchive;

// A character as search compares it: lower case, accents dropped. One UTF-16 unit for
// one, so positions in a folded text are positions in the text.
char16_t foldForSearch(char16_t c);
QString foldForSearch(QStringView text);

// Calls found(word, start, end) for each word of text, in order: a run of letters and
// digits, folded, combining accents left out; start and end are positions in text.
void forEachSearchWord(QStringView text,
                       const std::function<void(QStringView, qsizetype, qsizetype)>& found);

// The distinct words of a query, folded, in the order typed.
QStringList searchWords(QStringView query);

// The text a reader sees in an HTML page: tags, comments, scripts, style sheets and the
// title left out, entities replaced, block elements apart.
QString readableText(QStringView html);

class SearchIndex {
public:
    struct Topic {
        QString path;  // in the archive
        QString title; // the page's title, else its file name
    };

    // Reads every page of the archive.
    explicit SearchIndex(const ChmArchive& archive);

    const std::vector<Topic>& topics() const { return topics_; }

    // The topics that hold every word of the query, best first: those with every word in
    // the title, then by the number of words in the title, then by how often the words
    // occur; title order breaks ties. Empty when the query has no word.
    std::vector<int> find(QStringView query) const;

private:
    struct Posting {
        int topic;
        int inTitle;
        int inBody;
    };
    int wordId(QStringView word) const;

    std::vector<Topic> topics_;
    std::deque<QString> words_;                  // every word once; the keys below view them
    QHash<QStringView, int> wordIds_;            // word -> its place in postings_
    std::vector<std::vector<Posting>> postings_; // by word, in topic order
};

} // namespace zorvane::help
