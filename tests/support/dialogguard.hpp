#pragma once

#include <QObject>
#include <QStringList>

namespace zorvane::testing {

// While alive, closes every dialog or modal window that opens, so that none can hang a
// test, and fails the running test for each one beyond those it was told to expect.
class DialogGuard : public QObject {
public:
    DialogGuard();
    ~DialogGuard() override;

    // The next count dialogs are part of the test.
    void expect(int count = 1) { expected_ += count; }
    // The class names of the dialogs seen so far.
    const QStringList& seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList seen_;
    int expected_ = 0;
};

} // namespace zorvane::testing
