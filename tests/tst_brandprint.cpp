// The brand panel's links, the About window's links and Print Screen on the real window.

#include "support/planner.hpp"

#include "app/brand.hpp"

#include "app/frmabout.hpp"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

// The platform's dialog on a real printer; only the user's answer is scripted.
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

    Planner p;
    FrmMain& f = p.form();
    f.MnuFrancais->action()->trigger();
    printScreen(&f, dialog);
    QVERIFY(p.fatalErrors.empty());

    QProcess info;
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished(60000));
    const QString text = QString::fromLatin1(info.readAllStandardOutput());
    QVERIFY2(text.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(text));
    if (const QByteArray keep = qgetenv("ZORVANE_KEEP_PRINT"); !keep.isEmpty())
        QFile::copy(pdf, QString::fromLocal8Bit(keep));
}

QTEST_MAIN(TestBrandPrint)
#include "tst_brandprint.moc"
