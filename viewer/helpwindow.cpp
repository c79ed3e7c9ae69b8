#include "viewer/helpwindow.hpp"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace zorvane::help {

namespace {

constexpr int kLocalRole = Qt::UserRole;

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
constexpr int kKeywordRole = Qt::UserRole + 1;

// The default device resolution that the text layout scales pictures from, as Qt's own.
qreal layoutDpi() {
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 100;
}

QString missingPage(const QString& path) {
    return QStringLiteral("<h3>%1</h3><p>%2</p>")
        .arg(HelpBrowser::tr("Page not found"),
             HelpBrowser::tr("The page %1 cannot be read from the help file.")
                 .arg(path.toHtmlEscaped()));
}

} // namespace

// ---------------------------------------------------------------------------------------

// Lays out and draws the pictures of a page from the archive alone. Qt's own handler,
// given no picture for a name (or, from its cache, a style sheet of the same name), loads
// the name from disk; this one never does, and shows the browser's placeholder instead.
// The text layout hands it on to the copy of the document made for printing.
class ArchivePictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit ArchivePictures(HelpBrowser* browser) : QObject(browser), browser_(browser) {}

    QSizeF intrinsicSize(QTextDocument* document, int, const QTextFormat& format) override {
        const QTextImageFormat image = format.toImageFormat();
        QSizeF size = browser_->picture(image.name()).deviceIndependentSize();
        const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
        const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
        if (hasWidth && hasHeight)
            size = QSizeF(image.width(), image.height());
        else if (hasWidth)
            size = QSizeF(image.width(), size.height() * image.width() / size.width());
        else if (hasHeight)
            size = QSizeF(size.width() * image.height() / size.height(), image.height());
        if (const QPaintDevice* device = document->documentLayout()->paintDevice())
            size *= device->logicalDpiY() / layoutDpi();
        return size;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        painter->drawImage(rect, browser_->picture(format.toImageFormat().name()));
    }

private:
    HelpBrowser* browser_;
};

HelpBrowser::HelpBrowser(const ChmArchive& archive, UrlOpener& opener, QWidget* parent)
    : QTextBrowser(parent), archive_(archive), opener_(opener) {
    document()->documentLayout()->registerHandler(QTextFormat::ImageObject,
                                                  new ArchivePictures(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

QImage HelpBrowser::missingPicture() {
    // A grey frame with a cross, the size of a small icon.
    static const QImage picture = [] {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0xf0, 0xf0, 0xf0));
        QPainter painter(&image);
        painter.setPen(QColor(0x90, 0x90, 0x90));
        painter.drawRect(0, 0, 15, 15);
        painter.drawLine(4, 4, 11, 11);
        painter.drawLine(11, 4, 4, 11);
        return image;
    }();
    return picture;
}

QImage HelpBrowser::archivePicture(const QUrl& name) const {
    const QString key = name.toString();
    const auto known = pictures_.constFind(key);
    if (known != pictures_.constEnd())
        return *known;
    QImage image;
    if (name.scheme().isEmpty() && name.host().isEmpty()) {
        const QString path = resolveArchivePath(currentPage_, name.path());
        if (!path.isEmpty())
            if (const std::optional<QByteArray> data = archive_.read(path))
                image = QImage::fromData(*data);
    }
    pictures_.insert(key, image);
    return image;
}

QImage HelpBrowser::picture(const QString& name) const {
    const QImage image = archivePicture(QUrl(name));
    return image.isNull() ? missingPicture() : image;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // Pictures of the page are drawn by ArchivePictures; what is asked here is for
    // backgrounds and style sheets. Whatever is not found gets an empty answer rather
    // than none: given none, the document would look for the name on disk.
    if (type == QTextDocument::ImageResource) {
        const QImage image = archivePicture(name);
        return image.isNull() ? QVariant(QByteArray()) : QVariant(image);
    }
    if (!name.scheme().isEmpty() || !name.host().isEmpty())
        return QByteArray();
    const QString path = resolveArchivePath(currentPage_, name.path());
    if (path.isEmpty())
        return QByteArray();
    const std::optional<QByteArray> data = archive_.read(path);
    if (!data)
        return QByteArray();
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
        return decodeArchiveText(*data);
    return *data;
}

void HelpBrowser::openPage(const QString& path, const QString& fragment) {
    if (path.isEmpty())
        return;
    if (position_ >= 0 && history_[position_].path == path &&
        history_[position_].fragment == fragment)
        return;
    history_.resize(position_ + 1);
    history_.push_back({path, fragment});
    position_ = static_cast<int>(history_.size()) - 1;
    showPlace(history_.back());
    historyMoved();
}

void HelpBrowser::backward() {
    if (!isBackwardAvailable())
        return;
    --position_;
    showPlace(history_[position_]);
    historyMoved();
}

void HelpBrowser::forward() {
    if (!isForwardAvailable())
        return;
    ++position_;
    showPlace(history_[position_]);
    historyMoved();
}

void HelpBrowser::home() {
    openPage(homePage_);
}

void HelpBrowser::reload() {
    if (position_ < 0)
        return;
    const Place place = history_[position_];
    currentPage_.clear(); // shows the page afresh, not only its anchor
    showPlace(place);
}

void HelpBrowser::historyMoved() {
    emit backwardAvailable(isBackwardAvailable());
    emit forwardAvailable(isForwardAvailable());
    emit historyChanged();
}

void HelpBrowser::showPlace(const Place& place) {
    if (place.path != currentPage_) {
        currentPage_ = place.path;
        pictures_.clear();
        const std::optional<QByteArray> bytes = archive_.read(place.path);
        QString styles;
        QString html;
        if (bytes && looksLikeHtml(*bytes)) {
            html = decodeArchiveText(*bytes);
            // The document does not fetch linked style sheets itself.
            const QStringList sheets = linkedStyleSheets(html);
            for (const QString& sheet : sheets) {
                const QString cssPath = resolveArchivePath(place.path, sheet);
                if (cssPath.isEmpty())
                    continue;
                if (const std::optional<QByteArray> css = archive_.read(cssPath))
                    styles += decodeArchiveText(*css) + u'\n';
            }
        } else {
            html = missingPage(place.path);
        }
        document()->setDefaultStyleSheet(styles);
        setHtml(html);
        emit pageShown(place.path);
    }
    if (!place.fragment.isEmpty())
        scrollToAnchor(place.fragment);
    else
        verticalScrollBar()->setValue(0);
}

void HelpBrowser::followLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        opener_.open(url);
        return;
    }
    if (scheme == u"mailto") {
        const QUrl mail = plainMailLink(url);
        if (mail.isValid())
            opener_.open(mail);
        return;
    }
    if (scheme.isEmpty() && url.host().isEmpty()) {
        if (url.path().isEmpty()) {
            if (url.hasFragment() && position_ >= 0)
                openPage(currentPage_, url.fragment());
            return;
        }
        openPage(resolveArchivePath(currentPage_, url.path()), url.fragment());
        return;
    }
    if (scheme == u"ms-its" || scheme == u"mk" || scheme == u"its") {
        // A page of this same file named in full; other files are not followed.
        const QString whole = QUrl::fromPercentEncoding(
            url.toString(QUrl::RemoveFragment | QUrl::FullyEncoded).toUtf8());
        openPage(sitemapTarget(archive_, whole), url.fragment());
    }
    // file:, javascript: and whatever else: nothing happens.
}

// ---------------------------------------------------------------------------------------

QUrl plainMailLink(const QUrl& link) {
    if (link.scheme().compare(u"mailto", Qt::CaseInsensitive) != 0)
        return {};
    // Every address as the mail program will read it: decoded, so that an encoded "?" or
    // "&" cannot smuggle a parameter in.
    const QStringList addresses = link.path(QUrl::FullyDecoded).split(u',', Qt::SkipEmptyParts);
    static const QRegularExpression address(
        QStringLiteral("^[\\w.!#$'*+/=^`{|}~-]+@[\\w-]+(\\.[\\w-]+)*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList kept;
    for (const QString& a : addresses) {
        const QString trimmed = a.trimmed();
        if (!address.match(trimmed).hasMatch())
            return {};
        kept << trimmed;
    }
    if (kept.isEmpty())
        return {};
    QString subject;
    QString body;
    const QUrlQuery query(link);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key.compare(u"subject", Qt::CaseInsensitive) == 0 && subject.isNull())
            subject = value;
        else if (key.compare(u"body", Qt::CaseInsensitive) == 0 && body.isNull())
            body = value;
    }
    QUrl plain;
    plain.setScheme(QStringLiteral("mailto"));
    plain.setPath(kept.join(u','), QUrl::DecodedMode);
    QUrlQuery carried;
    if (!subject.isNull())
        carried.addQueryItem(QStringLiteral("subject"), QString(subject).replace(u'%', "%25"));
    if (!body.isNull())
        carried.addQueryItem(QStringLiteral("body"), QString(body).replace(u'%', "%25"));
    if (!carried.isEmpty())
        plain.setQuery(carried);
    return plain;
}

StartTab startTabFor(const QString& command) {
    return command.trimmed() == u"2" ? StartTab::Index : StartTab::Contents;
}

HelpWindow::HelpWindow(HelpFile help, StartTab tab, UrlOpener& opener, QWidget* parent)
    : QMainWindow(parent), help_(std::move(help)) {
    setWindowTitle(help_.title);

    browser_ = new HelpBrowser(*help_.archive, opener, this);
    browser_->setHomePage(help_.homePage);

    tabs_ = new QTabWidget(this);
    contents_ = new QTreeWidget(tabs_);
    contents_->setHeaderHidden(true);
    contents_->setUniformRowHeights(true);
    tabs_->addTab(contents_, tr("Contents"));

    auto* indexPane = new QWidget(tabs_);
    auto* indexLayout = new QVBoxLayout(indexPane);
    filter_ = new QLineEdit(indexPane);
    filter_->setPlaceholderText(tr("Type a keyword"));
    filter_->setClearButtonEnabled(true);
    keywords_ = new QListWidget(indexPane);
    topicsLabel_ = new QLabel(indexPane);
    topicsLabel_->setWordWrap(true);
    topics_ = new QListWidget(indexPane);
    indexLayout->addWidget(filter_);
    indexLayout->addWidget(keywords_, 3);
    indexLayout->addWidget(topicsLabel_);
    indexLayout->addWidget(topics_, 1);
    topicsLabel_->hide();
    topics_->hide();
    tabs_->addTab(indexPane, tr("Index"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    auto* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"));
    back_->setShortcut(QKeySequence::Back);
    forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"));
    forward_->setShortcut(QKeySequence::Forward);
    home_ = bar->addAction(homeIcon(this), tr("Home"));
    home_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &HelpBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &HelpBrowser::forward);
    connect(home_, &QAction::triggered, browser_, &HelpBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &HelpBrowser::pageShown, this, &HelpWindow::pageShown);

    buildContents();
    buildIndex();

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

void HelpWindow::buildContents() {
    // Iterative, so the depth of the tree never meets the depth of the stack.
    struct Pending {
        const std::vector<ContentsEntry>* entries;
        QTreeWidgetItem* parent;
    };
    std::vector<Pending> pending{{&help_.contents, nullptr}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        for (const ContentsEntry& entry : *next.entries) {
            auto* item =
                next.parent ? new QTreeWidgetItem(next.parent) : new QTreeWidgetItem(contents_);
            item->setText(0, entry.title.isEmpty() ? entry.local : entry.title);
            item->setData(0, kLocalRole, entry.local);
            if (!entry.children.empty())
                pending.push_back({&entry.children, item});
        }
    }
    contents_->expandAll();
    auto open = [this](QTreeWidgetItem* item) {
        if (item)
            openLocal(item->data(0, kLocalRole).toString());
    };
    connect(contents_, &QTreeWidget::itemClicked, this, open);
    connect(contents_, &QTreeWidget::itemActivated, this, open);
}

void HelpWindow::buildIndex() {
    for (int i = 0; i < static_cast<int>(help_.index.size()); ++i) {
        auto* item = new QListWidgetItem(help_.index[i].keyword, keywords_);
        item->setData(kKeywordRole, i);
    }
    connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::filterKeywords);
    connect(filter_, &QLineEdit::returnPressed, this,
            [this] { chooseKeyword(keywords_->currentItem()); });
    connect(keywords_, &QListWidget::itemClicked, this, &HelpWindow::chooseKeyword);
    connect(keywords_, &QListWidget::itemActivated, this, &HelpWindow::chooseKeyword);
    auto openTopic = [this](QListWidgetItem* item) {
        if (item)
            openLocal(item->data(kLocalRole).toString());
    };
    connect(topics_, &QListWidget::itemClicked, this, openTopic);
    connect(topics_, &QListWidget::itemActivated, this, openTopic);
}

void HelpWindow::filterKeywords(const QString& text) {
    const QString wanted = text.trimmed();
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < keywords_->count(); ++row) {
        QListWidgetItem* item = keywords_->item(row);
        const bool shown = item->text().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    keywords_->setCurrentItem(first);
    if (first)
        keywords_->scrollToItem(first);
}

void HelpWindow::chooseKeyword(QListWidgetItem* item) {
    if (!item || item->isHidden())
        return;
    const int at = item->data(kKeywordRole).toInt();
    if (at < 0 || at >= static_cast<int>(help_.index.size()))
        return;
    const IndexEntry& entry = help_.index[at];
    topics_->clear();
    if (entry.topics.size() == 1) {
        topicsLabel_->hide();
        topics_->hide();
        openLocal(entry.topics.front().local);
        return;
    }
    topicsLabel_->setText(tr("Topics for \u201c%1\u201d:").arg(entry.keyword));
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
    // The contents follow the page, whichever way it was reached.
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        if (sitemapTarget(*help_.archive, (*it)->data(0, kLocalRole).toString()) == path) {
            const QSignalBlocker blocker(contents_);
            contents_->setCurrentItem(*it);
            return;
        }
    }
}

} // namespace zorvane::help

#include "helpwindow.moc"
