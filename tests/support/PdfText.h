/*
 * Runs poppler's command-line tools as child processes and parses their standard output: pdfinfo's
 * "Pages:" line for the page count, and pdftotext with its layout kept for the text, split at form
 * feeds into pages.
 */
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What a PDF says, through poppler's pdfinfo and pdftotext.
namespace PdfText {

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A run that outlasts 30 seconds or exits non-zero yields an empty string, so pageCount
    // returns -1 and pageTexts an empty list.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pageCount(const QString &path)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of each page, laid out as printed.
inline QStringList pageTexts(const QString &path)
{
    QStringList texts = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                            .split(QLatin1Char('\f'));
    // The piece after the last page's form feed holds no text and is dropped.
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty())
        texts.removeLast();
    return texts;
}

} // namespace PdfText
