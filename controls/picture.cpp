#include "picture.hpp"

#include "model/errors.hpp"

#include <QFile>
#include <QIcon>
#include <QImageReader>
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

QIcon iconFromPng(std::initializer_list<QString> paths) {
    QIcon icon;
    for (const QString& path : paths) {
        // Named as PNG and not guessed: guessing asks every image plugin installed, and
        // loads each of them, before it tries the PNG reader built into Qt.
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            throw RuntimeError(ErrorNumber::ToolkitFailure,
                               "Invalid picture: " + path.toStdString());
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace zorvane
