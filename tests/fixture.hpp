#pragma once

// A planner started as a user starts it: the real window (offscreen), the real settings
// store in a temporary folder, and recorders where the program meets the outside world.

#include "app/brand.hpp"
#include "app/frmmain.hpp"
#include "app/program.hpp"
#include "controls/event.hpp"
#include "platform/urlopener.hpp"
#include "services/htmlhelp.hpp"
#include "services/printing.hpp"
#include "settings/qsettings_store.hpp"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

namespace zorvane::testing {

struct HelpCall {
    QString path;
    int command;
};

class HelpRecorder : public HelpLauncher {
public:
    void open(const QString& path, int command) override { calls.push_back({path, command}); }
    std::vector<HelpCall> calls;
};

class UrlRecorder : public UrlOpener {
public:
    void open(const QUrl& url) override { opened << url; }
    QList<QUrl> opened;
};

// A print dialog that answers as scripted and records what each printed page showed.
class PrintRecorder : public PrintDialog {
public:
    bool cancel = false;
    std::int16_t copyCount = 1;
    int failOnCopy = 0; // 0: none
    void setCancelError(bool on) override { cancelError = on; }
    void showPrinter(QWidget*) override {
        ++dialogsShown;
        if (cancel && cancelError)
            throw RuntimeError(kPrintCancelled, "Cancel was selected.");
    }
    std::int16_t copies() override { return copyCount; }
    void printForm(QWidget* window) override {
        if (int(pages.size()) + 1 == failOnCopy)
            throw RuntimeError(ErrorNumber::ToolkitFailure, "Printer error");
        pages.push_back(window->grab().toImage());
    }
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

// The settings folder of one test: a temporary folder that QSettings uses as the
// user's configuration folder.
class SettingsFolder {
public:
    SettingsFolder() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QString path() const { return dir_.path(); }
    // The INI file of the planner's application name, for writing it by hand.
    QString iniFile() const { return dir_.filePath(QStringLiteral("Pelquin.ini")); }
    void write(const QByteArray& contents) const {
        QFile f(iniFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contents);
    }
    QByteArray read() const {
        QFile f(iniFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};

// A whole planner: Main has run and the main window is shown.
class Planner {
public:
    explicit Planner(SettingsStore* store = nullptr, HelpLauncher* helpLauncher = nullptr) {
        previousReporter_ = setFatalErrorReporter([this](const RuntimeError& e) {
            fatalErrors.push_back({e.code(), e.description()});
        });
        services_.store = store ? store : &store_;
        services_.help = helpLauncher ? helpLauncher : &help;
        services_.notifier = &warnings;
        services_.urls = &urls;
        services_.print = &printer;
        program_ = std::make_unique<Program>(services_);
        started = program_->Main();
    }
    ~Planner() {
        program_.reset();
        setFatalErrorReporter(previousReporter_);
    }

    FrmMain& form() { return *program_->lens.MainForm; }
    LensState& lens() { return program_->lens; }
    FrmAbout& about() { return *program_->lens.AboutForm; }

    struct Fatal {
        int number;
        std::string description;
    };
    std::vector<Fatal> fatalErrors;
    HelpRecorder help;
    WarningRecorder warnings;
    UrlRecorder urls;
    PrintRecorder printer;
    bool started = false;

private:
    QSettingsStore store_;
    Seams services_;
    std::unique_ptr<Program> program_;
    FatalErrorReporter previousReporter_;
};

// The six result texts, in the order Recalculate writes them.
inline QStringList resultTexts(FrmMain& f) {
    return {f.TxtFl->Text(),  f.TxtVav->Text(), f.TxtHav->Text(),
            f.TxtObH->Text(), f.TxtObW->Text(), f.TxtDistance->Text()};
}

inline TwipsRect twipsOf(const Image* image) {
    return image->twips();
}

} // namespace zorvane::testing
