#include "viewer/helpwindow.hpp"

#include "viewer/helpbrowser.hpp"
#include "viewer/viewertexts.hpp"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace zorvane::help {

namespace {

constexpr int kLocalRole = Qt::UserRole;
constexpr int kKeywordRole = Qt::UserRole + 1;

// The desktop theme's home icon, else a small house in the style's text colour.
QIcon homeIcon(const QWidget* widget) {
    if (QIcon::hasThemeIcon(QStringLiteral("go-home")))
        return QIcon::fromTheme(QStringLiteral("go-home"));
    const int size = widget->style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    QPixmap pixmap(size * 2, size * 2); // drawn at twice the size for sharp scaling
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixmap.width() / 16.0, pixmap.height() / 16.0);
    painter.setPen(QPen(widget->palette().color(QPalette::ButtonText), 1.4, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({{1.5, 8.0}, {8.0, 2.0}, {14.5, 8.0}}));
    painter.drawPolyline(QPolygonF({{3.5, 6.5}, {3.5, 14.0}, {12.5, 14.0}, {12.5, 6.5}}));
    painter.drawRect(QRectF(6.5, 9.5, 3.0, 4.5));
    painter.end();
    return QIcon(pixmap);
}

// The archive paths of the pages a language's contents and index name, in their order.
QStringList namedPages(const HelpFile& help, Language language) {
    const Translation* translation = translationOf(help, language);
    QStringList pages{translation ? translation->homePage : help.homePage};
    std::function<void(const std::vector<ContentsEntry>&)> contents =
        [&](const std::vector<ContentsEntry>& entries) {
            for (const ContentsEntry& entry : entries) {
                pages << sitemapTarget(*help.archive, entry.local);
                contents(entry.children);
            }
        };
    std::function<void(const std::vector<IndexEntry>&)> index =
        [&](const std::vector<IndexEntry>& entries) {
            for (const IndexEntry& entry : entries) {
                for (const IndexTopic& topic : entry.topics)
                    pages << sitemapTarget(*help.archive, topic.local);
                index(entry.children);
            }
        };
    contents(translation ? translation->contents : help.contents);
    index(translation ? translation->index : help.index);
    return pages;
}

} // namespace

StartTab startTabFor(const QString& command) {
    return command.trimmed() == u"2" ? StartTab::Index : StartTab::Contents;
}

ViewerRequest viewerRequest(const QStringList& arguments, const QLocale& system) {
    ViewerRequest request{
        arguments.value(1),
        startTabFor(arguments.value(2)),
        languageFromArgument(arguments.value(3)).value_or(languageFromLocale(system)),
        {}};
    const qsizetype separator = request.file.lastIndexOf(QLatin1StringView("::"));
    if (separator > 0) {
        const QString topic = request.file.mid(separator + 2);
        if (topic.startsWith(u'/') &&
            (topic.endsWith(QLatin1StringView(".htm"), Qt::CaseInsensitive) ||
             topic.endsWith(QLatin1StringView(".html"), Qt::CaseInsensitive))) {
            request.topic = topic;
            request.file.truncate(separator);
        }
    }
    return request;
}

HelpWindow::HelpWindow(HelpFile help, StartTab tab, UrlOpener& opener, QWidget* parent)
    : QMainWindow(parent), help_(std::move(help)) {
    if (readTranslation(help_, language()))
        shown_ = language();
    QWidget* pagePane = buildPage(opener);
    QWidget* navigationPane = buildNavigationPane();

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(navigationPane);
    splitter->addWidget(pagePane);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    buildActions();
    buildKeys();
    applyTexts();
    showLanguage(shown_);
    connect(browser_, &HelpBrowser::pageShown, this, &HelpWindow::pageShown);
    connect(browser_, &HelpBrowser::findChanged, this, &HelpWindow::findChanged);

    // Wide enough for the help's 800-pixel pictures beside the contents, where the screen
    // has room for it.
    QSize size(1160, 720);
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);
    splitter->setSizes({280, size.width() - 280});
    tabs_->setCurrentIndex(tab == StartTab::Index ? 1 : 0);
    browser_->home();
    if (tab == StartTab::Index)
        filter_->setFocus();
    else
        contents_->setFocus();
}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::openTopic(const QString& path) {
    QString page = pageIn(help_, path, shown_);
    if (page.isEmpty())
        page = pageIn(help_, path, Language::English);
    if (page.isEmpty())
        return false;
    browser_->openPage(page);
    return true;
}

QWidget* HelpWindow::buildPage(UrlOpener& opener) {
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    browser_ = new HelpBrowser(*help_.archive, opener, pane);
    browser_->setObjectName(QStringLiteral("page"));
    layout->addWidget(browser_, 1);
    buildFindBar(pane);
    return pane;
}

void HelpWindow::buildActions() {
    auto* bar = addToolBar(QString());
    navigation_ = bar;
    bar->setObjectName(QStringLiteral("navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto add = [&](const char* objectName, const QIcon& icon, Text name,
                   const QList<QKeySequence>& keys) {
        QAction* action = bar->addAction(icon, QString());
        action->setObjectName(QLatin1String(objectName));
        action->setShortcuts(keys);
        named_.push_back(
            {action, name,
             keys.isEmpty() ? QString() : keys.front().toString(QKeySequence::NativeText)});
        return action;
    };
    QAction* back = add("back", style()->standardIcon(QStyle::SP_ArrowBack), Text::Back,
                        {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    QAction* forward = add("forward", style()->standardIcon(QStyle::SP_ArrowForward), Text::Forward,
                           {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    QAction* home = add("home", homeIcon(this), Text::Home, {QKeySequence(Qt::ALT | Qt::Key_Home)});
    bar->addSeparator();
    QAction* find = add("find", QIcon::fromTheme(QStringLiteral("edit-find")), Text::FindInPage,
                        {QKeySequence(Qt::CTRL | Qt::Key_F)});
    QAction* zoomIn =
        add("zoomIn", QIcon::fromTheme(QStringLiteral("zoom-in")), Text::LargerText,
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)});
    QAction* zoomOut = add("zoomOut", QIcon::fromTheme(QStringLiteral("zoom-out")),
                           Text::SmallerText, {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    auto* zoomReset = new QAction(this);
    zoomReset->setObjectName(QStringLiteral("zoomReset"));
    zoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    named_.push_back({zoomReset, Text::NormalText, QString()});
    addAction(zoomReset);
    QAction* print = add("print", QIcon::fromTheme(QStringLiteral("document-print")),
                         Text::PrintTopic, {QKeySequence(Qt::CTRL | Qt::Key_P)});

    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &HelpBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &HelpBrowser::forward);
    connect(home, &QAction::triggered, browser_, &HelpBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(find, &QAction::triggered, this, &HelpWindow::showFindBar);
    connect(zoomIn, &QAction::triggered, this, [this] { browser_->stepZoom(1); });
    connect(zoomOut, &QAction::triggered, this, [this] { browser_->stepZoom(-1); });
    connect(zoomReset, &QAction::triggered, this, [this] { browser_->setZoom(100); });
    connect(print, &QAction::triggered, this, &HelpWindow::printWithDialog);
}

void HelpWindow::buildKeys() {
    // The keys that work anywhere in the window without a button of their own.
    auto* findNext = new QAction(this);
    findNext->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_G)});
    connect(findNext, &QAction::triggered, this, [this] {
        if (findBar_->isHidden() || browser_->matchCount() == 0)
            showFindBar();
        else
            browser_->findNext();
    });
    auto* findPrevious = new QAction(this);
    findPrevious->setShortcuts(
        {QKeySequence(Qt::SHIFT | Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)});
    connect(findPrevious, &QAction::triggered, this, [this] {
        if (findBar_->isHidden() || browser_->matchCount() == 0)
            showFindBar();
        else
            browser_->findPrevious();
    });
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &HelpWindow::escape);
    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    addActions({findNext, findPrevious, escape, close});
}

void HelpWindow::buildFindBar(QWidget* pane) {
    findBar_ = new QWidget(pane);
    findBar_->setObjectName(QStringLiteral("findBar"));
    auto* layout = new QHBoxLayout(findBar_);
    layout->setContentsMargins(4, 4, 4, 4);
    findBox_ = new QLineEdit(findBar_);
    findBox_->setObjectName(QStringLiteral("findBox"));
    findBox_->setClearButtonEnabled(true);
    auto button = [&](const char* objectName, QStyle::StandardPixmap icon, Text name,
                      const QString& shortcut) {
        auto* b = new QToolButton(findBar_);
        b->setObjectName(QLatin1String(objectName));
        b->setIcon(style()->standardIcon(icon));
        named_.push_back({b, name, shortcut});
        b->setAutoRaise(true);
        return b;
    };
    findPrevious_ =
        button("findPrevious", QStyle::SP_ArrowUp, Text::FindPrevious, QStringLiteral("Shift+F3"));
    findNext_ = button("findNext", QStyle::SP_ArrowDown, Text::FindNext, QStringLiteral("F3"));
    findStatus_ = new QLabel(findBar_);
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    findStatus_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 / 0000")));
    QToolButton* findClose =
        button("findClose", QStyle::SP_TitleBarCloseButton, Text::CloseFind, QStringLiteral("Esc"));
    layout->addWidget(findBox_, 1);
    layout->addWidget(findPrevious_);
    layout->addWidget(findNext_);
    layout->addWidget(findStatus_);
    layout->addStretch();
    layout->addWidget(findClose);
    pane->layout()->addWidget(findBar_);
    findBar_->hide();

    connect(findBox_, &QLineEdit::textChanged, browser_, &HelpBrowser::findText);
    connect(findBox_, &QLineEdit::returnPressed, this, [this] {
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)
            browser_->findPrevious();
        else
            browser_->findNext();
    });
    connect(findNext_, &QToolButton::clicked, browser_, &HelpBrowser::findNext);
    connect(findPrevious_, &QToolButton::clicked, browser_, &HelpBrowser::findPrevious);
    connect(findClose, &QToolButton::clicked, this, &HelpWindow::hideFindBar);
}

void HelpWindow::showFindBar() {
    findBar_->show();
    findBox_->setFocus(Qt::ShortcutFocusReason);
    findBox_->selectAll();
    if (!findBox_->text().isEmpty())
        browser_->findText(findBox_->text());
}

void HelpWindow::hideFindBar() {
    findBar_->hide();
    browser_->findText(QString());
    browser_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::findChanged() {
    const int count = browser_->matchCount();
    if (findBox_->text().isEmpty())
        findStatus_->clear();
    else if (count == 0)
        findStatus_->setText(text(Text::NoMatches));
    else
        findStatus_->setText(
            text(Text::MatchOf)
                .arg(QLocale().toString(browser_->currentMatch() + 1), QLocale().toString(count)));
    findNext_->setEnabled(count > 0);
    findPrevious_->setEnabled(count > 0);
}

void HelpWindow::escape() {
    if (!findBar_->isHidden())
        hideFindBar();
    else
        close();
}

void HelpWindow::printTopic(QPagedPaintDevice* printer) {
    browser_->print(printer);
}

void HelpWindow::printWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(browser_->documentTitle().isEmpty() ? help_.title
                                                           : browser_->documentTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() == QDialog::Accepted)
        printTopic(&printer);
}

void HelpWindow::buildSearch() {
    auto* pane = new QWidget(tabs_);
    searchPane_ = pane;
    auto* layout = new QVBoxLayout(pane);
    auto* row = new QHBoxLayout;
    searchBox_ = new QLineEdit(pane);
    searchBox_->setObjectName(QStringLiteral("searchBox"));
    searchBox_->setClearButtonEnabled(true);
    searchButton_ = new QPushButton(pane);
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    row->addWidget(searchBox_, 1);
    row->addWidget(searchButton_);
    searchStatus_ = new QLabel(pane);
    searchStatus_->setObjectName(QStringLiteral("searchStatus"));
    searchStatus_->setWordWrap(true);
    results_ = new QListWidget(pane);
    results_->setObjectName(QStringLiteral("searchResults"));
    results_->setUniformItemSizes(true);
    layout->addLayout(row);
    layout->addWidget(searchStatus_);
    layout->addWidget(results_, 1);
    tabs_->addTab(pane, QString());

    connect(searchBox_, &QLineEdit::returnPressed, this, &HelpWindow::search);
    connect(searchButton_, &QPushButton::clicked, this, &HelpWindow::search);
    // A topic opens as soon as it is chosen, by click, key or a screen reader's selection.
    connect(results_, &QListWidget::itemSelectionChanged, this, &HelpWindow::openResult);
    connect(results_, &QListWidget::itemActivated, this, &HelpWindow::openResult);
}

void HelpWindow::search() {
    const QSignalBlocker blocker(results_);
    results_->clear();
    resultPaths_.clear();
    searchWords_ = searchWords(searchBox_->text());
    if (searchWords_.isEmpty()) {
        searchStatus_->setText(text(Text::NoWords));
        return;
    }
    std::unique_ptr<SearchIndex>& searchIndex = searchIndexes_[int(shown_)];
    if (!searchIndex) {
        const Language language = shown_;
        searchIndex = std::make_unique<SearchIndex>(
            *help_.archive, namedPages(help_, language),
            [language](const QString& path) { return pageInLanguage(path, language); });
    }
    const std::vector<int> found = searchIndex->find(searchBox_->text());
    if (found.empty()) {
        searchStatus_->setText(text(Text::NothingFound));
        return;
    }
    searchStatus_->setText(
        text(Text::TopicsFound).arg(QLocale().toString(static_cast<qlonglong>(found.size()))));
    // All rows at once: one by one, each would be announced to the view on its own.
    QStringList titles;
    titles.reserve(static_cast<qsizetype>(found.size()));
    for (const int topic : found) {
        titles << searchIndex->topics()[topic].title;
        resultPaths_ << searchIndex->topics()[topic].path;
    }
    results_->addItems(titles);
}

void HelpWindow::openResult() {
    QListWidgetItem* item = results_->currentItem();
    const QList<QListWidgetItem*> selected = results_->selectedItems();
    if (!selected.isEmpty())
        item = selected.front();
    const int row = item ? results_->row(item) : -1;
    if (row < 0 || row >= resultPaths_.size())
        return;
    browser_->openPage(resultPaths_[row], QString(), searchWords_);
}

void HelpWindow::buildContents() {
    contents_ = new QTreeWidget(tabs_);
    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setHeaderHidden(true);
    contents_->setUniformRowHeights(true);
    tabs_->addTab(contents_, QString());
    auto open = [this](QTreeWidgetItem* item) {
        if (item)
            openLocal(item->data(0, kLocalRole).toString());
    };
    connect(contents_, &QTreeWidget::itemClicked, this, open);
    connect(contents_, &QTreeWidget::itemActivated, this, open);
}

void HelpWindow::fillContents() {
    const Translation* translation = translationOf(help_, shown_);
    contents_->clear();
    // Iterative, so the depth of the tree never meets the depth of the stack.
    struct Pending {
        const std::vector<ContentsEntry>* entries;
        QTreeWidgetItem* parent;
    };
    // The items are made apart from the tree and handed to it at once: one by one, each
    // would be announced to the view on its own.
    QList<QTreeWidgetItem*> top;
    std::vector<Pending> pending{{translation ? &translation->contents : &help_.contents, nullptr}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        for (const ContentsEntry& entry : *next.entries) {
            auto* item = new QTreeWidgetItem;
            item->setText(0, entry.title.isEmpty() ? entry.local : entry.title);
            item->setData(0, kLocalRole, entry.local);
            if (next.parent)
                next.parent->addChild(item);
            else
                top << item;
            if (!entry.children.empty())
                pending.push_back({&entry.children, item});
        }
    }
    contents_->addTopLevelItems(top);
    contents_->expandAll();
}

void HelpWindow::buildIndex() {
    auto* pane = new QWidget(tabs_);
    indexPane_ = pane;
    auto* layout = new QVBoxLayout(pane);
    filter_ = new QLineEdit(pane);
    filter_->setObjectName(QStringLiteral("indexFilter"));
    filter_->setClearButtonEnabled(true);
    keywords_ = new QTreeWidget(pane);
    keywords_->setObjectName(QStringLiteral("keywords"));
    keywords_->setHeaderHidden(true);
    keywords_->setUniformRowHeights(true);
    topicsLabel_ = new QLabel(pane);
    topicsLabel_->setObjectName(QStringLiteral("keywordTopicsLabel"));
    topicsLabel_->setWordWrap(true);
    topics_ = new QListWidget(pane);
    topics_->setObjectName(QStringLiteral("keywordTopics"));
    layout->addWidget(filter_);
    layout->addWidget(keywords_, 3);
    layout->addWidget(topicsLabel_);
    layout->addWidget(topics_, 1);
    topicsLabel_->hide();
    topics_->hide();
    tabs_->addTab(pane, QString());

    connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::filterKeywords);
    connect(filter_, &QLineEdit::returnPressed, this,
            [this] { chooseKeyword(keywords_->currentItem()); });
    connect(keywords_, &QTreeWidget::itemClicked, this, &HelpWindow::chooseKeyword);
    connect(keywords_, &QTreeWidget::itemActivated, this, &HelpWindow::chooseKeyword);
    auto openTopic = [this](QListWidgetItem* item) {
        if (item)
            openLocal(item->data(kLocalRole).toString());
    };
    connect(topics_, &QListWidget::itemClicked, this, openTopic);
    connect(topics_, &QListWidget::itemActivated, this, openTopic);
}

void HelpWindow::fillIndex() {
    const Translation* translation = translationOf(help_, shown_);
    keywords_->clear();
    keywordEntries_.clear();
    topics_->clear();
    topicsLabel_->hide();
    topics_->hide();
    // Iterative, as the contents: the depth of the index never meets that of the stack.
    struct Pending {
        const std::vector<IndexEntry>* entries;
        QTreeWidgetItem* parent;
    };
    QList<QTreeWidgetItem*> top;
    std::vector<Pending> pending{{translation ? &translation->index : &help_.index, nullptr}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        for (const IndexEntry& entry : *next.entries) {
            auto* item = new QTreeWidgetItem;
            if (next.parent)
                next.parent->addChild(item);
            else
                top << item;
            item->setText(0, entry.keyword);
            item->setData(0, kKeywordRole, static_cast<int>(keywordEntries_.size()));
            keywordEntries_.push_back(&entry);
            if (!entry.children.empty())
                pending.push_back({&entry.children, item});
        }
    }
    keywords_->addTopLevelItems(top);
    keywords_->expandAll();
    if (!filter_->text().isEmpty())
        filterKeywords(filter_->text());
}

void HelpWindow::filterKeywords(const QString& typed) {
    // As the search compares: "distancia" finds "distância".
    const QString wanted = foldForSearch(typed.trimmed());
    QTreeWidgetItem* first = nullptr;
    // A keyword shows when it matches, when one below it does (it is their parent) or
    // when one above it does (it belongs to that keyword). Returns whether item shows.
    std::function<bool(QTreeWidgetItem*, bool)> filter = [&](QTreeWidgetItem* item,
                                                             bool parentMatches) {
        const bool matches = foldForSearch(item->text(0)).contains(wanted);
        if (matches && !first)
            first = item;
        bool below = false;
        for (int i = 0; i < item->childCount(); ++i)
            below |= filter(item->child(i), parentMatches || matches);
        const bool shown = matches || below || parentMatches;
        item->setHidden(!shown);
        return shown;
    };
    for (int i = 0; i < keywords_->topLevelItemCount(); ++i)
        filter(keywords_->topLevelItem(i), false);
    keywords_->setCurrentItem(first);
    if (first)
        keywords_->scrollToItem(first);
}

void HelpWindow::chooseKeyword(QTreeWidgetItem* item) {
    if (!item || item->isHidden())
        return;
    const int at = item->data(0, kKeywordRole).toInt();
    if (at < 0 || at >= static_cast<int>(keywordEntries_.size()))
        return;
    const IndexEntry& entry = *keywordEntries_[at];
    if (entry.topics.empty())
        return; // a heading for the keywords under it
    topics_->clear();
    if (entry.topics.size() == 1) {
        topicsLabel_->hide();
        topics_->hide();
        openLocal(entry.topics.front().local);
        return;
    }
    topicsLabel_->setText(text(Text::TopicsFor).arg(entry.keyword));
    for (const IndexTopic& topic : entry.topics) {
        auto* choice = new QListWidgetItem(topicLabel(topic), topics_);
        choice->setData(kLocalRole, topic.local);
    }
    topicsLabel_->show();
    topics_->show();
    topics_->setCurrentRow(0);
}

QString HelpWindow::topicLabel(const IndexTopic& topic) const {
    if (!topic.title.isEmpty())
        return topic.title;
    const QString path = sitemapTarget(*help_.archive, topic.local);
    if (!path.isEmpty()) {
        if (const std::optional<QByteArray> page = help_.archive->read(path)) {
            const QString title = pageTitle(decodeArchiveText(*page));
            if (!title.isEmpty())
                return title;
        }
    }
    return topic.local;
}

void HelpWindow::openLocal(const QString& local) {
    const QString path = sitemapTarget(*help_.archive, local);
    if (path.isEmpty())
        return;
    const qsizetype hash = local.indexOf(u'#');
    browser_->openPage(path, hash >= 0 ? local.mid(hash + 1) : QString());
}

void HelpWindow::pageShown(const QString& path) {
    // The contents follow the page, whichever way it was reached, in its language too.
    // A language that does not read whole is no longer offered; the page is shown alone.
    const Language language = languageOfPage(help_, path);
    if (language != shown_) {
        if (readTranslation(help_, language)) {
            setLanguage(language);
            setToolkitLanguage(language);
            applyTexts();
            showLanguage(language);
        } else {
            offerLanguages();
        }
    }
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if (sitemapTarget(*help_.archive, (*it)->data(0, kLocalRole).toString()) == path) {
            const QSignalBlocker blocker(contents_);
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

QWidget* HelpWindow::buildNavigationPane() {
    // The language above the tabs whose contents, index and search it chooses, where a
    // narrow window never hides it as it can hide the end of a tool bar.
    auto* pane = new QWidget(this);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 4, 4, 0);
    languageLabel_ = new QLabel(pane);
    languageLabel_->setObjectName(QStringLiteral("languageLabel"));
    languageBox_ = new QComboBox(pane);
    languageBox_->setObjectName(QStringLiteral("language"));
    languageLabel_->setBuddy(languageBox_);
    for (int i = 0; i < kLanguageCount; ++i)
        languageBox_->addItem(languageName(static_cast<Language>(i)), i);
    offerLanguages();
    row->addWidget(languageLabel_);
    row->addWidget(languageBox_, 1);
    layout->addLayout(row);

    tabs_ = new QTabWidget(pane);
    tabs_->setObjectName(QStringLiteral("tabs"));
    buildContents();
    buildIndex();
    buildSearch();
    layout->addWidget(tabs_, 1);
    connect(languageBox_, &QComboBox::currentIndexChanged, this, &HelpWindow::chooseLanguage);
    languageBox_->view()->installEventFilter(this);
    return pane;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The open list hides itself on Esc without taking the key, which would then go on to
    // the window's own Esc and close the window: the list takes it.
    if (watched == languageBox_->view() && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        event->accept();
    return QMainWindow::eventFilter(watched, event);
}

void HelpWindow::offerLanguages() {
    auto* model = static_cast<QStandardItemModel*>(languageBox_->model());
    for (int row = 0; row < languageBox_->count(); ++row)
        model->item(row)->setEnabled(
            hasLanguage(help_, static_cast<Language>(languageBox_->itemData(row).toInt())));
}

void HelpWindow::applyTexts() {
    for (const Named& named : named_) {
        const QString name = text(named.name);
        const QString tip =
            named.keys.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, named.keys);
        if (auto* action = qobject_cast<QAction*>(named.object)) {
            action->setText(name);
            action->setToolTip(tip);
        } else if (auto* button = qobject_cast<QToolButton*>(named.object)) {
            button->setAccessibleName(name);
            button->setToolTip(tip);
        }
    }
    navigation_->setWindowTitle(text(Text::Navigation));
    languageLabel_->setText(text(Text::LanguageLabel));
    languageBox_->setAccessibleName(text(Text::HelpLanguage));
    languageBox_->setToolTip(text(Text::HelpLanguage));
    browser_->setAccessibleName(text(Text::Topic));
    findBox_->setPlaceholderText(text(Text::FindInPage));
    findBox_->setAccessibleName(text(Text::FindInPage));
    if (!findBox_->text().isEmpty())
        findChanged();

    tabs_->setTabText(tabs_->indexOf(contents_), text(Text::Contents));
    tabs_->setTabText(tabs_->indexOf(indexPane_), text(Text::Index));
    tabs_->setTabText(tabs_->indexOf(searchPane_), text(Text::Search));
    contents_->setAccessibleName(text(Text::Contents));
    filter_->setPlaceholderText(text(Text::TypeKeyword));
    filter_->setAccessibleName(text(Text::TypeKeyword));
    keywords_->setAccessibleName(text(Text::Keywords));
    topics_->setAccessibleName(text(Text::KeywordTopics));
    searchBox_->setPlaceholderText(text(Text::SearchWords));
    searchBox_->setAccessibleName(text(Text::SearchWords));
    searchButton_->setText(text(Text::Search));
    searchButton_->setAccessibleName(text(Text::Search));
    results_->setAccessibleName(text(Text::SearchResults));
}

void HelpWindow::showLanguage(Language language) {
    shown_ = language;
    {
        const QSignalBlocker blocker(languageBox_);
        languageBox_->setCurrentIndex(static_cast<int>(language));
    }
    // A language folder has no title of its own in the file: the viewer names it.
    setWindowTitle(language == Language::English ? help_.title
                                                 : textIn(language, Text::DefaultTitle));
    const Translation* translation = translationOf(help_, language);
    browser_->setHomePage(translation ? translation->homePage : help_.homePage);
    fillContents();
    fillIndex();
    // A search listed is run again in the language's own pages.
    if (searchWords_.isEmpty()) {
        results_->clear();
        resultPaths_.clear();
        searchStatus_->clear();
    } else {
        search();
    }
}

void HelpWindow::chooseLanguage(int row) {
    const auto language = static_cast<Language>(languageBox_->itemData(row).toInt());
    if (language != shown_) {
        if (readTranslation(help_, language)) {
            QString page = pageIn(help_, browser_->currentPage(), language);
            if (page.isEmpty()) {
                const Translation* translation = translationOf(help_, language);
                page = translation ? translation->homePage : help_.homePage;
            }
            // The page shown brings its language's contents, index, search and texts.
            browser_->openPage(page);
        } else {
            offerLanguages();
        }
    }
    // The list says the language shown, whatever came of the choice.
    const QSignalBlocker blocker(languageBox_);
    languageBox_->setCurrentIndex(static_cast<int>(shown_));
}

} // namespace zorvane::help
