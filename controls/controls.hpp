#pragma once

#include "picture.hpp"
#include "twips.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

class QAction;
class QMenu;

namespace zorvane {

using Handler = std::function<void()>;

// A control whose caption the program writes: the language captions reach every kind
// through this.
class Captioned {
public:
    virtual void SetCaption(const QString& caption) = 0;

protected:
    ~Captioned() = default;
};

// Horizontal scroll bar. Change runs on every write of Value from code, also for an
// unchanged value, but never re-enters from inside its own handler. The user's arrow
// clicks, track clicks and keys raise it at once, a thumb drag once when it ends.
class ScrollBar : public TwipsWidget<QScrollBar> {
public:
    explicit ScrollBar(QWidget* parent);

    void setChangeHandler(Handler handler) { change_ = std::move(handler); }

    // The bar as laid out: range, steps and value, before any handler is attached.
    void setDesignValues(int min, int max, int smallChange, int largeChange, int value);

    int Value() const { return value(); }
    void SetValue(int value);
    int SmallChange() const { return singleStep(); }
    void SetSmallChange(int step) { setSingleStep(step); }
    int LargeChange() const { return pageStep(); }
    void SetLargeChange(int step) { setPageStep(step); }

private:
    void runChange();
    Handler change_;
    bool inChange_ = false;
};

// Check box whose Click runs only when its value changes.
class CheckBox : public TwipsWidget<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent);

    void setClickHandler(Handler handler) { click_ = std::move(handler); }
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int value);

private:
    Handler click_;
};

// Option button: Click runs when it becomes selected; selecting it clears the other
// buttons of its container without running their handlers.
class OptionButton : public TwipsWidget<QRadioButton>, public Captioned {
public:
    OptionButton(QWidget* parent, const QString& caption);

    // Selected as laid out: runs no handler.
    void setDesignValue(bool selected);

    void setClickHandler(Handler handler) { click_ = std::move(handler); }
    bool Value() const { return isChecked(); }
    void SetValue(bool selected);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) override;

protected:
    // The whole rectangle selects the option, not only the circle and its text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    // Tab and Backtab stop only at the selected button of a group.
    void focusInEvent(QFocusEvent* event) override;

private:
    Handler click_;
};

class CommandButton : public TwipsWidget<QPushButton>, public Captioned {
public:
    CommandButton(QWidget* parent, const QString& caption);

    void setClickHandler(Handler handler) { click_ = std::move(handler); }
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Handler click_;
};

// Static text drawn on its container; wraps at word breaks inside its rectangle.
// Keeps a one-line caption whole inside the room its control leaves for it: when the
// text is wider, the narrow cut of the same sans-serif takes over at the same size.
void fitCaption(QWidget* control, const QString& caption, int room);

class Label : public TwipsWidget<QLabel>, public Captioned {
public:
    Label(QWidget* parent, const QString& caption, Qt::Alignment alignment = Qt::AlignLeft);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) override { setText(caption); }
    void SetForeColor(const QColor& color);
};

// Single-line read-only text box: the user can select and copy, not type.
class TextBox : public TwipsWidget<QLineEdit> {
public:
    TextBox(QWidget* parent, Qt::Alignment alignment = Qt::AlignLeft);

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }
};

// Frame with a border and a caption in its top edge, or bare; clips its children.
class Frame : public TwipsWidget<QGroupBox>, public Captioned {
public:
    Frame(QWidget* parent, const QString& caption, bool border = true);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) override;
    QColor BackColor() const;
    void SetBackColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kBorderTop = 6, kCaptionLeft = 6, kRoomBefore = 3, kRoomAfter = 4;
    bool border_;
};

// Shows a picture stretched over its rectangle or at the picture's natural size.
class Image : public TwipsWidget<QWidget> {
public:
    Image(QWidget* parent, bool stretch);

    const Picture& GetPicture() const { return picture_; }
    void SetPicture(const Picture& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
    bool stretch_;
};

// A menu entry: a command, or the title of a submenu. Choosing it runs its Click
// handler; only the handlers set and clear check marks. An item that has been given a
// check mark once keeps the room for one.
class MenuItem : public Captioned {
public:
    MenuItem(QAction* action, QObject* context);

    QAction* action() const { return action_; }
    void setClickHandler(Handler handler) { click_ = std::move(handler); }
    QString Caption() const;
    void SetCaption(const QString& caption) override;
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const;
    void SetEnabled(bool enabled);

private:
    void showChecked();
    QAction* action_;
    Handler click_;
    bool checked_ = false;
    bool checkable_ = false;
};

} // namespace zorvane
