// A toolkit plugin for the install check, loaded into the installed programs through
// QT_QPA_GENERIC_PLUGINS so that they run untouched. In the planner or the site planner it
// chooses Help > Contents and quits; in the help viewer that either starts, it waits for
// the window and quits. Each writes one line to the file named by ZORVANE_HELPPROBE_REPORT:
// "planner|viewer <tab> process id <tab> executable <tab> arguments... <tab> windows",
// where each window reads "window:TITLE" or, for a message box, "message:TITLE".

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

void report(const QString& role) {
    QStringList titles;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            titles << (qobject_cast<QMessageBox*>(w) ? QStringLiteral("message:")
                                                     : QStringLiteral("window:")) +
                          w->windowTitle();
    QStringList fields{role, QString::number(QCoreApplication::applicationPid()),
                       QCoreApplication::applicationFilePath()};
    fields += QCoreApplication::arguments().mid(1);
    fields << titles.join(QLatin1Char('|'));
    QFile out(QString::fromLocal8Bit(qgetenv("ZORVANE_HELPPROBE_REPORT")));
    if (out.open(QIODevice::Append | QIODevice::Text))
        out.write((fields.join(QLatin1Char('\t')) + QLatin1Char('\n')).toUtf8());
}

QAction* helpContents() {
    for (QWidget* w : QApplication::topLevelWidgets())
        for (const char* name : {"MnuContents", "helpContentsAction"})
            if (auto* action = w->findChild<QAction*>(QLatin1String(name)))
                return action;
    return nullptr;
}

bool windowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

// Polls until a window is up, then acts: the programs build their windows after the
// toolkit has loaded this plugin.
void probe(int triesLeft) {
    if (!windowShown() && triesLeft > 0) {
        QTimer::singleShot(100, qApp, [triesLeft] { probe(triesLeft - 1); });
        return;
    }
    if (QAction* contents = helpContents()) {
        contents->trigger();
        report(QStringLiteral("planner"));
    } else {
        report(QStringLiteral("viewer"));
    }
    QCoreApplication::quit();
}

} // namespace

class HelpProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "helpprobe.json")

public:
    QObject* create(const QString&, const QString&) override {
        QTimer::singleShot(0, qApp, [] { probe(300); });
        return new QObject(this);
    }
};

#include "helpprobe.moc"
