#include "report.hpp"

#include "drawingpainter.hpp"
#include "drawingtexts.hpp"
#include "schedule.hpp"
#include "sitedocument.hpp"
#include "sitetexts.hpp"
#include "zonestable.hpp"

#include <QDateTime>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>

#include <cmath>

namespace zorvane {

namespace {

// Page coordinates are points; drawings' display units are 1/96 inch.
constexpr double kDisplayUnit = 72.0 / 96.0;
constexpr double kTitleSize = 16;
constexpr double kBodySize = 9;
constexpr double kSmallSize = 7.5;
constexpr double kTableRow = 13;
constexpr double kFooter = 18;
// A plan picture is drawn fine enough for this many dots to the inch.
constexpr double kPictureDpi = 200;
const QColor kInk(0x20, 0x20, 0x20);
const QColor kRule(0xb0, 0xb0, 0xb0);

// Set by paint(): a point of the painter's coordinates is this many points of the
// device's fonts (the painter is scaled from device dots to points).
double fontScale = 1;

const QPaintDevice* fontDevice = nullptr;

// The measures of a font on the report's device. The painter draws the font as the device
// measures it and then scales it from dots to points, so these are points.
class Metrics {
public:
    explicit Metrics(const QFont& font) : metrics_(font, fontDevice) {}
    double ascent() const { return metrics_.ascent(); }
    double height() const { return metrics_.height(); }
    double width(const QString& text) const { return metrics_.horizontalAdvance(text); }
    QString elided(const QString& text, double width) const {
        return metrics_.elidedText(text, Qt::ElideRight, width);
    }

private:
    QFontMetricsF metrics_;
};

QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(points * fontScale);
    // No ligatures: a reader searching the PDF for "fixed" finds it.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setBold(bold);
    return f;
}

// A round length near `metres`: 1, 2 or 5 times a power of ten, in the site's units.
double roundLength(double metres, site::Units units) {
    const double unit = units == site::Units::Metric ? 1.0 : site::kMetresPerFoot;
    const double value = metres / unit;
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    const double step = value / power >= 5 ? 5 : value / power >= 2 ? 2 : 1;
    return step * power * unit;
}

// One page's painting, with what every page has: the title line and the footer.
class Pages {
public:
    Pages(QPainter& painter, QPagedPaintDevice& device, QString title, int total)
        : painter_(painter), device_(device), title_(std::move(title)), total_(total) {
        const QRectF points = device.pageLayout().paintRect(QPageLayout::Point);
        area_ = QRectF(0, 0, points.width(), points.height());
    }

    // The area of the page below its heading and above its footer.
    QRectF begin(const QString& heading) {
        if (number_ > 0)
            device_.newPage();
        ++number_;
        painter_.setFont(font(kTitleSize, true));
        painter_.setPen(kInk);
        const Metrics metrics(painter_.font());
        painter_.drawText(QPointF(0, metrics.ascent()), metrics.elided(heading, area_.width()));
        painter_.setFont(font(kSmallSize));
        const QString footer =
            SiteReport::tr("%1 · page %2 of %3").arg(title_).arg(number_).arg(total_);
        painter_.drawText(QRectF(0, area_.bottom() - kFooter + 6, area_.width(), kFooter - 6),
                          Qt::AlignRight | Qt::AlignVCenter, footer);
        painter_.setPen(QPen(kRule, 0.5));
        painter_.drawLine(QPointF(0, area_.bottom() - kFooter + 3),
                          QPointF(area_.width(), area_.bottom() - kFooter + 3));
        return QRectF(0, metrics.height() + 8, area_.width(),
                      area_.height() - metrics.height() - 8 - kFooter);
    }

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
    QString title_;
    int total_;
    int number_ = 0;
    QRectF area_;
};

// The widths of a table's columns: each as wide as its widest text, header included, and
// all of them fitted to `width` (spread out when there is room, narrowed when not).
QList<double> columnWidths(const QStringList& header, const QList<QStringList>& rows,
                           double width) {
    const Metrics bold(font(kSmallSize, true)), plain(font(kSmallSize));
    QList<double> widths;
    for (qsizetype c = 0; c < header.size(); ++c) {
        double w = bold.width(header[c]);
        for (const QStringList& row : rows)
            w = std::max(w, plain.width(row.value(c)));
        widths.append(w + 8);
    }
    double total = 0;
    for (double w : std::as_const(widths))
        total += w;
    for (double& w : widths)
        w *= width / total;
    return widths;
}

// A table drawn row by row: a header, then the cells, clipped to their columns.
void drawTable(QPainter& painter, const QRectF& area, const QStringList& header,
               const QList<QStringList>& rows, const QList<double>& widths) {
    const auto line = [&](double y, const QStringList& cells, bool bold) {
        painter.setFont(font(kSmallSize, bold));
        const Metrics metrics(painter.font());
        double x = area.left();
        for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c) {
            const QRectF cell(x + 3, y, widths[c] - 6, kTableRow);
            painter.drawText(cell, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                             metrics.elided(cells[c], cell.width()));
            x += widths[c];
        }
    };
    painter.setPen(kInk);
    double y = area.top();
    line(y, header, true);
    y += kTableRow;
    painter.setPen(QPen(kInk, 0.6));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r % 2 == 1)
            painter.fillRect(QRectF(area.left(), y, area.width(), kTableRow),
                             QColor(0xf2, 0xf2, 0xf2));
        painter.setPen(kInk);
        line(y, rows[r], false);
        y += kTableRow;
    }
}

// Label and value rows, two columns.
double drawPairs(QPainter& painter, QPointF at, double width, const QString& heading,
                 const QList<QPair<QString, QString>>& pairs) {
    painter.setPen(kInk);
    painter.setFont(font(kBodySize + 1, true));
    painter.drawText(QPointF(at.x(), at.y() + kTableRow - 3), heading);
    double y = at.y() + kTableRow + 4;
    painter.setFont(font(kBodySize));
    const Metrics metrics(painter.font());
    for (const auto& [label, value] : pairs) {
        painter.drawText(QRectF(at.x(), y, width * 0.48, kTableRow),
                         Qt::AlignLeft | Qt::AlignVCenter, metrics.elided(label, width * 0.48));
        painter.drawText(QRectF(at.x() + width * 0.5, y, width * 0.5, kTableRow),
                         Qt::AlignLeft | Qt::AlignVCenter, metrics.elided(value, width * 0.5));
        y += kTableRow;
    }
    return y - at.y();
}

// Plan metres to the page: `site` fitted into `area`, its shape kept, from the top left.
QTransform fitted(const QRectF& site, const QRectF& area) {
    const double scale = std::min(area.width() / site.width(), area.height() / site.height());
    return QTransform::fromTranslate(-site.left(), -site.top()) *
           QTransform::fromScale(scale, scale) * QTransform::fromTranslate(area.left(), area.top());
}

// The plan picture, when there is one, fine enough for print.
void drawPicture(QPainter& painter, const SiteDocument& document, const QTransform& toPage) {
    const PlanPicture& picture = document.project().picture;
    if (picture.isNull())
        return;
    const QRectF target = toPage.mapRect(document.pictureRect());
    picture.draw(painter, target, QRectF(QPointF(0, 0), QSizeF(picture.size())),
                 target.width() / 72.0 * kPictureDpi / picture.size().width());
}

// A region of the check (x east, y north) as a path of the plan (y down).
QPainterPath planPath(const site::Region& region) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const auto ring = [&path](const std::vector<site::Point>& points) {
        QPolygonF polygon;
        for (const site::Point& p : points)
            polygon.append(QPointF(p.x, -p.y));
        if (!polygon.isEmpty()) {
            polygon.append(polygon.first());
            path.addPolygon(polygon);
        }
    };
    for (const site::Polygon& polygon : region) {
        ring(polygon.outer);
        for (const auto& hole : polygon.holes)
            ring(hole);
    }
    return path;
}

// `path` (page points) hatched with lines of `colour`, as lines, not a pattern: they print
// sharp at any resolution.
void hatch(QPainter& painter, const QPainterPath& path, const QColor& colour) {
    constexpr double kSpacing = 3.5;
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setPen(QPen(colour, 0.7));
    const QRectF box = path.boundingRect();
    for (double d = -box.height(); d < box.width(); d += kSpacing)
        painter.drawLine(QPointF(box.left() + d, box.bottom()),
                         QPointF(box.left() + d + box.height(), box.top()));
    painter.restore();
    painter.setPen(QPen(colour, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// The zones: the plan with the walls, the zones and their gaps hatched, beside the zones'
// table as the window's dock shows it; the rest of the table on pages of its own.
void paintZonePages(QPainter& painter, Pages& pages, SiteDocument& document, const QRectF& site,
                    int rowsFirst, int rowsPerPage) {
    ZonesModel zones(document);
    QStringList header;
    for (int c = 0; c < zones.columnCount(); ++c)
        header.append(zones.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    QList<QStringList> rows;
    for (int r = 0; r < zones.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < zones.columnCount(); ++c)
            row.append(zones.index(r, c).data().toString());
        rows.append(row);
    }
    const site::CoverageModel& check = document.coverage();
    const QString heading = SiteReport::tr("Zones");
    const int later = std::max(0, int(rows.size()) - rowsFirst);
    const int pageCount = 1 + (later + rowsPerPage - 1) / rowsPerPage;
    const auto titled = [&](int page) {
        return pageCount > 1 ? SiteReport::tr("%1 (%2 of %3)").arg(heading).arg(page).arg(pageCount)
                             : heading;
    };

    const QRectF area = pages.begin(titled(1));
    const QRectF planArea(area.left(), area.top(), area.width() * 0.55, area.height());
    const QTransform toPage = fitted(site, planArea);
    painter.save();
    painter.setClipRect(planArea);
    painter.setPen(QPen(kRule, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toPage.mapRect(site));
    drawPicture(painter, document, toPage);
    // The zones under their gaps, the walls over both.
    for (ZoneId id : document.zoneIds()) {
        const SiteZone& zone = document.zone(id);
        QColor fill = zone.colour;
        fill.setAlphaF(0.15f);
        painter.setPen(QPen(zone.colour, 1));
        painter.setBrush(fill);
        painter.drawPolygon(toPage.map(QPolygonF(zone.outline)));
    }
    for (std::size_t z = 0; z < check.zoneCount(); ++z) {
        const site::ZoneResult& result = check.zoneResult(z);
        if (!result.gaps.empty())
            hatch(painter, toPage.map(planPath(result.gaps)),
                  document.zone(document.zoneAtCoverageIndex(z)).colour);
    }
    for (const SiteWall& wall : document.project().walls) {
        painter.setPen(
            QPen(kInk, wall.heightM ? 0.8 : 1.6, wall.heightM ? Qt::DashLine : Qt::SolidLine));
        painter.drawPolyline(toPage.map(QPolygonF(wall.path)));
    }
    // Each zone's name in its middle; each camera as a dot with its name.
    painter.setFont(font(kSmallSize, true));
    const Metrics small(painter.font());
    for (ZoneId id : document.zoneIds()) {
        const SiteZone& zone = document.zone(id);
        const QPointF middle = toPage.map(QPolygonF(zone.outline).boundingRect().center());
        painter.setPen(zone.colour.darker(160));
        painter.drawText(
            QRectF(middle.x() - 60, middle.y() - small.height() / 2, 120, small.height()),
            Qt::AlignCenter, small.elided(zone.name, 120));
    }
    painter.setFont(font(kSmallSize));
    for (CameraId id : document.cameraIds()) {
        const QPointF at = toPage.map(document.camera(id).position);
        painter.setPen(QPen(Qt::white, 0.8));
        painter.setBrush(QColor(0x1f, 0x3a, 0x68));
        painter.drawEllipse(at, 2.5, 2.5);
        painter.setPen(kInk);
        painter.drawText(at + QPointF(4, small.ascent() / 2), document.camera(id).name);
    }
    painter.restore();

    const QRectF tableArea(planArea.right() + 12, area.top(), area.right() - planArea.right() - 12,
                           area.height());
    drawTable(painter, tableArea, header, rows.mid(0, rowsFirst),
              columnWidths(header, rows, tableArea.width()));
    const QList<double> widths = columnWidths(header, rows, area.width());
    for (int page = 2; page <= pageCount; ++page)
        drawTable(painter, pages.begin(titled(page)), header,
                  rows.mid(rowsFirst + (page - 2) * rowsPerPage, rowsPerPage), widths);
}

} // namespace

SiteReport::SiteReport(SiteDocument& document, QString title)
    : document_(document), title_(std::move(title)) {}

QString SiteReport::writePdf(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter pdf(&file);
        pdf.setTitle(title_);
        pdf.setCreator(QStringLiteral("Zorvane Site Planner"));
        pdf.setResolution(1200);
        if (!paint(pdf)) {
            file.cancelWriting();
            return tr("the report could not be drawn");
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

bool SiteReport::paint(QPagedPaintDevice& device) const {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(14, 14, 14, 14), QPageLayout::Millimeter));
    const QRectF pagePoints = device.pageLayout().paintRect(QPageLayout::Point);
    const double tableHeight =
        pagePoints.height() - kTitleSize * 1.6 - 8 - kFooter - kTableRow; // less the header row
    const int rowsPerPage = std::max(1, int(tableHeight / kTableRow) - 1);
    const QList<CameraId>& ids = document_.cameraIds();
    const int tablePages = std::max(1, int((ids.size() + rowsPerPage - 1) / rowsPerPage));
    // The zones' page, when there are zones: the plan beside the first rows of their table,
    // the rest of it on pages of its own.
    const int zoneCount = int(document_.zoneIds().size());
    const int zoneRowsFirst = rowsPerPage;
    const int zonePages =
        zoneCount == 0
            ? 0
            : 1 + std::max(0, (zoneCount - zoneRowsFirst + rowsPerPage - 1) / rowsPerPage);
    const int total = 1 + zonePages + int(ids.size()) + 2 * tablePages;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Points from here on.
    const double dotsPerPoint = device.logicalDpiX() / 72.0;
    painter.scale(dotsPerPoint, dotsPerPoint);
    fontScale = 72.0 / device.logicalDpiY();
    fontDevice = &device;
    painter.setRenderHint(QPainter::Antialiasing);
    Pages pages(painter, device, title_, total);

    const site::Units units = document_.units();
    const site::Profile& profile = document_.profile();
    const QLocale locale;
    QRectF site = document_.focusRect();
    if (site.isEmpty())
        site = QRectF(0, 0, 40, 30);

    // The plan, with every camera and the legend.
    {
        const QRectF area = pages.begin(tr("Site plan: %1").arg(title_));
        painter.setFont(font(kBodySize));
        painter.setPen(kInk);
        painter.drawText(QPointF(0, area.top() + kBodySize),
                         tr("%n camera(s) · profile %1 · %2", "", int(ids.size()))
                             .arg(SiteTexts::profileName(profile),
                                  locale.toString(QDate::currentDate(), QLocale::LongFormat)));
        const double legendWidth = 170;
        const QRectF planArea(area.left(), area.top() + 2 * kBodySize,
                              area.width() - legendWidth - 12, area.height() - 2 * kBodySize - 30);
        const QTransform toPage = fitted(site, planArea);
        const double scale = toPage.m11();
        painter.save();
        painter.setClipRect(planArea);
        painter.setPen(QPen(kRule, 0.5));
        painter.drawRect(toPage.mapRect(site));
        drawPicture(painter, document_, toPage);
        for (CameraId id : ids) {
            const CameraFigures& figures = document_.figures(id);
            if (!figures.camera)
                continue;
            const SiteCamera& camera = document_.camera(id);
            paintCoverage(painter, figures.ground,
                          planPlacement(camera.position, camera.direction) * toPage, kDisplayUnit);
        }
        painter.setFont(font(kSmallSize));
        const Metrics small(painter.font());
        for (CameraId id : ids) {
            const SiteCamera& camera = document_.camera(id);
            const QPointF at = toPage.map(camera.position);
            const double a = qDegreesToRadians(camera.direction);
            painter.setPen(QPen(QColor(0x1f, 0x3a, 0x68), 1.2));
            painter.drawLine(at, at + QPointF(std::sin(a), -std::cos(a)) * 8);
            painter.setPen(QPen(Qt::white, 0.8));
            painter.setBrush(QColor(0x1f, 0x3a, 0x68));
            painter.drawEllipse(at, 3, 3);
            const QString text = QStringLiteral("%1 %2").arg(
                camera.name, SiteTexts::angle(camera.direction, locale));
            const QRectF box(at.x() - small.width(text) / 2 - 1.5, at.y() + 4,
                             small.width(text) + 3, small.height());
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 200));
            painter.drawRect(box);
            painter.setPen(kInk);
            painter.drawText(box, Qt::AlignCenter, text);
        }
        painter.restore();

        // The scale bar under the plan.
        const double barMetres = roundLength(planArea.width() / scale / 5, units);
        const QPointF barLeft(planArea.left(), planArea.bottom() + 18);
        painter.setPen(QPen(kInk, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF{barLeft - QPointF(0, 4), barLeft,
                                       barLeft + QPointF(barMetres * scale, 0),
                                       barLeft + QPointF(barMetres * scale, -4)});
        painter.setFont(font(kSmallSize));
        painter.drawText(barLeft + QPointF(barMetres * scale + 5, 0),
                         SiteTexts::length(barMetres, units, locale));

        // The legend: the profile's levels in their colours.
        double y = planArea.top();
        painter.setFont(font(kBodySize, true));
        painter.drawText(QPointF(area.right() - legendWidth, y + kBodySize), tr("Levels"));
        y += kTableRow + 4;
        painter.setFont(font(kBodySize));
        for (std::size_t i = profile.levels.size(); i-- > 0;) {
            const site::Level& level = profile.levels[i];
            painter.setPen(QPen(kInk, 0.4));
            painter.setBrush(toQColor(level.colour));
            painter.drawRect(QRectF(area.right() - legendWidth, y + 2, 9, 9));
            painter.setPen(kInk);
            painter.drawText(QPointF(area.right() - legendWidth + 14, y + 10),
                             QStringLiteral("%1 ≥ %2").arg(
                                 SiteTexts::levelName(level),
                                 SiteTexts::threshold(level.threshold, profile.kind, locale)));
            y += kTableRow;
        }
    }

    if (zoneCount > 0)
        paintZonePages(painter, pages, document_, site, zoneRowsFirst, rowsPerPage);

    // A page for each camera.
    for (CameraId id : ids) {
        const SiteCamera& c = document_.camera(id);
        const CameraFigures& figures = document_.figures(id);
        const QRectF area = pages.begin(tr("Camera: %1").arg(c.name));
        const QRectF drawingArea(area.left(), area.top(), area.width() * 0.62, area.height());
        if (figures.camera) {
            site::DrawingOptions options;
            options.units = units;
            options.targetName = SiteTexts::targetName(c.target).toLower().toStdString();
            painter.save();
            site::Drawing side = site::sideView(*figures.camera, profile, options);
            DrawingTexts::localise(side, *figures.camera, figures.coverage, profile, units, locale);
            DrawingPainter::paintFitted(painter, side, drawingArea, kDisplayUnit);
            painter.restore();
        }
        const double x = drawingArea.right() + 14;
        const double width = area.right() - x;
        const auto length = [&](double metres) { return SiteTexts::length(metres, units, locale); };
        const QString sensor =
            c.sensor.isEmpty()
                ? tr("%1 × %2 mm")
                      .arg(locale.toString(c.sensorWidthMm), locale.toString(c.sensorHeightMm))
                : QStringLiteral("%1 %2").arg(c.sensor, SiteTexts::aspectName(c.aspect));
        QString focal = tr("%1 mm").arg(locale.toString(c.focalMm));
        if (c.varifocal())
            focal = tr("%1 (lens %2–%3 mm)")
                        .arg(focal, locale.toString(c.focalMinMm), locale.toString(c.focalMaxMm));
        const double settingsHeight = drawPairs(
            painter, QPointF(x, area.top()), width, tr("Settings"),
            {{tr("Position"),
              tr("%1 across, %2 down").arg(length(c.position.x()), length(c.position.y()))},
             {tr("Direction"), SiteTexts::angle(c.direction, locale)},
             {tr("Sensor"), sensor},
             {tr("Resolution"), tr("%1 × %2 px").arg(c.resolutionWidth).arg(c.resolutionHeight)},
             {tr("Focal length"), focal},
             {tr("Mounting height"), length(c.heightM)},
             {tr("Tilt"), SiteTexts::angle(c.tiltDeg, locale)},
             {tr("Target"),
              tr("%1, %2 tall").arg(SiteTexts::targetName(c.target), length(c.targetHeightM))}});
        QList<QPair<QString, QString>> results;
        if (figures.camera) {
            const site::View& view = figures.coverage.view;
            results = {{tr("Horizontal angle"), SiteTexts::angle(view.horizontalDeg, locale)},
                       {tr("Vertical angle"), SiteTexts::angle(view.verticalDeg, locale)},
                       {tr("Dead zone"), view.deadZone
                                             ? tr("%1 from the mast").arg(length(view.nearM))
                                             : tr("none")},
                       {tr("Far edge"),
                        view.toHorizon ? tr("none: it sees to the horizon") : length(view.farM)}};
            for (const site::Band& band : figures.coverage.bands) {
                const site::Level& level = profile.levels[band.level];
                results.append(
                    {QStringLiteral("%1 (≥ %2)")
                         .arg(SiteTexts::levelName(level),
                              SiteTexts::threshold(level.threshold, profile.kind, locale)),
                     band.reached ? tr("%1 to %2").arg(length(band.fromM), length(band.toM))
                                  : tr("not reached")});
            }
        } else {
            results = {{tr("Problem"), figures.problem}};
        }
        drawPairs(painter, QPointF(x, area.top() + settingsHeight + 14), width, tr("Results"),
                  results);
    }

    // The schedule: the settings, then the results, a row a camera.
    ScheduleModel schedule(document_);
    const auto tableOf = [&](const QList<int>& columns, const QString& heading) {
        QStringList header;
        for (int column : columns)
            header.append(schedule.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        QList<QStringList> all;
        for (int r = 0; r < schedule.rowCount(); ++r) {
            QStringList row;
            for (int column : columns)
                row.append(schedule.index(r, column).data().toString());
            all.append(row);
        }
        const QList<double> widths = columnWidths(header, all, pagePoints.width());
        for (int page = 0; page < tablePages; ++page) {
            const QRectF area = pages.begin(
                tablePages > 1 ? tr("%1 (%2 of %3)").arg(heading).arg(page + 1).arg(tablePages)
                               : heading);
            drawTable(painter, area, header, all.mid(page * rowsPerPage, rowsPerPage), widths);
        }
    };
    QList<int> settingsColumns;
    for (int column = ScheduleModel::Name; column < ScheduleModel::HorizontalAngle; ++column)
        settingsColumns.append(column);
    tableOf(settingsColumns, tr("Schedule: settings"));
    QList<int> resultColumns{ScheduleModel::Name};
    for (int column = ScheduleModel::HorizontalAngle; column < schedule.columnCount(); ++column)
        resultColumns.append(column);
    tableOf(resultColumns, tr("Schedule: results"));
    return painter.end();
}

} // namespace zorvane
