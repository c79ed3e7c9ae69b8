#include "services/printing.hpp"

#include "model/numeric.hpp"

#include <QPageLayout>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zorvane {

namespace {

// A logical pixel of the window is 15 twips, a 96th of an inch.
constexpr double kWindowPixelsPerInch = 96.0;

RuntimeError printerError() {
    return {ErrorNumber::ToolkitFailure, "Printer error"};
}

// One widget of the window as it shows: where it lies in the window and the part of the
// window it may paint, which is its rectangle within its parent's part.
struct Piece {
    QWidget* widget;
    QPoint offset;
    QRegion room;
};

// The widgets in the order they paint: a parent before its children, brothers from the
// bottom of the stack up. Hidden widgets and windows of their own (menus) do not paint.
void collectPieces(QWidget& widget, QPoint offset, const QRegion& parentRoom,
                   std::vector<Piece>& pieces) {
    const QRegion room = parentRoom & QRect(offset, widget.size());
    if (room.isEmpty())
        return;
    pieces.push_back({&widget, offset, room});
    for (QObject* object : widget.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !child->isHidden())
            collectPieces(*child, offset + child->pos(), room, pieces);
    }
}

// A widget's own painting, recorded rather than rasterised: it paints itself as on
// screen, through the style, with its text as text and its pictures from their SVG
// sources, and the recording keeps the paths and the text. Rendering straight onto a
// printer would not do: Qt renders a widget for a printer into one bitmap.
//
// The recording is made on a painter turned a quarter turn. A style draws some parts (a
// push button's bevel, say) into a bitmap at the screen's resolution and copies that
// whenever the painter is only moved or scaled; turned, it draws them as paths instead.
// The page turns the recording back.
QPicture record(QWidget& widget, QWidget::RenderFlags flags) {
    QPicture recording;
    QPainter painter(&recording);
    painter.rotate(90);
    widget.render(&painter, QPoint(), QRegion(), flags);
    painter.end();
    return recording;
}

// The window drawn as its widgets paint themselves, one at a time, each clipped to its
// part of the window: a recording keeps a widget's own clipping but not the one Qt puts
// around it, so a picture larger than its frame would spill out of it.
void drawWidgets(QPainter& painter, QWidget& window) {
    std::vector<Piece> pieces;
    collectPieces(window, QPoint(), QRect(QPoint(), window.size()), pieces);
    for (const Piece& piece : pieces) {
        // The window's background is its own; other widgets fill theirs only when they
        // are meant to, as on screen.
        const QPicture recording =
            record(*piece.widget, piece.widget == &window ? QWidget::DrawWindowBackground
                                                          : QWidget::RenderFlags());
        // Played back, a recording is scaled by the device's resolution over its own (the
        // screen's logical resolution) already.
        const double played = painter.device()->logicalDpiX() / double(recording.logicalDpiX());
        painter.save();
        painter.setClipRegion(piece.room);
        painter.translate(piece.offset);
        painter.scale(1 / played, 1 / played);
        painter.rotate(-90);
        painter.drawPicture(0, 0, recording);
        painter.restore();
    }
}

void drawWindow(QPainter& painter, QPrinter& printer, QWidget& window) {
    // With the printer's default of not printing the full page, the painter's origin is
    // already the top-left corner of the printable area inside the margins.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize size = window.size();
    if (size.isEmpty() || area.isEmpty())
        return;
    const double scale =
        std::min({printer.resolution() / kWindowPixelsPerInch, area.width() / double(size.width()),
                  area.height() / double(size.height())});
    painter.save();
    painter.scale(scale, scale);
    drawWidgets(painter, window);
    painter.restore();
}

} // namespace

SystemPrintDialog::SystemPrintDialog() = default;

SystemPrintDialog::~SystemPrintDialog() {
    finish();
}

QPrinter& SystemPrintDialog::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }
    return *printer_;
}

int SystemPrintDialog::exec(QPrintDialog& dialog) {
    return dialog.exec();
}

void SystemPrintDialog::showPrinter(QWidget* parent) {
    // The dialog opens with the number of copies chosen last time.
    printer().setCopyCount(copies_);
    QPrintDialog dialog(&printer(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const bool accepted = exec(dialog) == QDialog::Accepted;
    if (accepted)
        copies_ = printer_->copyCount();
    // The caller prints each copy itself; a printer left to repeat them as well would
    // turn N copies into N x N pages.
    printer_->setCopyCount(1);
    if (!accepted && cancelError_)
        throw RuntimeError(kPrintCancelled, "Cancel was selected.");
}

std::int16_t SystemPrintDialog::copies() {
    return toInt16(copies_);
}

void SystemPrintDialog::printForm(QWidget* window) {
    if (!painter_) {
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(&printer()))
            throw printerError();
        painter_ = std::move(painter);
    } else if (!printer_->newPage()) {
        throw printerError();
    }
    drawWindow(*painter_, printer(), *window);
}

void SystemPrintDialog::finish() noexcept {
    if (!painter_)
        return;
    painter_->end();
    painter_.reset();
}

void printScreen(QWidget* window, PrintDialog& dialog) {
    dialog.setCancelError(true);
    try {
        dialog.showPrinter(window);
        const std::int16_t copies = dialog.copies();
        for (int copy = 1; copy <= copies; ++copy)
            dialog.printForm(window);
    } catch (const std::exception&) {
        // A cancel or a printer failure ends the command without a word.
    }
    dialog.finish();
}

} // namespace zorvane
