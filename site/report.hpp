#pragma once

#include <QCoreApplication>
#include <QString>

class QPagedPaintDevice;

namespace zorvane {

class SiteDocument;

// The site on paper, in vector form with its texts as text: a first page with the plan,
// every camera's coverage and bands, and the legend; when the site has zones, a page of them:
// the plan with the walls, the zones and their gaps hatched, beside the zones' table with
// what the coverage check found; a page for each camera with its side view, settings and
// results; then the schedule. The same pages go to a PDF file and to a
// printer.
class SiteReport {
    Q_DECLARE_TR_FUNCTIONS(SiteReport)

public:
    SiteReport(SiteDocument& document, QString title);

    // Lays the device's pages out (A4 landscape) and paints every page; false when the
    // device cannot be painted on.
    bool paint(QPagedPaintDevice& device) const;

    // Writes the report as a PDF file, replacing the file in one piece. The reason when it
    // could not; empty when it was written.
    QString writePdf(const QString& path) const;

private:
    SiteDocument& document_;
    QString title_;
};

} // namespace zorvane
