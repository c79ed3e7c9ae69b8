// The brand panel's links, the About window's links and Print Screen on the real window.

#include "support/pdf.hpp"
#include "support/planner.hpp"

#include "app/brand.hpp"

#include "app/frmabout.hpp"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// The platform's dialog on a real printer; only the user's answer is scripted.
// Every text the window shows: captions, results and the titles of the menu bar.
QStringList textsOnScreen(QWidget& window) {
    QStringList texts;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(w))
            texts << frame->title();
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            texts << box->text();
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* title : bar->actions())
                texts << title->text();
    }
    for (QString& text : texts)
        text.remove('&'); // an access key is underlined, not shown
    texts.removeAll(QString());
    return texts;
}

// pdftotext spaces words by the gaps it sees and breaks lines where a label wraps.
QString withoutSpaces(QString text) {
    text.remove(QRegularExpression("\\s"));
    return text;
}

struct AcceptingDialog : SystemPrintDialog {
    int copies = 1;

protected:
    int exec(QPrintDialog& dialog) override {
        dialog.printer()->setCopyCount(copies);
        return QDialog::Accepted;
    }
};

} // namespace

class TestBrandPrint : public QObject {
    Q_OBJECT

private slots:
    void logoOpensTheFirmsSite();
    void aboutLinksOpenTheirAddresses();
    void printsOnePagePerCopy_data();
    void printsOnePagePerCopy();
    void cancelPrintsNothingAndSaysNothing();
    void printShowsCurrentCaptionsAndUnits();
    void realPrintOfTheWindowGivesOnePagePerCopy();
};

void TestBrandPrint::logoOpensTheFirmsSite() {
    Planner p;
    FrmMain& f = p.form();
    auto* link = f.URLLblWeb;
    QCOMPARE(link->twips(), (TwipsRect{6360, 4440, 1665, 1200}));
    QCOMPARE(link->toolTip(), "Contact Velmora ");
    QCOMPARE(link->shownPicture(), ":/art/logo-blue.svg");
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(p.urls.opened, (QList<QUrl>{QUrl(Brand::webAddress()), QUrl(Brand::webAddress())}));
    QVERIFY(link->url().host().endsWith("example.com"));
    // The name lies over the tagline's right end without a background of its own.
    QVERIFY(!f.Label1->autoFillBackground());
    QCOMPARE(f.Label1->Left() - (f.Label3->Left() + f.Label3->Width()), -15);
}

void TestBrandPrint::aboutLinksOpenTheirAddresses() {
    Planner p;
    p.form().MnuAbout->action()->trigger();
    FrmAbout& a = p.about();
    QCOMPARE(a.URLLblFeedback->caption(), "Contact E-mail");
    QTest::mouseClick(a.URLWebsite, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(a.URLLblFeedback, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(p.urls.opened,
             (QList<QUrl>{QUrl(Brand::webAddress()), QUrl(Brand::feedbackAddress())}));
    QCOMPARE(p.urls.opened[1].scheme(), "mailto");
}

void TestBrandPrint::printsOnePagePerCopy_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("failOn");
    QTest::addColumn<int>("printed");

    QTest::newRow("3 copies") << 3 << 0 << 3;
    QTest::newRow("failure on the second of three") << 3 << 2 << 1;
    QTest::newRow("no copies") << 0 << 0 << 0;
}

void TestBrandPrint::printsOnePagePerCopy() {
    QFETCH(int, copies);
    QFETCH(int, failOn);
    QFETCH(int, printed);
    Planner p;
    FrmMain& f = p.form();
    p.printer.copyCount = static_cast<std::int16_t>(copies);
    p.printer.failOnCopy = failOn;
    f.MnuPrintScreen->action()->trigger();
    QCOMPARE(p.printer.dialogsShown, 1);
    QCOMPARE(int(p.printer.pages.size()), printed);
    QVERIFY(p.fatalErrors.empty());
    QVERIFY(p.warnings.warnings.isEmpty());
    // The planner goes on as before.
    QTest::keyClick(f.HsbZoom, Qt::Key_Right);
    QCOMPARE(f.TxtFl->Text(), "91mm");
}

void TestBrandPrint::cancelPrintsNothingAndSaysNothing() {
    Planner p;
    p.printer.cancel = true;
    p.form().MnuPrintScreen->action()->trigger();
    QVERIFY(p.printer.cancelError);
    QVERIFY(p.printer.pages.empty());
    QVERIFY(p.fatalErrors.empty());
    QVERIFY(p.warnings.warnings.isEmpty());
}

void TestBrandPrint::printShowsCurrentCaptionsAndUnits() {
    Planner p;
    FrmMain& f = p.form();
    p.form().MnuPrintScreen->action()->trigger();
    const QImage english = p.printer.pages.at(0);
    f.MnuDeutsch->action()->trigger();
    f.MnuMetric->action()->trigger();
    QCOMPARE(f.FraLens->Caption(), "Objektiv-Brennweite");
    QCOMPARE(f.TxtObH->Text(), "1.6M");
    f.MnuPrintScreen->action()->trigger();
    const QImage german = p.printer.pages.at(1);
    QVERIFY(german != english);
    QCOMPARE(german, f.grab().toImage()); // the page is the window as it stands
}

void TestBrandPrint::realPrintOfTheWindowGivesOnePagePerCopy() {
    QTemporaryDir out;
    const QString pdf = out.filePath("window.pdf");
    AcceptingDialog dialog;
    dialog.copies = 3;
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(pdf);
    dialog.printer().setResolution(300);
    // A quarter inch: the window's corner falls on a whole pixel of the page at 96 dpi.
    dialog.printer().setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);

    Planner p;
    FrmMain& f = p.form();
    choose(f.MnuFrancais);
    choose(f.MnuMetric);
    printScreen(&f, dialog);
    QVERIFY(p.fatalErrors.empty());
    if (const QByteArray keep = qgetenv("ZORVANE_KEEP_PRINT"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
    QCOMPARE(pdfPageCount(pdf), 3);

    // The text on paper is text, in the language and units on screen.
    const QStringList shown = textsOnScreen(f);
    QVERIFY(shown.contains("Distance focale"));
    QVERIFY(shown.contains(f.TxtObH->Text()));
    QVERIFY(f.TxtObH->Text().endsWith("M"));
    const QString printed = withoutSpaces(pdfText(pdf, 1));
    for (const QString& text : shown)
        QVERIFY2(printed.contains(withoutSpaces(text)), qPrintable(text + " is not on paper"));

    // Each page looks like the window on screen, a printed pixel to a screen pixel at 96 dpi.
    // On screen glyphs are hinted to the pixel grid, on paper drawn from their outlines, so
    // their edges move by up to a pixel; Qt's PDF output drops the fading of the logo's
    // outline and keeps the style's little arrow bitmaps as JPEG. A pixel therefore counts
    // as matched when one within a pixel of it on the other side is within an eighth of
    // the range on every channel, and 1 % of the pixels may stay unmatched (0.5 % do here).
    // A part of the window missing, moved or scaled fails: the monitor alone is 15 %.
    const QImage screen = f.grab().toImage();
    for (int page = 1; page <= 3; ++page) {
        const QImage paper =
            rasterisePdfPage(pdf, page, 96).copy(QRect(QPoint(24, 24), screen.size()));
        const double extra = shareUnmatched(paper, screen, 32);
        const double missing = shareUnmatched(screen, paper, 32);
        QVERIFY2(extra < 0.01 && missing < 0.01,
                 qPrintable(QString("page %1: %2 % of the paper unlike the screen, %3 % of "
                                    "the screen not on paper")
                                .arg(page)
                                .arg(extra * 100, 0, 'f', 2)
                                .arg(missing * 100, 0, 'f', 2)));
    }
}

QTEST_MAIN(TestBrandPrint)
#include "tst_brandprint.moc"
