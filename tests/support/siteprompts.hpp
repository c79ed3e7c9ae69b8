#pragma once

// The site planner's questions answered from a script, and what it told the user kept:
// a question nobody scripted fails the running test.

#include "site/prompts.hpp"

#include <QList>
#include <QPrinter>
#include <QStringList>
#include <QTest>

namespace zorvane::testing {

class ScriptedPrompts : public Prompts {
public:
    QStringList fileNames;                // the answers of open and save choosers, in turn
    QList<Unsaved> unsavedAnswers;        // the answers about unsaved changes
    QList<bool> recoveryAnswers;          // whether to restore a recovery copy
    QList<std::optional<double>> lengths; // lengths typed
    QList<std::optional<std::optional<double>>> wallHeights; // wall heights typed
    QList<std::optional<ZoneProperties>> zoneAnswers;        // zones' properties chosen
    QStringList warnings;                                    // every warning shown, title and text
    QStringList told;                                        // every piece of information shown
    QStringList printTo;   // PDF files the print dialog chooses, in turn
    QStringList questions; // every question asked

    QString openFileName(QWidget*, const QString& title, const QString&) override {
        return next(fileNames, title, QString());
    }
    QString saveFileName(QWidget*, const QString& title, const QString&, const QString&) override {
        return next(fileNames, title, QString());
    }
    Unsaved unsavedChanges(QWidget*, const QString& text) override {
        return next(unsavedAnswers, text, Unsaved::Cancel);
    }
    bool restoreRecovery(QWidget*, const QString& text) override {
        return next(recoveryAnswers, text, false);
    }
    std::optional<double> length(QWidget*, const QString& title, const QString& label, double,
                                 double, double, int) override {
        return next(lengths, title + u'\n' + label, std::optional<double>());
    }
    std::optional<std::optional<double>> wallHeight(QWidget*, const QString& title,
                                                    const QString& label, std::optional<double>,
                                                    double, int) override {
        return next(wallHeights, title + u'\n' + label, std::optional<std::optional<double>>());
    }
    std::optional<ZoneProperties> zoneProperties(QWidget*, const QString& title,
                                                 const ZoneProperties&,
                                                 const QList<QPair<QString, QString>>&) override {
        return next(zoneAnswers, title, std::optional<ZoneProperties>());
    }
    void warning(QWidget*, const QString& title, const QString& text) override {
        warnings.append(title + u'\n' + text);
    }
    void information(QWidget*, const QString& title, const QString& text) override {
        told.append(title + u'\n' + text);
    }

    bool choosePrinter(QWidget*, QPrinter& printer) override {
        const QString file = next(printTo, QStringLiteral("print"), QString());
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }

    // The warnings so far, forgotten.
    QStringList takeWarnings() { return std::exchange(warnings, {}); }

private:
    template <class T> T next(QList<T>& answers, const QString& question, T otherwise) {
        questions.append(question);
        if (answers.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("unexpected question: %1").arg(question)),
                         __FILE__, __LINE__);
            return otherwise;
        }
        return answers.takeFirst();
    }
};

} // namespace zorvane::testing
