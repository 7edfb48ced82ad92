/*
 * Reads and writes the zoom choice file in the data folder's System area as one line. read treats
 * any read failure or unexpected text as fit (no value); write stores the line that text gives.
 */
#include "core/layout/ZoomFile.h"

#include "core/layout/Zoom.h"
#include "core/store/DataFolder.h"
#include "core/store/LineFile.h"

namespace ZoomFile {

QString fileName()
{
    return QStringLiteral("zoom.dat");
}

Choice parse(const QString &text)
{
    const QString line = text.trimmed();
    // Digits only: no sign, no decimals, nothing a number parser would stretch.
    if (line.isEmpty() || line.size() > 3)
        return std::nullopt;
    for (const QChar c : line)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const int percent = line.toInt();
    // Only an exact step counts: "130" and "075" both read as fit, since 130 and 75 are no steps.
    return Zoom::isStep(percent) ? Choice(percent) : std::nullopt;
}

QString text(Choice choice)
{
    return choice ? QString::number(*choice) : QStringLiteral("fit");
}

Choice read(const DataFolder &folder)
{
    const StoreResult<QString> whole = LineFile::readWholeText(folder.system(fileName()));
    // Any read failure, a missing file included, means fit.
    return whole.ok() ? parse(whole.value) : std::nullopt;
}

StoreFailure write(const DataFolder &folder, Choice choice)
{
    return LineFile::writeLineFile(folder.system(fileName()), text(choice));
}

} // namespace ZoomFile
