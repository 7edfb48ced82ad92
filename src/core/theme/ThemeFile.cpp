/*
 * Maps the theme choice to and from the one line of System/theme.dat. Both directions go through
 * the same four-entry word table, so a written text always parses back to its choice.
 */
#include "core/theme/ThemeFile.h"

#include "core/store/DataFolder.h"
#include "core/store/LineFile.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<ThemeChoice, const char *>, 4> kThemeWords{{
    {ThemeChoice::System, "system"},
    {ThemeChoice::Light, "light"},
    {ThemeChoice::Dark, "dark"},
    {ThemeChoice::HighContrast, "high contrast"},
}};
} // namespace

namespace ThemeFile {

QString fileName()
{
    return QStringLiteral("theme.dat");
}

ThemeChoice parse(const QString &text)
{
    // " High Contrast\n" trims to a case-insensitive match for HighContrast; a word not in the
    // table, such as "grey", gives System.
    const QString line = text.trimmed();
    for (const auto &[choice, word] : kThemeWords)
        if (line.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return choice;
    return ThemeChoice::System;
}

QString text(ThemeChoice choice)
{
    for (const auto &[known, word] : kThemeWords)
        if (known == choice)
            return QLatin1String(word);
    // Reached only for a choice outside the table, which is then written as "system".
    return QLatin1String(kThemeWords.front().second);
}

ThemeChoice read(const DataFolder &folder)
{
    const StoreResult<QString> whole = LineFile::readWholeText(folder.system(fileName()));
    return whole.ok() ? parse(whole.value) : ThemeChoice::System;
}

StoreFailure write(const DataFolder &folder, ThemeChoice choice)
{
    return LineFile::writeLineFile(folder.system(fileName()), text(choice));
}

} // namespace ThemeFile
