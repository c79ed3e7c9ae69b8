#pragma once

#include <QImage>
#include <QRect>

namespace zorvane::testing {

// An SVG file or resource rendered at size on a transparent background.
QImage renderSvg(const QString& path, QSize size);

// Whether a pixel clearly differs from the background: anti-aliased edges with less than
// about a quarter coverage do not count.
bool differsClearly(QRgb pixel, QRgb background);

// The smallest rectangle holding every pixel that clearly differs from the background.
QRect figureBox(const QImage& image, QRgb background);

} // namespace zorvane::testing
