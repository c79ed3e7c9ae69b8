// Mouse events go through the window system's path, as a user's do: the pointer enters
// and leaves widgets, and a release lands on the widget that took the press.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/hyperlinklabel.hpp"
#include "model/errors.hpp"
#include "platform/urlopener.hpp"
#include "support/urlrecorder.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvane;
using zorvane::testing::UrlRecorder;

namespace {

const QUrl kSite(QStringLiteral("https://www.example.com/"));

// Solid pictures of the logo's size, one colour per state, so a pixel says which shows.
const QColor kBlue(0, 0, 255), kMagenta(255, 0, 255), kGreen(0, 160, 0);

QString svgFile(const QTemporaryDir& dir, const QString& name, const QString& body) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='95' height='80' "
                              "viewBox='0 0 95 80'>%1</svg>")
                   .arg(body)
                   .toUtf8());
    return path;
}

QString solidSvg(const QTemporaryDir& dir, const QString& name, const QColor& colour) {
    return svgFile(dir, name,
                   QStringLiteral("<rect width='95' height='80' fill='%1'/>").arg(colour.name()));
}

// The colour at a logical point of what the widget draws, whatever the pixel ratio.
QColor shownColour(QWidget& widget, QPoint logical) {
    const QPixmap pixmap = widget.grab();
    const QImage image = pixmap.toImage();
    const qreal ratio = pixmap.devicePixelRatio();
    return image.pixelColor(qRound(logical.x() * ratio), qRound(logical.y() * ratio));
}

// A window with a text box first in the tab order and a link after it, as the caller
// places it: the logo's rectangle of the brand panel, 1665 x 1200 twips.
struct Window {
    QWidget top;
    QLineEdit* edit = new QLineEdit(&top);
    HyperlinkLabel* link;

    explicit Window(UrlOpener& opener) : link(new HyperlinkLabel(opener, &top)) {
        top.resize(300, 200);
        edit->setGeometry(10, 10, 100, 20);
        link->setGeometry(150, 60, 111, 80);
        link->setUrl(kSite);
        link->setCaption(QStringLiteral("www.example.com"));
        top.show();
        if (!QTest::qWaitForWindowExposed(&top))
            qFatal("window not exposed");
    }
    QPoint inside() const { return QPoint(20, 20); }
};

} // namespace

class TestHyperlinkLabel : public QObject {
    Q_OBJECT

private slots:
    void eachClickOpensItsAddressOnce();
    void gesturesThatAreNoClickOpenNothing_data();
    void gesturesThatAreNoClickOpenNothing();
    void keysOpenFromTheKeyboardFocus_data();
    void keysOpenFromTheKeyboardFocus();
    void onlyWebAndMailAddressesOpen_data();
    void onlyWebAndMailAddressesOpen();
    void picturesFollowThePointerAndTheVisit();
    void aStateWithoutItsPictureShowsTheInactiveOne();
    void picturesAreSharpAtTheScreensPixelRatio();
    void anUnreadablePictureIsAnError();
    void presentsItselfAsALink();

private:
    QTemporaryDir dir_;
};

void TestHyperlinkLabel::eachClickOpensItsAddressOnce() {
    UrlRecorder opener;
    Window w(opener);

    QTest::mouseClick(w.link, Qt::LeftButton, {}, w.inside());
    QCOMPARE(opener.opened, QList<QUrl>{kSite});
    QVERIFY(w.link->visited());

    QTest::mouseClick(w.link, Qt::LeftButton, {}, w.inside());
    QCOMPARE(opener.opened, (QList<QUrl>{kSite, kSite}));
}

void TestHyperlinkLabel::gesturesThatAreNoClickOpenNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");

    const QPoint inside(20, 20), outside(130, 20);
    QTest::newRow("left press inside, release outside") << Qt::LeftButton << inside << outside;
    QTest::newRow("left press outside, release inside") << Qt::LeftButton << outside << inside;
    QTest::newRow("right click") << Qt::RightButton << inside << inside;
    QTest::newRow("middle click") << Qt::MiddleButton << inside << inside;
}

void TestHyperlinkLabel::gesturesThatAreNoClickOpenNothing() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    UrlRecorder opener;
    Window w(opener);

    // Points are the label's own; one outside it lies on the window.
    const auto target = [&](QPoint p) -> std::pair<QWidget*, QPoint> {
        if (w.link->rect().contains(p))
            return {w.link, p};
        return {&w.top, w.link->mapTo(&w.top, p)};
    };
    const auto [pressOn, pressAt] = target(press);
    const auto [releaseOn, releaseAt] = target(release);
    QTest::mousePress(pressOn, button, {}, pressAt);
    QTest::mouseRelease(releaseOn, button, {}, releaseAt);

    QVERIFY(opener.opened.isEmpty());
    QVERIFY(!w.link->visited());
}

void TestHyperlinkLabel::keysOpenFromTheKeyboardFocus_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("opens");

    QTest::newRow("Return") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << 1;
    QTest::newRow("a letter") << int(Qt::Key_A) << 0;
}

void TestHyperlinkLabel::keysOpenFromTheKeyboardFocus() {
    QFETCH(int, key);
    QFETCH(int, opens);
    UrlRecorder opener;
    Window w(opener);

    w.edit->setFocus();
    QTest::keyClick(w.edit, Qt::Key_Tab);
    QVERIFY(w.link->hasFocus());

    QTest::keyClick(w.link, Qt::Key(key));
    QCOMPARE(opener.opened.size(), opens);
    if (opens)
        QCOMPARE(opener.opened.first(), kSite);
}

void TestHyperlinkLabel::onlyWebAndMailAddressesOpen_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << "https://www.example.com/" << true;
    QTest::newRow("http") << "http://example.com" << true;
    QTest::newRow("mailto") << "mailto:feedback@example.com" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://WWW.EXAMPLE.COM/" << true;

    QTest::newRow("empty") << "" << false;
    QTest::newRow("relative") << "www.example.com" << false;
    QTest::newRow("relative to the scheme") << "//www.example.com/" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>hi</b>" << false;
    QTest::newRow("ftp") << "ftp://example.com/" << false;
    QTest::newRow("web address without a host") << "https://" << false;
    QTest::newRow("mail link without an address") << "mailto:" << false;
}

void TestHyperlinkLabel::onlyWebAndMailAddressesOpen() {
    QFETCH(QString, address);
    QFETCH(bool, opens);
    UrlRecorder opener;
    Window w(opener);
    const QUrl url(address);
    w.link->setUrl(url);

    QTest::mouseClick(w.link, Qt::LeftButton, {}, w.inside());
    w.link->setFocus();
    QTest::keyClick(w.link, Qt::Key_Return);

    QCOMPARE(opener.opened, opens ? (QList<QUrl>{url, url}) : QList<QUrl>());
    QCOMPARE(w.link->visited(), opens);
}

void TestHyperlinkLabel::picturesFollowThePointerAndTheVisit() {
    UrlRecorder opener;
    Window w(opener);
    const QString inactive = solidSvg(dir_, "inactive.svg", kBlue);
    const QString active = solidSvg(dir_, "active.svg", kMagenta);
    const QString visited = solidSvg(dir_, "visited.svg", kGreen);
    w.link->setLinkInactivePicture(inactive);
    w.link->setLinkActivePicture(active);
    w.link->setLinkVisitedPicture(visited);
    w.link->setDisplayStyle(HyperlinkLabel::Style::Picture);
    const QPoint away = w.link->mapTo(&w.top, QPoint(-20, -20));

    QTest::mouseMove(&w.top, away);
    QCOMPARE(w.link->shownPicture(), inactive);
    QCOMPARE(shownColour(*w.link, w.inside()), kBlue);

    QTest::mouseMove(w.link, w.inside());
    QTRY_COMPARE(w.link->linkState(), HyperlinkLabel::LinkState::Active);
    QCOMPARE(w.link->shownPicture(), active);
    QCOMPARE(shownColour(*w.link, w.inside()), kMagenta);

    QTest::mouseMove(&w.top, away);
    QTRY_COMPARE(w.link->linkState(), HyperlinkLabel::LinkState::Inactive);
    QCOMPARE(shownColour(*w.link, w.inside()), kBlue);

    // Under the pointer the link stays active; it shows as visited once left.
    QTest::mouseMove(w.link, w.inside());
    QTest::mouseClick(w.link, Qt::LeftButton, {}, w.inside());
    QCOMPARE(w.link->shownPicture(), active);
    QTest::mouseMove(&w.top, away);
    QTRY_COMPARE(w.link->linkState(), HyperlinkLabel::LinkState::Visited);
    QCOMPARE(w.link->shownPicture(), visited);
    QCOMPARE(shownColour(*w.link, w.inside()), kGreen);

    // A new address has not been visited.
    w.link->setUrl(QUrl(QStringLiteral("https://other.example.com/")));
    QCOMPARE(w.link->shownPicture(), inactive);

    // The picture sits at the top-left corner at its natural size, the rest left bare.
    QCOMPARE(shownColour(*w.link, QPoint(94, 79)), kBlue);
    QCOMPARE(shownColour(*w.link, QPoint(100, 40)), w.top.palette().color(QPalette::Window));
}

void TestHyperlinkLabel::aStateWithoutItsPictureShowsTheInactiveOne() {
    UrlRecorder opener;
    Window w(opener);
    const QString inactive = solidSvg(dir_, "only.svg", kBlue);
    w.link->setLinkInactivePicture(inactive);
    w.link->setDisplayStyle(HyperlinkLabel::Style::Picture);

    QTest::mouseMove(w.link, w.inside());
    QTRY_COMPARE(w.link->linkState(), HyperlinkLabel::LinkState::Active);
    QCOMPARE(w.link->shownPicture(), inactive);
    QCOMPARE(shownColour(*w.link, w.inside()), kBlue);

    QTest::mouseClick(w.link, Qt::LeftButton, {}, w.inside());
    QTest::mouseMove(&w.top, QPoint(5, 190));
    QTRY_COMPARE(w.link->linkState(), HyperlinkLabel::LinkState::Visited);
    QCOMPARE(shownColour(*w.link, w.inside()), kBlue);
}

// Run at a pixel ratio of 2 (see main): a stripe half a logical pixel wide fills one
// device pixel exactly when the picture is rendered for the screen, and smears into
// two half-tone pixels when a logical-size bitmap is scaled up.
void TestHyperlinkLabel::picturesAreSharpAtTheScreensPixelRatio() {
    UrlRecorder opener;
    Window w(opener);
    QCOMPARE(w.link->devicePixelRatio(), 2.0);
    w.link->setLinkInactivePicture(
        svgFile(dir_, "stripe.svg", "<rect x='10' y='0' width='0.5' height='80' fill='#000'/>"));
    w.link->setDisplayStyle(HyperlinkLabel::Style::Picture);

    const QImage image = w.link->grab().toImage();
    const QColor background = w.top.palette().color(QPalette::Window);
    QCOMPARE(image.pixelColor(20, 40), QColor(Qt::black));
    QCOMPARE(image.pixelColor(19, 40), background);
    QCOMPARE(image.pixelColor(21, 40), background);
}

void TestHyperlinkLabel::anUnreadablePictureIsAnError() {
    UrlRecorder opener;
    HyperlinkLabel link(opener);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file"));
    QVERIFY_THROWS_EXCEPTION(RuntimeError, link.setLinkActivePicture(dir_.filePath("missing.svg")));
    QVERIFY(link.linkActivePicture().isEmpty());
}

void TestHyperlinkLabel::presentsItselfAsALink() {
    UrlRecorder opener;
    Window w(opener);
    w.link->setTooltip(QStringLiteral("Contact Velmora "));

    QCOMPARE(w.link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(w.link->toolTip(), QStringLiteral("Contact Velmora "));
    QCOMPARE(w.link->accessibleName(), QStringLiteral("www.example.com"));
    w.link->setLinkInactivePicture(solidSvg(dir_, "logo.svg", kBlue));
    w.link->setDisplayStyle(HyperlinkLabel::Style::Picture);
    QCOMPARE(w.link->accessibleName(), QStringLiteral("Contact Velmora "));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w.link);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Contact Velmora "));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opener.opened, QList<QUrl>{kSite});
}

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHyperlinkLabel test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hyperlinklabel.moc"
