#pragma once

// The help viewer's window: contents and index on the left, the topic on the right.

#include "platform/urlopener.hpp"
#include "viewer/helpfile.hpp"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QTextBrowser>

#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zorvane::help {

// Shows the pages of one archive. Every page, picture and style sheet comes from the
// archive, resolved against the folder of the page shown; nothing a page names is read
// from disk, network or a device. A picture that is missing or cannot be decoded is shown
// as missingPicture(); a background that is, is left out. Web links go to the opener when clicked,
// mail links as plainMailLink() makes them; other schemes do nothing.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(const ChmArchive& archive, UrlOpener& opener, QWidget* parent = nullptr);

    // Shows a page by archive path, adding it to the history.
    void openPage(const QString& path, const QString& fragment = {});
    void setHomePage(const QString& path) { homePage_ = path; }
    QString currentPage() const { return currentPage_; }

    bool isBackwardAvailable() const { return position_ > 0; }
    bool isForwardAvailable() const { return position_ + 1 < static_cast<int>(history_.size()); }

    QVariant loadResource(int type, const QUrl& name) override;
    // The picture a page's <img> names, as shown: from the archive, else missingPicture().
    QImage picture(const QString& name) const;
    // What stands in for a picture that the archive cannot give.
    static QImage missingPicture();

public slots:
    void backward() override;
    void forward() override;
    void home() override;
    void reload() override;

signals:
    void pageShown(const QString& path);

private:
    struct Place {
        QString path;
        QString fragment;
    };
    void followLink(const QUrl& url);
    // The picture at a name of the page shown, null when the archive has none.
    QImage archivePicture(const QUrl& name) const;
    // Shows a place of the history: its page, read afresh when it is not the one shown,
    // scrolled to its anchor or to the top.
    void showPlace(const Place& place);
    void historyMoved();

    const ChmArchive& archive_;
    UrlOpener& opener_;
    QString homePage_;
    QString currentPage_;
    std::vector<Place> history_;
    int position_ = -1;
    mutable QHash<QString, QImage> pictures_; // of the page shown, by name
};

// A mail link as it may leave the viewer: its addresses, and at most its subject and
// body; every other parameter (attachments, copies) dropped. An invalid QUrl when the
// link is not mailto: or names no address that is plainly one.
QUrl plainMailLink(const QUrl& link);

enum class StartTab { Contents, Index };

// The tab a command of the planner's Help menu asks for: "2" the index, anything else
// (usually "1", or nothing) the contents.
StartTab startTabFor(const QString& command);

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    HelpWindow(HelpFile help, StartTab tab, UrlOpener& opener = desktopUrlOpener(),
               QWidget* parent = nullptr);
    ~HelpWindow() override;

    const HelpFile& helpFile() const { return help_; }
    QTabWidget* tabs() const { return tabs_; }
    QTreeWidget* contentsTree() const { return contents_; }
    QLineEdit* indexFilter() const { return filter_; }
    QListWidget* keywordList() const { return keywords_; }
    // The topics of the keyword chosen last, shown when it has several.
    QListWidget* topicList() const { return topics_; }
    HelpBrowser* browser() const { return browser_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }

    // Opens the keyword's topic, or offers its topics when it has several.
    void chooseKeyword(QListWidgetItem* item);

private:
    void buildContents();
    void buildIndex();
    void filterKeywords(const QString& text);
    void openLocal(const QString& local);
    QString topicLabel(const IndexTopic& topic) const;
    void pageShown(const QString& path);

    HelpFile help_;
    HelpBrowser* browser_;
    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* filter_;
    QListWidget* keywords_;
    QLabel* topicsLabel_;
    QListWidget* topics_;
    QAction* back_;
    QAction* forward_;
    QAction* home_;
};

} // namespace zorvane::help
