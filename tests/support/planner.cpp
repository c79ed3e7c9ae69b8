#include "support/planner.hpp"

#include "controls/style.hpp"

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace zorvane::testing {

void PrintRecorder::showPrinter(QWidget*) {
    ++dialogsShown;
    if (cancel && cancelError)
        throw RuntimeError(kPrintCancelled, "Cancel was selected.");
}

void PrintRecorder::printForm(QWidget* window) {
    if (int(pages.size()) + 1 == failOnCopy)
        throw RuntimeError(ErrorNumber::ToolkitFailure, "Printer error");
    pages.push_back(window->grab().toImage());
}

SettingsFolder::SettingsFolder() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
}

void SettingsFolder::write(const QByteArray& contents) const {
    QFile f(iniFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contents) != contents.size())
        QTest::qFail("cannot write the settings file", __FILE__, __LINE__);
}

QByteArray SettingsFolder::read() const {
    QFile f(iniFile());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString SettingsFolder::stored(const QString& key) const {
    QSettings ini(iniFile(), QSettings::IniFormat);
    return ini.value(QStringLiteral("STARTUP/") + key).toString();
}

Planner::Planner(Options options)
    : ownFolder_(options.folder ? nullptr : std::make_unique<SettingsFolder>()),
      settings(options.folder ? *options.folder : *ownFolder_) {
    installLayoutStyle(); // as main() does
    installLayoutFonts();
    if (options.settings)
        settings.write(*options.settings);
    previousReporter_ = setFatalErrorReporter([this](const RuntimeError& e) {
        fatalErrors.push_back({e.code(), e.description()});
    });
    seams_.store = options.store ? options.store : &store_;
    seams_.help = options.help ? options.help : &help;
    seams_.notifier = &warnings;
    seams_.urls = &urls;
    seams_.print = &printer;
    program_ = std::make_unique<Program>(seams_);
    started = program_->Main();
}

Planner::~Planner() {
    program_.reset();
    setFatalErrorReporter(previousReporter_);
}

HandlerLog::HandlerLog(FrmMain& form) : form_(form) {
    form.setHandlerTrace([this](std::string_view name) { names << QString::fromLatin1(name); });
}

HandlerLog::~HandlerLog() {
    form_.setHandlerTrace({});
}

void choose(MenuItem* item) {
    item->action()->trigger();
}

QStringList resultTexts(FrmMain& f) {
    return {f.TxtFl->Text(),  f.TxtVav->Text(), f.TxtHav->Text(),
            f.TxtObH->Text(), f.TxtObW->Text(), f.TxtDistance->Text()};
}

} // namespace zorvane::testing
