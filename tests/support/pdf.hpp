#pragma once

// A printed PDF as the user meets it, through poppler's command-line tools: its pages,
// its text, its pages as pictures and the bitmaps it holds. A tool that is missing or
// fails fails the running test.

#include <QImage>
#include <QList>
#include <QString>

namespace zorvane::testing {

// The number of pages; -1 when pdfinfo does not say.
int pdfPageCount(const QString& pdf);

// The text of a page as pdftotext extracts it, in the order it was drawn (so that a
// caption drawn as "-" is not taken for a word broken at the end of a line).
QString pdfText(const QString& pdf, int page);

// A page rendered at dpi dots to the inch, white where nothing is drawn.
QImage rasterisePdfPage(const QString& pdf, int page, int dpi);

// A bitmap placed on a page: its size in pixels and how many of them go to an inch there.
struct PdfImage {
    int width = 0, height = 0;
    int pixelsPerInch = 0;
};
// The bitmaps of a page (their masks left out), from pdfimages' listing.
QList<PdfImage> pdfImages(const QString& pdf, int page);

// The share of pixels of a that no pixel of b within one pixel's reach matches to within
// tolerance on each channel. An edge drawn half a pixel off, or with other smoothing,
// still matches; a stroke, a letter or a colour that is missing or extra does not.
double shareUnmatched(const QImage& a, const QImage& b, int tolerance);

} // namespace zorvane::testing
