#include "services/printing.hpp"

#include "model/numeric.hpp"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include <algorithm>

namespace zorvane {

namespace {

// A logical pixel of the window is 15 twips, a 96th of an inch.
constexpr double kWindowPixelsPerInch = 96.0;

RuntimeError printerError() {
    return {ErrorNumber::ToolkitFailure, "Printer error"};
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
    window.render(&painter);
    painter.restore();
}

} // namespace

SystemPrintDialog::SystemPrintDialog()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

SystemPrintDialog::~SystemPrintDialog() {
    finish();
}

int SystemPrintDialog::exec(QPrintDialog& dialog) {
    return dialog.exec();
}

void SystemPrintDialog::showPrinter(QWidget* parent) {
    // The dialog opens with the number of copies chosen last time.
    printer_->setCopyCount(copies_);
    QPrintDialog dialog(printer_.get(), parent);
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
        if (!painter->begin(printer_.get()))
            throw printerError();
        painter_ = std::move(painter);
    } else if (!printer_->newPage()) {
        throw printerError();
    }
    drawWindow(*painter_, *printer_, *window);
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
