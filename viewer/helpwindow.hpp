#pragma once

// The help viewer's window: contents, index and search on the left, the topic on the
// right, a find bar under it.

#include "platform/urlopener.hpp"
#include "viewer/helpfile.hpp"
#include "viewer/searchindex.hpp"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLocale;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPagedPaintDevice;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorvane::help {

class HelpBrowser;

enum class StartTab { Contents, Index };

// The tab a command of the planner's Help menu asks for: "2" the index, anything else
// (usually "1", or nothing) the contents.
StartTab startTabFor(const QString& command);

// What the viewer's command line asks for: zorvane-help FILE [COMMAND [LANGUAGE]], the
// program's name first. LANGUAGE as languageFromArgument() reads it; without one, or with
// another text, the language of the system. FILE may name a topic to show first, as
// "Help.chm::/topics/a.htm": the text after the last "::" when it is an archive path of a
// page (it starts with '/' and ends in ".htm" or ".html"); a file's own name, which ends in
// ".chm", is never taken for one.
struct ViewerRequest {
    QString file;
    StartTab tab;
    Language language;
    QString topic; // "/topics/a.htm", or empty for the start page
};
ViewerRequest viewerRequest(const QStringList& arguments, const QLocale& system);

// Its widgets and actions have object names, by which tests and tools find them:
// "tabs" (Contents, Index, Search), "contents", "indexFilter", "keywords",
// "keywordTopics" (the topics of a keyword that has several) and "keywordTopicsLabel",
// "searchBox", "searchButton", "searchStatus", "searchResults"; "page" (the HelpBrowser),
// "findBar", "findBox", "findPrevious", "findNext", "findStatus", "findClose"; the tool
// bar "navigation" with the actions "back", "forward", "home", "find", "zoomIn",
// "zoomOut", "print", and "zoomReset" (Ctrl+0); the language list "language" above the
// tabs, and its label "languageLabel".
//
// The help is shown in one language at a time: the contents, the index and the search
// are those of the language of the page shown, and follow it when a page of another
// language is reached (by the language list, or back through the history). The language
// list names the six languages, those the file lacks (or that do not read whole)
// disabled; choosing one shows the same topic in it, or its start page where it does not
// have that topic, and puts the window's own texts in that language.
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // Texts are in the language set by setLanguage() before, and so is the help where the
    // file has it; in English where it does not.
    HelpWindow(HelpFile help, StartTab tab, UrlOpener& opener = desktopUrlOpener(),
               QWidget* parent = nullptr);
    ~HelpWindow() override;

    // The word index of the language shown, built by its first search; null until then.
    // Nothing shows whether it is built but the time a search takes, so it is asked here.
    const SearchIndex* searchIndex() const { return searchIndexes_[int(shown_)].get(); }

    // Shows a topic, given by its English archive path ("/topics/a.htm"), in the language
    // shown where the file has it there, else in English; false, and the page shown stays,
    // when the file has no such topic.
    bool openTopic(const QString& path);
    // Opens the keyword's topic, or offers its topics when it has several.
    void chooseKeyword(QTreeWidgetItem* item);
    // Searches every topic of the language shown for the words of the search box and
    // lists what it finds.
    void search();
    // Prints the topic shown, as it is shown, on a printer set up already.
    void printTopic(QPagedPaintDevice* printer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The pane of the page and its find bar.
    QWidget* buildPage(UrlOpener& opener);
    void buildContents();
    void buildIndex();
    void buildSearch();
    void buildFindBar(QWidget* pane);
    // The language list above the tabs.
    QWidget* buildNavigationPane();
    // The tool bar's actions; the keys without a button.
    void buildActions();
    void buildKeys();
    // Every text of the window, in the language of the texts.
    void applyTexts();
    // The contents and the index of the language shown.
    void fillContents();
    void fillIndex();
    // Shows the contents, index and search of a language, and its start page as Home.
    void showLanguage(Language language);
    // The reader's choice of the language list, and the languages it lets a reader choose:
    // those the file offers, less those found not to read whole.
    void chooseLanguage(int row);
    void offerLanguages();
    void filterKeywords(const QString& text);
    void openLocal(const QString& local);
    void openResult();
    QString topicLabel(const IndexTopic& topic) const;
    void pageShown(const QString& path);
    void showFindBar();
    void hideFindBar();
    void findChanged();
    void printWithDialog();
    void escape();

    struct Named {
        QObject* object; // an action or a button
        Text name;
        QString keys; // shown in its tool tip
    };

    HelpFile help_;
    Language shown_ = Language::English; // the help's language
    std::vector<Named> named_;
    HelpBrowser* browser_;
    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* filter_;
    QTreeWidget* keywords_;
    std::vector<const IndexEntry*> keywordEntries_; // by the number an item holds
    QLabel* topicsLabel_;
    QListWidget* topics_;
    QLineEdit* searchBox_;
    QLabel* searchStatus_;
    QListWidget* results_;
    QStringList searchWords_; // of the search listed
    QStringList resultPaths_; // of the topics listed, by row
    std::array<std::unique_ptr<SearchIndex>, kLanguageCount> searchIndexes_;
    QToolBar* navigation_;
    QLabel* languageLabel_;
    QComboBox* languageBox_;
    QWidget* searchPane_;
    QWidget* indexPane_;
    QPushButton* searchButton_;
    QWidget* findBar_;
    QLineEdit* findBox_;
    QLabel* findStatus_;
    QToolButton* findPrevious_;
    QToolButton* findNext_;
};

} // namespace zorvane::help
