#include "picture.hpp"

#include "model/errors.hpp"

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace zorvane {

struct Picture::Source {
    QString path;
    std::unique_ptr<QSvgRenderer> renderer;
};

Picture Picture::fromResource(const QString& path, QSize naturalSize) {
    if (!QFile::exists(path))
        throw RuntimeError(ErrorNumber::ToolkitFailure, "Invalid picture: " + path.toStdString());
    Picture p;
    p.source_ = std::make_shared<Source>(Source{path, nullptr});
    p.natural_ = naturalSize;
    return p;
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (!source_)
        return;
    if (!source_->renderer)
        source_->renderer = std::make_unique<QSvgRenderer>(source_->path);
    source_->renderer->render(&painter, target);
}

QIcon iconFromSvg(const QString& path, std::initializer_list<int> sizes) {
    QSvgRenderer renderer(path);
    QIcon icon;
    for (const int size : sizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace zorvane
