#pragma once

#include "model/errors.hpp"

#include <cstdint>
#include <memory>

class QPainter;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace zorvane {

// The error number with which the print dialog reports a cancel.
inline constexpr ErrorNumber kPrintCancelled{32755};

// The print dialog and the window's printing of itself, as printScreen uses them.
// Every operation but finish may raise a RuntimeError.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;

    // Whether a cancel in showPrinter raises kPrintCancelled or returns normally.
    virtual void setCancelError(bool on) = 0;
    // Shows the dialog modally over parent and returns when the user closes it.
    virtual void showPrinter(QWidget* parent) = 0;
    // The number of copies chosen in the dialog.
    virtual std::int16_t copies() = 0;
    // Sends one page with one picture of the window, as it is on screen.
    virtual void printForm(QWidget* window) = 0;
    // Ends the print job: the pages sent so far go to the printer. Never raises.
    virtual void finish() noexcept = 0;
};

// The platform's print dialog on a printer of its own, kept for the whole run so the
// user's choice of printer and settings carries over to the next print. The printer is
// made when it is first needed: it loads the platform's print support, which a run that
// never prints has no use for.
//
// The window is drawn at its size on screen (15 twips, 1/96 inch, to a pixel), shrunk
// to fit the printable area when larger, at the top-left corner inside the margins.
// It is drawn as the controls paint themselves, as paths and text (the pictures from
// their SVG sources), not copied from the screen or rasterised, so it is as sharp as
// the printer and its text can be searched and selected.
class SystemPrintDialog : public PrintDialog {
public:
    SystemPrintDialog();
    ~SystemPrintDialog() override;

    // The printer that the dialog sets up and the window is printed on.
    QPrinter& printer();

    void setCancelError(bool on) override { cancelError_ = on; }
    void showPrinter(QWidget* parent) override;
    std::int16_t copies() override;
    void printForm(QWidget* window) override;
    void finish() noexcept override;

protected:
    // Runs the dialog, modal; returns QDialog::Accepted or QDialog::Rejected.
    virtual int exec(QPrintDialog& dialog);

private:
    std::unique_ptr<QPrinter> printer_;
    // Active from the first page of a print job to its end.
    std::unique_ptr<QPainter> painter_;
    bool cancelError_ = false;
    int copies_ = 1;
};

// The Print Screen command: the print dialog, then the window once per copy. A cancel
// or any error after the dialog is told to report a cancel ends it quietly; copies
// already sent stay sent. An error from telling the dialog so is not caught.
void printScreen(QWidget* window, PrintDialog& dialog);

} // namespace zorvane
