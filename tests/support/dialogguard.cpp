#include "support/dialogguard.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTest>

namespace zorvane::testing {

DialogGuard::DialogGuard() {
    qApp->installEventFilter(this);
}

DialogGuard::~DialogGuard() {
    qApp->removeEventFilter(this);
    if (seen_.size() > expected_)
        QTest::qFail(qPrintable(QStringLiteral("unexpected dialog: %1").arg(seen_.join(u", "))),
                     __FILE__, __LINE__);
}

bool DialogGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (qobject_cast<QDialog*>(widget) || widget->isModal())) {
            seen_.append(QString::fromLatin1(widget->metaObject()->className()));
            QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        }
    }
    return false;
}

} // namespace zorvane::testing
