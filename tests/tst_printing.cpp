#include "model/errors.hpp"
#include "services/printing.hpp"
#include "support/dialogguard.hpp"
#include "support/pdf.hpp"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace zorvane;
using namespace zorvane::testing;

namespace {

const QString kCaption = QStringLiteral("Focal length 12 mm");

// A window of a few controls, shown, with a caption to find in the printout.
struct StandInWindow : QWidget {
    explicit StandInWindow(QSize size = {400, 300}) {
        resize(size);
        (new QLabel(kCaption, this))->setGeometry(20, 20, 200, 20);
        (new QLineEdit(QStringLiteral("47.9"), this))->setGeometry(20, 60, 80, 22);
        (new QPushButton(QStringLiteral("Reset"), this))->setGeometry(20, 100, 80, 26);
        show();
        if (!QTest::qWaitForWindowExposed(this))
            qFatal("window not exposed");
    }
};

enum class Step { None, SetCancelError, Show, Copies, Print };

// A print dialog that plays a script and records what was asked of it.
struct ScriptedDialog : PrintDialog {
    std::int16_t chosenCopies = 1;
    bool userCancels = false;
    Step failAt = Step::None;
    int failOnCopy = 0;

    QStringList calls;
    QWidget* parent = nullptr;
    QList<QWidget*> printed;
    bool cancelError = false;

    void setCancelError(bool on) override {
        calls << "setCancelError";
        fail(Step::SetCancelError);
        cancelError = on;
    }
    void showPrinter(QWidget* parentWidget) override {
        calls << "showPrinter";
        parent = parentWidget;
        fail(Step::Show);
        if (userCancels && cancelError)
            throw RuntimeError(kPrintCancelled, "Cancel was selected.");
    }
    std::int16_t copies() override {
        calls << "copies";
        fail(Step::Copies);
        return chosenCopies;
    }
    void printForm(QWidget* window) override {
        calls << "printForm";
        if (failAt == Step::Print && printed.size() + 1 == failOnCopy)
            throw RuntimeError(ErrorNumber::ToolkitFailure, "Printer error");
        printed << window;
    }
    void finish() noexcept override { calls << "finish"; }

    void fail(Step step) const {
        if (failAt == step)
            throw RuntimeError(ErrorNumber::ToolkitFailure, "Toolkit failure");
    }
};

// The platform's dialog on a real printer, with only the user's part scripted.
struct ScriptedSystemDialog : SystemPrintDialog {
    std::optional<int> chosenCopies; // none: the user cancels
    int shown = 0;
    int offeredCopies = 0; // the count the dialog opened with
    QWidget* parent = nullptr;
    bool offeredPrintToFile = false;

protected:
    int exec(QPrintDialog& dialog) override {
        ++shown;
        offeredCopies = dialog.printer()->copyCount();
        parent = dialog.parentWidget();
        offeredPrintToFile = dialog.testOption(QAbstractPrintDialog::PrintToFile);
        if (!chosenCopies)
            return QDialog::Rejected;
        dialog.printer()->setCopyCount(*chosenCopies);
        return QDialog::Accepted;
    }
};

// The bounding box of the pixels within region that pass the test.
template <typename Test> QRect boxOf(const QImage& image, QRect region, Test test) {
    QRect box;
    region &= image.rect();
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (test(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool isInk(const QColor& c) {
    return c != QColor(Qt::white);
}
bool isDark(const QColor& c) {
    return qGray(c.rgb()) < 128;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsTheWindowOncePerCopy_data();
    void printsTheWindowOncePerCopy();
    void cancelPrintsNothing();
    void anErrorAfterTheTrapEndsQuietly_data();
    void anErrorAfterTheTrapEndsQuietly();
    void anErrorBeforeTheTrapPropagates();

    void printsOnePdfPagePerCopy();
    void clipsEachControlToItsContainer();
    void placesTheWindowAtTheTopLeftOfThePage_data();
    void placesTheWindowAtTheTopLeftOfThePage();
    void cancelInTheDialogWritesNothing();
    void theDialogReopensWithTheLastCopyCount();
    void aPrinterThatCannotStartEndsQuietly();

private:
    std::optional<zorvane::testing::DialogGuard> guard_;
    QTemporaryDir dir_;
};

void TestPrinting::init() {
    guard_.emplace();
}

void TestPrinting::cleanup() {
    guard_.reset();
}

void TestPrinting::printsTheWindowOncePerCopy_data() {
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("printed");

    QTest::newRow("three") << 3 << 3;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("negative") << -1 << 0;
    QTest::newRow("the largest 16-bit count") << 32767 << 32767;
}

void TestPrinting::printsTheWindowOncePerCopy() {
    QFETCH(int, copies);
    QFETCH(int, printed);
    StandInWindow window;
    ScriptedDialog dialog;
    dialog.chosenCopies = std::int16_t(copies);

    printScreen(&window, dialog);

    QCOMPARE(dialog.printed.size(), printed);
    QVERIFY(std::all_of(dialog.printed.begin(), dialog.printed.end(),
                        [&](QWidget* w) { return w == &window; }));
    QCOMPARE(dialog.parent, &window);
    QCOMPARE(dialog.calls.mid(0, 3), (QStringList{"setCancelError", "showPrinter", "copies"}));
    QCOMPARE(dialog.calls.last(), QStringLiteral("finish"));
}

void TestPrinting::cancelPrintsNothing() {
    StandInWindow window;
    ScriptedDialog dialog;
    dialog.chosenCopies = 3;
    dialog.userCancels = true;

    printScreen(&window, dialog);

    QVERIFY(dialog.printed.isEmpty());
    QCOMPARE(dialog.calls, (QStringList{"setCancelError", "showPrinter", "finish"}));
}

void TestPrinting::anErrorAfterTheTrapEndsQuietly_data() {
    QTest::addColumn<Step>("failAt");
    QTest::addColumn<int>("failOnCopy");
    QTest::addColumn<int>("printed");

    QTest::newRow("showing the dialog") << Step::Show << 0 << 0;
    QTest::newRow("reading the copies") << Step::Copies << 0 << 0;
    QTest::newRow("first of three copies") << Step::Print << 1 << 0;
    QTest::newRow("second of three copies") << Step::Print << 2 << 1;
    QTest::newRow("third of three copies") << Step::Print << 3 << 2;
}

void TestPrinting::anErrorAfterTheTrapEndsQuietly() {
    QFETCH(Step, failAt);
    QFETCH(int, failOnCopy);
    QFETCH(int, printed);
    StandInWindow window;
    ScriptedDialog dialog;
    dialog.chosenCopies = 3;
    dialog.failAt = failAt;
    dialog.failOnCopy = failOnCopy;

    printScreen(&window, dialog);

    QCOMPARE(dialog.printed.size(), printed);
    QCOMPARE(dialog.calls.count("printForm"), failOnCopy);
    QCOMPARE(dialog.calls.last(), QStringLiteral("finish"));

    ScriptedDialog next;
    next.chosenCopies = 3;
    printScreen(&window, next);
    QCOMPARE(next.printed.size(), 3);
}

void TestPrinting::anErrorBeforeTheTrapPropagates() {
    StandInWindow window;
    ScriptedDialog dialog;
    dialog.failAt = Step::SetCancelError;

    QVERIFY_THROWS_EXCEPTION(RuntimeError, printScreen(&window, dialog));
    QCOMPARE(dialog.calls, QStringList{"setCancelError"});
}

void TestPrinting::printsOnePdfPagePerCopy() {
    StandInWindow window;
    ScriptedSystemDialog dialog;
    const QString pdf = dir_.filePath("copies.pdf");
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(pdf);
    dialog.chosenCopies = 3;

    printScreen(&window, dialog);

    QCOMPARE(dialog.shown, 1);
    QCOMPARE(dialog.parent, &window);
    QVERIFY(dialog.offeredPrintToFile);
    QCOMPARE(pdfPageCount(pdf), 3);
    // Left at three, a printer that makes copies itself would repeat each page.
    QCOMPARE(dialog.printer().copyCount(), 1);

    // The page shows the window: the caption's letters lie where and as large as on
    // screen (at 96 dots to the inch a printed pixel of the window is a screen pixel).
    const QImage screen = window.grab().toImage();
    const QImage page = rasterisePdfPage(pdf, 1, 96);
    const QPoint origin = dialog.printer().pageLayout().paintRectPoints().topLeft() * 96 / 72;
    const QRect caption(20, 20, 200, 20);
    const QRect onScreen = boxOf(screen, caption, isDark);
    const QRect onPaper = boxOf(page, caption.translated(origin), isDark).translated(-origin);
    QVERIFY(!onScreen.isEmpty());
    QVERIFY2((onPaper.topLeft() - onScreen.topLeft()).manhattanLength() <= 2 &&
                 (onPaper.bottomRight() - onScreen.bottomRight()).manhattanLength() <= 2,
             qPrintable(QString("caption at %1,%2 %3x%4 on paper, %5,%6 %7x%8 on screen")
                            .arg(onPaper.x())
                            .arg(onPaper.y())
                            .arg(onPaper.width())
                            .arg(onPaper.height())
                            .arg(onScreen.x())
                            .arg(onScreen.y())
                            .arg(onScreen.width())
                            .arg(onScreen.height())));
    QCOMPARE(rasterisePdfPage(pdf, 2, 96), page);
    QCOMPARE(rasterisePdfPage(pdf, 3, 96), page);

    // Drawn, not pasted: no bitmap on the page, and its text is text.
    QCOMPARE(pdfImages(pdf, 1).size(), 0);
    const QString text = pdfText(pdf, 1);
    for (const QString& shown : {kCaption, QStringLiteral("47.9"), QStringLiteral("Reset")})
        QVERIFY2(text.contains(shown), qPrintable(shown));
}

void TestPrinting::clipsEachControlToItsContainer() {
    // A black panel much larger than the box that holds it, as a picture larger than its
    // frame: on paper as on screen, only the box's rectangle shows it.
    StandInWindow window;
    auto* box = new QWidget(&window);
    box->setGeometry(200, 150, 120, 80);
    auto* panel = new QWidget(box);
    panel->setGeometry(-60, -40, 400, 300);
    panel->setAutoFillBackground(true);
    QPalette black = panel->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel->setPalette(black);
    box->show();
    ScriptedSystemDialog dialog;
    const QString pdf = dir_.filePath("clipped.pdf");
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(pdf);
    dialog.chosenCopies = 1;

    printScreen(&window, dialog);

    const QImage page = rasterisePdfPage(pdf, 1, 96);
    const QPoint origin = dialog.printer().pageLayout().paintRectPoints().topLeft() * 96 / 72;
    // Around the box, clear of the other controls.
    const QRect around(110, 135, 290, 165);
    const QRect ink = boxOf(page, around.translated(origin), isDark).translated(-origin);
    QVERIFY2((ink.topLeft() - box->geometry().topLeft()).manhattanLength() <= 2 &&
                 (ink.bottomRight() - box->geometry().bottomRight()).manhattanLength() <= 2,
             qPrintable(QString("black at %1,%2 %3x%4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
}

void TestPrinting::placesTheWindowAtTheTopLeftOfThePage_data() {
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("shrunk");

    QTest::newRow("at its size on screen") << QSize(400, 300) << false;
    QTest::newRow("wider than the page") << QSize(1600, 300) << true;
    QTest::newRow("taller than the page") << QSize(300, 1600) << true;
}

void TestPrinting::placesTheWindowAtTheTopLeftOfThePage() {
    QFETCH(QSize, windowSize);
    QFETCH(bool, shrunk);
    StandInWindow window(windowSize);
    QCOMPARE(window.size(), windowSize);
    ScriptedSystemDialog dialog;
    const QString pdf = dir_.filePath(QString("place-%1.pdf").arg(QTest::currentDataTag()));
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(pdf);
    dialog.chosenCopies = 1;

    printScreen(&window, dialog);

    QCOMPARE(pdfPageCount(pdf), 1);
    const QRect area = dialog.printer().pageLayout().paintRectPoints();
    const QRect ink = boxOf(rasterisePdfPage(pdf, 1, 72), QRect(0, 0, 10000, 10000), isInk);
    // 96 pixels to the inch on screen, 72 points to the inch on paper.
    const QSizeF expected = shrunk ? QSizeF(windowSize).scaled(area.size(), Qt::KeepAspectRatio)
                                   : QSizeF(windowSize) * 0.75;
    QVERIFY2(qAbs(ink.left() - area.left()) <= 1 && qAbs(ink.top() - area.top()) <= 1,
             qPrintable(QString("ink at %1,%2, printable area at %3,%4")
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(area.left())
                            .arg(area.top())));
    QVERIFY2(qAbs(ink.width() - expected.width()) <= 2 &&
                 qAbs(ink.height() - expected.height()) <= 2,
             qPrintable(QString("ink %1 x %2, expected %3 x %4")
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(expected.width())
                            .arg(expected.height())));
}

void TestPrinting::cancelInTheDialogWritesNothing() {
    StandInWindow window;
    ScriptedSystemDialog dialog;
    const QString pdf = dir_.filePath("cancelled.pdf");
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(pdf);

    printScreen(&window, dialog);

    QCOMPARE(dialog.shown, 1);
    QVERIFY(!QFile::exists(pdf));
}

void TestPrinting::theDialogReopensWithTheLastCopyCount() {
    StandInWindow window;
    ScriptedSystemDialog dialog;
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(dir_.filePath("first.pdf"));
    dialog.chosenCopies = 3;
    printScreen(&window, dialog);
    QCOMPARE(dialog.offeredCopies, 1);

    dialog.printer().setOutputFileName(dir_.filePath("second.pdf"));
    dialog.chosenCopies.reset(); // a cancel keeps the count too
    printScreen(&window, dialog);
    QCOMPARE(dialog.offeredCopies, 3);
    dialog.chosenCopies = 2;
    printScreen(&window, dialog);
    QCOMPARE(dialog.offeredCopies, 3);
    QCOMPARE(pdfPageCount(dir_.filePath("second.pdf")), 2);
}

void TestPrinting::aPrinterThatCannotStartEndsQuietly() {
    StandInWindow window;
    ScriptedSystemDialog dialog;
    dialog.printer().setOutputFormat(QPrinter::PdfFormat);
    dialog.printer().setOutputFileName(dir_.filePath("no-such-folder/out.pdf"));
    dialog.chosenCopies = 2;

    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    printScreen(&window, dialog);
    QVERIFY(!QFile::exists(dir_.filePath("no-such-folder/out.pdf")));

    const QString pdf = dir_.filePath("after-failure.pdf");
    dialog.printer().setOutputFileName(pdf);
    printScreen(&window, dialog);
    QCOMPARE(pdfPageCount(pdf), 2);
}

QTEST_MAIN(TestPrinting)

#include "tst_printing.moc"
