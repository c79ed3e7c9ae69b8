#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;
class QPainter;
class QRectF;

namespace zorvane {

// A picture as the image controls hold it: shared, so copying one control's picture
// into another shows the very same picture. Drawn from its SVG source at the size it
// is shown, so it stays crisp at any screen scale.
class Picture {
public:
    Picture() = default;
    // naturalSize is the picture's own size in pixels.
    static Picture fromResource(const QString& path, QSize naturalSize);

    bool isNull() const { return !renderer_; }
    QSize naturalSize() const { return natural_; }
    void paint(QPainter& painter, const QRectF& target) const;

    bool operator==(const Picture& other) const { return renderer_ == other.renderer_; }

private:
    std::shared_ptr<QSvgRenderer> renderer_;
    QSize natural_;
};

} // namespace zorvane
