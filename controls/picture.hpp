#pragma once

#include <QSize>
#include <QString>

#include <initializer_list>
#include <memory>

class QIcon;
class QSvgRenderer;
class QPainter;
class QRectF;

namespace zorvane {

// A picture as the image controls hold it: shared, so copying one control's picture
// into another shows the very same picture. Drawn from its SVG source at the size it
// is shown, so it stays crisp at any screen scale. The source is read when the picture
// is first drawn: the window holds pictures (the car, the building) that start-up
// never shows.
class Picture {
public:
    Picture() = default;
    // naturalSize is the picture's own size in pixels. A path that names no file raises
    // a run-time error.
    static Picture fromResource(const QString& path, QSize naturalSize);

    bool isNull() const { return !source_; }
    QSize naturalSize() const { return natural_; }
    void paint(QPainter& painter, const QRectF& target) const;

    bool operator==(const Picture& other) const { return source_ == other.source_; }

private:
    struct Source;
    std::shared_ptr<Source> source_;
    QSize natural_;
};

// A window icon of the given PNG files, one per size, and of no other sizes: a window
// manager then takes these and asks for no others. Throws RuntimeError when one cannot be
// read.
QIcon iconFromPng(std::initializer_list<QString> paths);

} // namespace zorvane
