/*
 * Checks the contrast-ratio arithmetic against fixed figures, then holds every theme's colour
 * table to reading thresholds: each text role on its background, the focus frame on each face, and
 * dark backgrounds in the dark and high-contrast themes. It also checks which theme kind a desktop
 * window colour picks and how the theme file's text is parsed. It checks that a choice written to
 * the theme file reads back unchanged. FaultyFileAccess refuses a read or limits room while it is
 * in scope, and TempDataFolder supplies the data folder and the bytes of its files.
 */
#include "FaultyFileAccess.h"
#include "TempDataFolder.h"

#include "core/theme/Contrast.h"
#include "core/theme/ThemeColours.h"
#include "core/theme/ThemeFile.h"

#include <QTest>

Q_DECLARE_METATYPE(ThemeChoice)
Q_DECLARE_METATYPE(ThemeKind)

namespace {
// Names a pair as its text role, "on", and its background role. The same string is a row name and
// the key into the light theme's list of shortfalls, so a renamed role misses that list and must
// meet the full threshold.
QString pairName(const TextOnBack &pair)
{
    return QStringLiteral("%1 on %2").arg(QLatin1String(ThemeColours::name(pair.text)),
                                          QLatin1String(ThemeColours::name(pair.back)));
}
} // namespace

class ThemeTest : public QObject
{
    Q_OBJECT
private slots:
    void contrastMatchesKnownFigures_data()
    {
        QTest::addColumn<quint32>("a");
        QTest::addColumn<quint32>("b");
        QTest::addColumn<double>("ratio");
        // Figures are compared to two decimals. The two orders of black and white give the same
        // 21, so the ratio does not depend on which colour comes first.
        QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << 21.0;
        QTest::newRow("white on black: order does not matter") << 0xFFFFFFu << 0x000000u << 21.0;
        QTest::newRow("a colour on itself") << 0x3A7F20u << 0x3A7F20u << 1.0;
        // 0x777777 falls just under 4.5 on white at 4.48, while 0x767676, one step darker, reaches
        // 4.54.
        QTest::newRow("the grey just short of AA on white") << 0x777777u << 0xFFFFFFu << 4.48;
        QTest::newRow("the grey just reaching it") << 0x767676u << 0xFFFFFFu << 4.54;
        QTest::newRow("pure red on white") << 0xFF0000u << 0xFFFFFFu << 4.00;
        QTest::newRow("pure blue on white") << 0x0000FFu << 0xFFFFFFu << 8.59;
        QTest::newRow("pure green on black") << 0x00FF00u << 0x000000u << 15.30;
        // Each channel here, 10 of 255, lies below the knee where the luminance curve turns
        // linear, so this row checks that branch rather than the power curve.
        QTest::newRow("a dark channel below the linear knee") << 0x0A0A0Au << 0x000000u << 1.06;
    }
    void contrastMatchesKnownFigures()
    {
        QFETCH(quint32, a);
        QFETCH(quint32, b);
        QFETCH(double, ratio);
        // Both sides are rounded to hundredths, so a ratio of 4.4795 counts as 4.48 and matches.
        QCOMPARE(qRound(Contrast::ratio(a, b) * 100), qRound(ratio * 100));
    }

    // Every text role on its background reaches 4.5:1 in the dark and high-contrast
    // themes. The light theme keeps the design's colours as they always were: the few
    // pairs of the design below 4.5:1 are written out here with their figures, so that
    // any other pair, or a changed value, fails.
    void everyTextReadsOnItsBackground_data()
    {
        QTest::addColumn<ThemeKind>("kind");
        QTest::addColumn<int>("pair");
        // Indexed by int(kind), so these names follow ThemeKind's order: light, dark, high
        // contrast.
        const char *const kindNames[] = {"light", "dark", "high contrast"};
        for (const ThemeKind kind : ThemeColours::Kinds)
            for (int i = 0; i < int(ThemeColours::textPairs().size()); ++i)
                QTest::addRow("%s: %s", kindNames[int(kind)], qPrintable(pairName(ThemeColours::textPairs()[size_t(i)])))
                    << kind << i;
    }
    void everyTextReadsOnItsBackground()
    {
        QFETCH(ThemeKind, kind);
        QFETCH(int, pair);
        const TextOnBack shown = ThemeColours::textPairs()[size_t(pair)];
        const double ratio = Contrast::ratio(ThemeColours::rgb(kind, shown.text), ThemeColours::rgb(kind, shown.back));
        // Light-theme pairs allowed below 4.5:1, each with its measured ratio.
        const QHash<QString, double> designShortfalls{
            {QStringLiteral("HighlightText on Highlight"), 3.69},      // the platform style's own selection
            {QStringLiteral("TitleBandText on TitleBandEnd"), 4.01},
            {QStringLiteral("CaptionBandText on CaptionBand"), 3.95},
            {QStringLiteral("OverrunText on Overrun"), 4.00},
            {QStringLiteral("AlertText on Face"), 3.48},
            {QStringLiteral("AlertText on SummaryCaptionBack"), 1.86},
        };
        // Only in the light theme are listed pairs spared the threshold, and then the ratio must
        // equal the listed figure to hundredths, so a change to either colour fails.
        if (kind == ThemeKind::Light && designShortfalls.contains(pairName(shown))) {
            QCOMPARE(qRound(ratio * 100), qRound(designShortfalls.value(pairName(shown)) * 100));
            return;
        }
        // Every other case must reach Contrast::NormalText; a failure prints the pair and its
        // ratio to two decimals.
        QVERIFY2(ratio >= Contrast::NormalText, qPrintable(QStringLiteral("%1: %2:1").arg(pairName(shown)).arg(ratio, 0, 'f', 2)));
    }

    // The focus frame the program draws stands out at 3:1 from every face it is drawn on.
    void theFocusFrameShowsOnEveryFace()
    {
        // For each kind, the focus colour is measured against four faces and must reach
        // Contrast::LargeTextOrControl; a failure names the face.
        for (const ThemeKind kind : ThemeColours::Kinds)
            for (const ColourRole face : {ColourRole::Face, ColourRole::ClassicFace, ColourRole::ClassicFacePressed,
                                          ColourRole::Base})
                QVERIFY2(Contrast::ratio(ThemeColours::rgb(kind, ColourRole::Focus), ThemeColours::rgb(kind, face))
                             >= Contrast::LargeTextOrControl,
                         ThemeColours::name(face));
    }

    void theDarkAndHighContrastThemesChangeTheDesignsColours()
    {
        // Light is the design; the others differ from it where it matters for reading.
        QCOMPARE(ThemeColours::rgb(ThemeKind::Light, ColourRole::ClassicFace), 0xC0C0C0u);
        // The light theme's classic face, title band and face are pinned to fixed values.
        QCOMPARE(ThemeColours::rgb(ThemeKind::Light, ColourRole::TitleBand), 0x000080u);
        QCOMPARE(ThemeColours::rgb(ThemeKind::Light, ColourRole::Face), 0xEFEFEFu);
        // In the dark and high-contrast themes, each of these backgrounds must have a relative
        // luminance under 0.05.
        for (const ThemeKind kind : {ThemeKind::Dark, ThemeKind::HighContrast})
            for (const ColourRole back : {ColourRole::Face, ColourRole::Base, ColourRole::ClassicFace, ColourRole::GridBack})
                QVERIFY2(Contrast::relativeLuminance(ThemeColours::rgb(kind, back)) < 0.05, ThemeColours::name(back));
    }

    void systemFollowsTheDesktopsWindowColour_data()
    {
        QTest::addColumn<quint32>("window");
        QTest::addColumn<ThemeKind>("kind");
        QTest::newRow("the platform's light grey") << 0xEFEFEFu << ThemeKind::Light;
        QTest::newRow("white") << 0xFFFFFFu << ThemeKind::Light;
        QTest::newRow("a dark desktop's grey") << 0x353535u << ThemeKind::Dark;
        QTest::newRow("black") << 0x000000u << ThemeKind::Dark;
        // The split between light and dark lies between 0x707070 and 0x808080, decided by whether
        // black or white text reads better on the window colour.
        QTest::newRow("mid grey: black text reads better") << 0x808080u << ThemeKind::Light;
        QTest::newRow("a darker mid grey: white reads better") << 0x707070u << ThemeKind::Dark;
        QTest::newRow("deep blue") << 0x1A237Eu << ThemeKind::Dark;
    }
    void systemFollowsTheDesktopsWindowColour()
    {
        QFETCH(quint32, window);
        QFETCH(ThemeKind, kind);
        QCOMPARE(ThemeColours::forDesktop(window), kind);
    }

    void fileTextGivesAChoice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ThemeChoice>("choice");
        // Parsing trims blanks and the line end and ignores case; the only accepted words are
        // system, light, dark and high contrast with one space.
        QTest::newRow("system") << QStringLiteral("system\r\n") << ThemeChoice::System;
        QTest::newRow("light") << QStringLiteral("light\r\n") << ThemeChoice::Light;
        QTest::newRow("dark with blanks") << QStringLiteral("  dark \r\n") << ThemeChoice::Dark;
        QTest::newRow("high contrast, any case") << QStringLiteral("High Contrast") << ThemeChoice::HighContrast;
        // Empty text, a second line, an unknown word, the words run together or a non-ASCII letter
        // all fall back to System.
        QTest::newRow("empty") << QString() << ThemeChoice::System;
        QTest::newRow("two lines") << QStringLiteral("dark\r\ndark\r\n") << ThemeChoice::System;
        QTest::newRow("unknown") << QStringLiteral("sepia\r\n") << ThemeChoice::System;
        QTest::newRow("run together") << QStringLiteral("highcontrast") << ThemeChoice::System;
        QTest::newRow("bytes of another code page") << QString::fromLatin1("d\xe4rk") << ThemeChoice::System;
    }
    void fileTextGivesAChoice()
    {
        QFETCH(QString, text);
        QFETCH(ThemeChoice, choice);
        QCOMPARE(ThemeFile::parse(text), choice);
    }

    void choiceIsWrittenAsOneLineAndReadBack()
    {
        TempDataFolder data;
        // A missing theme file reads as System.
        QCOMPARE(ThemeFile::read(data.folder), ThemeChoice::System); // missing
        // Each choice is written as its lowercase word and a CRLF. Starting at HighContrast makes
        // each write replace a different earlier choice, and System is written out rather than
        // left as a missing file.
        for (const auto &[choice, bytes] : {std::pair{ThemeChoice::HighContrast, QByteArray("high contrast\r\n")},
                                            std::pair{ThemeChoice::Dark, QByteArray("dark\r\n")},
                                            std::pair{ThemeChoice::Light, QByteArray("light\r\n")},
                                            std::pair{ThemeChoice::System, QByteArray("system\r\n")}}) {
            // write returns an empty StoreFailure on success.
            QVERIFY(!ThemeFile::write(data.folder, choice));
            QCOMPARE(data.bytes(QStringLiteral("System/theme.dat")), bytes);
            QCOMPARE(ThemeFile::read(data.folder), choice);
        }
    }

    void unreadableFileMeansSystemAndARefusedWriteKeepsTheOldChoice()
    {
        TempDataFolder data;
        QVERIFY(!ThemeFile::write(data.folder, ThemeChoice::Dark));
        {
            FaultyFileAccess disk;
            disk.refuse(QStringLiteral("theme.dat"), FaultyFileAccess::Refusal::Read);
            QCOMPARE(ThemeFile::read(data.folder), ThemeChoice::System);
        }
        FaultyFileAccess full;
        // Leaves too little room for the new text, so the write fails.
        full.setRoom(2);
        const StoreFailure failure = ThemeFile::write(data.folder, ThemeChoice::HighContrast);
        QVERIFY(failure);
        // The failure's message names the file.
        QVERIFY2(failure->message.contains(QStringLiteral("theme.dat")), qPrintable(failure->message));
        // After the refused write, the file still holds the old choice, dark.
        QCOMPARE(data.bytes(QStringLiteral("System/theme.dat")), QByteArray("dark\r\n"));
    }
};

QTEST_GUILESS_MAIN(ThemeTest)
#include "ThemeTest.moc"
