#include "event.hpp"

#include <QApplication>
#include <QMessageBox>

namespace zorvane {

namespace {

void showAndQuit(const RuntimeError& error) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          QStringLiteral("Run-time error '%1':\n\n%2")
                              .arg(error.code())
                              .arg(QString::fromStdString(error.description())));
    // Close every window first, so nothing of a half-finished state stays on screen.
    QApplication::closeAllWindows();
    QCoreApplication::exit(error.code());
}

FatalErrorReporter& reporter() {
    static FatalErrorReporter current = showAndQuit;
    return current;
}

} // namespace

FatalErrorReporter setFatalErrorReporter(FatalErrorReporter next) {
    return std::exchange(reporter(), std::move(next));
}

void reportFatalError(const RuntimeError& error) {
    reporter()(error);
}

void runCatchingAll(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const RuntimeError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw RuntimeError(ErrorNumber::OutOfMemory, "Out of memory");
    } catch (const std::exception& e) {
        throw RuntimeError(ErrorNumber::InternalError, e.what());
    }
}

void userEvent(const std::function<void()>& handler) {
    try {
        runCatchingAll(handler);
    } catch (const RuntimeError& error) {
        reportFatalError(error);
    }
}

} // namespace zorvane
