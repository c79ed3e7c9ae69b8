#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class QSvgRenderer;

namespace zorvane {

class UrlOpener;

// A label that opens a web or mail address when clicked. It shows either its caption
// as underlined text or a picture; the picture changes with the link's state: inactive,
// active while the pointer is over the label, visited once the address was opened.
//
// Pictures are SVG files or resources, drawn at their natural size at the label's
// top-left corner and rendered for the screen's pixel ratio, so they stay sharp on
// HiDPI screens. A state without a picture of its own shows the inactive picture.
//
// Only https, http and mailto addresses open; any other address is refused and the
// click does nothing. The label takes the keyboard focus and opens on Enter or Space.
class HyperlinkLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QUrl url READ url WRITE setUrl)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString tooltip READ tooltip WRITE setTooltip)
    Q_PROPERTY(Style style READ displayStyle WRITE setDisplayStyle)
    Q_PROPERTY(QString linkInactivePicture READ linkInactivePicture WRITE setLinkInactivePicture)
    Q_PROPERTY(QString linkActivePicture READ linkActivePicture WRITE setLinkActivePicture)
    Q_PROPERTY(QString linkVisitedPicture READ linkVisitedPicture WRITE setLinkVisitedPicture)

public:
    enum class Style { Text, Picture };
    Q_ENUM(Style)
    enum class LinkState { Inactive, Active, Visited };
    Q_ENUM(LinkState)

    // The label opens its address through opener.
    explicit HyperlinkLabel(UrlOpener& opener, QWidget* parent = nullptr);
    ~HyperlinkLabel() override;

    QUrl url() const { return url_; }
    // A new address has not been visited yet.
    void setUrl(const QUrl& url);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    // The widget's own tool tip, under the component's name for it.
    QString tooltip() const { return toolTip(); }
    void setTooltip(const QString& tooltip) { setToolTip(tooltip); }

    // Under another name in C++, where QWidget::style() already means the widget style.
    Style displayStyle() const { return style_; }
    void setDisplayStyle(Style style);

    // An SVG file or resource path; the empty path removes the picture. A path that
    // does not hold a readable SVG raises a run-time error.
    QString linkInactivePicture() const { return pictures_[0].path; }
    void setLinkInactivePicture(const QString& path) { setPicture(LinkState::Inactive, path); }
    QString linkActivePicture() const { return pictures_[1].path; }
    void setLinkActivePicture(const QString& path) { setPicture(LinkState::Active, path); }
    QString linkVisitedPicture() const { return pictures_[2].path; }
    void setLinkVisitedPicture(const QString& path) { setPicture(LinkState::Visited, path); }

    // The state the label shows: active while the pointer is over it, else visited
    // once its address was opened, else inactive.
    LinkState linkState() const;
    bool visited() const { return visited_; }
    // The path of the picture on show in the picture style (after the fall-back to the
    // inactive one), empty in the text style.
    QString shownPicture() const;

    // Opens the address as a click does, when it is one that may be opened.
    void activate();

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Picture {
        QString path;
        std::shared_ptr<QSvgRenderer> renderer; // shared by the states that show one file
    };

    void setPicture(LinkState state, const QString& path);
    const Picture* pictureFor(LinkState state) const;
    QRect contentRect() const;
    void updateAccessibleName();

    UrlOpener* opener_;
    QUrl url_;
    QString caption_;
    Style style_ = Style::Text;
    Picture pictures_[3];
    bool hovered_ = false;
    bool pressed_ = false;
    bool visited_ = false;
};

} // namespace zorvane
