#include "support/pdf.hpp"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace zorvane::testing {

namespace {

QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        const QString message = QStringLiteral("%1 failed: %2 %3")
                                    .arg(program, process.errorString(),
                                         QString::fromLocal8Bit(process.readAllStandardError()));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

bool close(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

int pdfPageCount(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf})));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-raw"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                 QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
}

QImage rasterisePdfPage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
             QStringLiteral("-f"), number, QStringLiteral("-l"), number,
             QStringLiteral("-singlefile"), pdf, root});
    return QImage(root + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QList<PdfImage> pdfImages(const QString& pdf, int page) {
    const QString number = QString::number(page);
    const QStringList lines =
        QString::fromUtf8(
            runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), QStringLiteral("-f"),
                                                  number, QStringLiteral("-l"), number, pdf}))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    QList<PdfImage> images;
    for (const QString& line : lines.mid(2)) {
        const QStringList column = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (column.value(2) == QLatin1String("image"))
            images.append(
                {column.value(3).toInt(), column.value(4).toInt(), column.value(12).toInt()});
    }
    return images;
}

double shareUnmatched(const QImage& a, const QImage& b, int tolerance) {
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    if (first.isNull() || first.size() != second.size())
        return 1.0;
    qint64 unmatched = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb pixel = first.pixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = second.valid(x + dx, y + dy) &&
                              close(pixel, second.pixel(x + dx, y + dy), tolerance);
            unmatched += matched ? 0 : 1;
        }
    }
    return double(unmatched) / (qint64(first.width()) * first.height());
}

} // namespace zorvane::testing
