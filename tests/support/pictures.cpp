#include "support/pictures.hpp"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>

namespace zorvane::testing {

namespace {
constexpr int kClearDifference = 64;
} // namespace

QImage renderSvg(const QString& path, QSize size) {
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

bool differsClearly(QRgb pixel, QRgb background) {
    const int d = std::max(
        {std::abs(qRed(pixel) - qRed(background)), std::abs(qGreen(pixel) - qGreen(background)),
         std::abs(qBlue(pixel) - qBlue(background)), std::abs(qAlpha(pixel) - qAlpha(background))});
    return d > kClearDifference;
}

QRect figureBox(const QImage& image, QRgb background) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (differsClearly(image.pixel(x, y), background)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace zorvane::testing
