#include "hyperlinklabel.hpp"

#include "model/errors.hpp"
#include "platform/urlopener.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QSvgRenderer>

namespace zorvane {

namespace {

// Anything else (file:, javascript:, data:, a relative address) could run or reveal
// something on the user's machine; a link of this program only ever leads to a web
// page or a new mail.
bool mayOpen(const QUrl& url) {
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

// Screen readers announce the label as a link they can press.
class HyperlinkLabelAccessible : public QAccessibleWidget {
public:
    explicit HyperlinkLabelAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Link) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction())
            static_cast<HyperlinkLabel*>(widget())->activate();
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zorvane::HyperlinkLabel") && object->isWidgetType())
        return new HyperlinkLabelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

int indexOf(HyperlinkLabel::LinkState state) {
    return static_cast<int>(state);
}

} // namespace

HyperlinkLabel::HyperlinkLabel(UrlOpener& opener, QWidget* parent)
    : QWidget(parent), opener_(&opener) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

HyperlinkLabel::~HyperlinkLabel() = default;

void HyperlinkLabel::setUrl(const QUrl& url) {
    if (url == url_)
        return;
    url_ = url;
    visited_ = false;
    update();
}

void HyperlinkLabel::setCaption(const QString& caption) {
    caption_ = caption;
    updateAccessibleName();
    updateGeometry();
    update();
}

void HyperlinkLabel::setDisplayStyle(Style style) {
    style_ = style;
    updateAccessibleName();
    updateGeometry();
    update();
}

void HyperlinkLabel::setPicture(LinkState state, const QString& path) {
    Picture& picture = pictures_[indexOf(state)];
    std::shared_ptr<QSvgRenderer> renderer;
    // A file another state shows already is not read again.
    for (const Picture& other : pictures_)
        if (!path.isEmpty() && other.path == path && other.renderer)
            renderer = other.renderer;
    if (!path.isEmpty() && !renderer) {
        renderer = std::make_shared<QSvgRenderer>(path);
        if (!renderer->isValid())
            throw RuntimeError(ErrorNumber::ToolkitFailure,
                               "Invalid picture: " + path.toStdString());
    }
    picture.path = path;
    picture.renderer = std::move(renderer);
    updateGeometry();
    update();
}

const HyperlinkLabel::Picture* HyperlinkLabel::pictureFor(LinkState state) const {
    const Picture& own = pictures_[indexOf(state)];
    if (own.renderer)
        return &own;
    const Picture& inactive = pictures_[indexOf(LinkState::Inactive)];
    return inactive.renderer ? &inactive : nullptr;
}

HyperlinkLabel::LinkState HyperlinkLabel::linkState() const {
    if (hovered_)
        return LinkState::Active;
    return visited_ ? LinkState::Visited : LinkState::Inactive;
}

QString HyperlinkLabel::shownPicture() const {
    if (style_ != Style::Picture)
        return {};
    const Picture* picture = pictureFor(linkState());
    return picture ? picture->path : QString();
}

void HyperlinkLabel::activate() {
    if (!mayOpen(url_))
        return;
    opener_->open(url_);
    visited_ = true;
    update();
}

QSize HyperlinkLabel::sizeHint() const {
    return contentRect().size().expandedTo({1, 1});
}

// The part of the label that shows something: the picture at its natural size, or the
// caption's line of text, both from the top-left corner.
QRect HyperlinkLabel::contentRect() const {
    if (style_ == Style::Picture) {
        const Picture* picture = pictureFor(linkState());
        return picture ? QRect(QPoint(0, 0), picture->renderer->defaultSize()) : QRect();
    }
    QFont font = this->font();
    font.setUnderline(true);
    const QFontMetrics metrics(font);
    return QRect(0, 0, metrics.horizontalAdvance(caption_), metrics.height());
}

void HyperlinkLabel::updateAccessibleName() {
    setAccessibleName(style_ == Style::Picture ? toolTip() : caption_);
}

bool HyperlinkLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange)
        updateAccessibleName();
    return QWidget::event(event);
}

void HyperlinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (style_ == Style::Picture) {
        // Drawn as vectors on the widget's own painter, so the picture is rasterised at
        // the screen's pixel ratio rather than scaled up from a logical-size bitmap.
        if (const Picture* picture = pictureFor(linkState()))
            picture->renderer->render(&painter, QRectF(contentRect()));
    } else {
        QFont font = this->font();
        font.setUnderline(true);
        painter.setFont(font);
        painter.setPen(
            palette().color(visited_ && !hovered_ ? QPalette::LinkVisited : QPalette::Link));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = contentRect().intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void HyperlinkLabel::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void HyperlinkLabel::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    event->accept();
}

// A click is a press and a release of the left button both on the label: letting go
// elsewhere is the usual way to change one's mind.
void HyperlinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        activate();
}

void HyperlinkLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace zorvane
