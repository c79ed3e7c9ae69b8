#pragma once

// The site planner's real window for one test: shown (offscreen), its settings in a file of
// the test's own, its questions answered from a script, the help viewer's starts recorded;
// and the hand that works it: actions triggered, the mouse pressed, moved and released on
// the plan.

#include "support/helprecorder.hpp"
#include "support/siteprompts.hpp"

#include "site/sitesettings.hpp"
#include "site/sitewindow.hpp"

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>

#include <memory>

namespace zorvane::testing {

class SiteWindowFixture {
public:
    explicit SiteWindowFixture(const QString& folder, QSize size = {1280, 860})
        : settings(folder + QStringLiteral("/settings.ini")),
          window(std::make_unique<SiteWindow>(settings, prompts, help)) {
        window->resize(size);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            QTest::qFail("the window was not shown", __FILE__, __LINE__);
        view()->setFocus();
    }

    SiteSettings settings;
    ScriptedPrompts prompts;
    HelpRecorder help;
    std::unique_ptr<SiteWindow> window;

    QGraphicsView* view() const {
        return window->findChild<QGraphicsView*>(QStringLiteral("planView"));
    }
    QTableView* table() const {
        return window->findChild<QTableView*>(QStringLiteral("scheduleTable"));
    }
    QAbstractItemModel* schedule() const { return table()->model(); }
    QAction* action(const char* name) const {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Triggers an action the user can choose: one that is missing or disabled fails.
    void trigger(const char* name) const {
        QAction* a = action(name);
        if (!a || !a->isEnabled())
            QTest::qFail(qPrintable(QStringLiteral("%1 is missing or disabled").arg(name)),
                         __FILE__, __LINE__);
        else
            a->trigger();
    }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) const {
        QWidget* viewport = view()->viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, {});
        QApplication::sendEvent(viewport, &event);
    }
    // A drag in a few steps, as a hand makes it.
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              int steps = 5) const {
        mouse(QEvent::MouseButtonPress, from, button, button);
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
};

} // namespace zorvane::testing
