#include "picture.hpp"

#include "model/errors.hpp"

#include <QPainter>
#include <QSvgRenderer>

namespace zorvane {

Picture Picture::fromResource(const QString& path, QSize naturalSize) {
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        throw RuntimeError(ErrorNumber::ToolkitFailure, "Invalid picture: " + path.toStdString());
    Picture p;
    p.renderer_ = std::move(renderer);
    p.natural_ = naturalSize;
    return p;
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (renderer_)
        renderer_->render(&painter, target);
}

} // namespace zorvane
