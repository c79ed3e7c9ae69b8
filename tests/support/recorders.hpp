#pragma once

// Recorders that stand where the planner meets the outside world.

#include "support/helprecorder.hpp"
#include "support/urlrecorder.hpp"

#include "app/seams.hpp"
#include "model/errors.hpp"
#include "services/printing.hpp"

#include <QImage>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace zorvane::testing {

// A print dialog that answers as scripted and records what each printed page showed.
class PrintRecorder : public PrintDialog {
public:
    bool cancel = false;
    std::int16_t copyCount = 1;
    int failOnCopy = 0; // 0: none
    void setCancelError(bool on) override { cancelError = on; }
    void showPrinter(QWidget*) override;
    std::int16_t copies() override { return copyCount; }
    void printForm(QWidget* window) override;
    void finish() noexcept override { ++finished; }

    bool cancelError = false;
    int dialogsShown = 0;
    int finished = 0;
    std::vector<QImage> pages;
};

class WarningRecorder : public Notifier {
public:
    void warning(QWidget*, const QString& text) override { warnings << text; }
    QStringList warnings;
};

} // namespace zorvane::testing
