/*
 * Tests the store's category files. Scrambler swaps each character of its plain table for the
 * matching character of its code table and cuts text to a given length. GridText joins rows of
 * cells into tab- and CR-separated text. CategoryFile saves scrambled, code-page-encoded grid text
 * into a TempDataFolder, reads it back, and sums the assigned budget. saveCategoryText returns an
 * empty failure on success, which is why its result is negated.
 */
#include "TempDataFolder.h"

#include "core/store/CategoryFile.h"
#include "core/store/Cp1252.h"
#include "core/store/GridText.h"
#include "core/store/Scrambler.h"

#include <QSet>
#include <QTest>

using GridText::Rows;

class CategoryFileTest : public QObject
{
    Q_OBJECT

private slots:
    void scramblerTables();
    void scramblerRoundTrip_data();
    void scramblerRoundTrip();
    void scramblingHidesThePlainCharacters();
    void gridText();
    void saveAndLoadAddsOneEmptyRow();
    void longTextIsCutTo600();
    void missingFileIsReported();
    void assignedBudget();
};

// Both tables have PairCount characters. The plain characters are printable ASCII, and each code
// character is one byte of 128 or more that decodes back to itself. The set reaching 2 × PairCount
// shows that no character appears twice across the two tables, so the swap can be undone.
void CategoryFileTest::scramblerTables()
{
    const QString plain = Scrambler::plainChars();
    const QString code = Scrambler::codeChars();
    QCOMPARE(plain.size(), Scrambler::PairCount);
    QCOMPARE(code.size(), Scrambler::PairCount);
    QSet<QChar> seen;
    for (int j = 0; j < Scrambler::PairCount; ++j) {
        QVERIFY(plain[j].unicode() >= 33 && plain[j].unicode() <= 126);
        // Upper half of the code page, stored as the same single byte.
        QVERIFY(Cp1252::canEncode(code[j]));
        QVERIFY(static_cast<unsigned char>(Cp1252::encode(QString(code[j]))[0]) >= 128);
        QCOMPARE(Cp1252::decode(Cp1252::encode(QString(code[j]))), QString(code[j]));
        seen << plain[j] << code[j];
    }
    QCOMPARE(seen.size(), 2 * Scrambler::PairCount);
}

void CategoryFileTest::scramblerRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QString everyByte;
    // Byte 0 is left out, so the string holds the 255 characters of bytes 1 to 255.
    for (int b = 1; b < 256; ++b)
        everyByte += Cp1252::decode(QByteArray(1, char(b)));
    QTest::newRow("grid text") << QStringLiteral("Groceries\t150.00\rRent\t800.00");
    // Code characters already present in the input must still come back unchanged after a round
    // trip.
    QTest::newRow("code characters typed by the user") << QStringLiteral("\u00A7 \u00A9 \u00B0 \u00B5\t1.5");
    QTest::newRow("every code page character") << everyByte;
    QTest::newRow("empty") << QString();
}

void CategoryFileTest::scramblerRoundTrip()
{
    QFETCH(QString, text);
    const QString scrambled = Scrambler::scrambleText(text, 600);
    QCOMPARE(scrambled.size(), text.size());
    QCOMPARE(Scrambler::unscrambleText(scrambled, 600), text);
    // Through the file encoding too.
    QCOMPARE(Scrambler::unscrambleText(Cp1252::decode(Cp1252::encode(scrambled)), 600), text);
}

void CategoryFileTest::scramblingHidesThePlainCharacters()
{
    const QString plain = Scrambler::plainChars();
    // Characters outside the plain table, such as TAB, CR, LF, the space and XYZ, pass through
    // unchanged.
    const QString scrambled = Scrambler::scrambleText(plain + QStringLiteral("\t\r\n XYZ"), 600);
    QCOMPARE(scrambled, Scrambler::codeChars() + QStringLiteral("\t\r\n XYZ"));
    // The second argument cuts the result: "XYZW" with a limit of 3 gives "XYZ".
    QCOMPARE(Scrambler::scrambleText(QStringLiteral("XYZW"), 3), QStringLiteral("XYZ"));
}

void CategoryFileTest::gridText()
{
    // Every row ends its last cell with a tab, even an empty row or a row with one cell. Rows are
    // joined by CR, with no CR after the last row.
    const Rows rows{{QStringLiteral("Rent"), QStringLiteral("800.00")}, {}, {QStringLiteral("Food")}};
    QCOMPARE(GridText::gridText(rows), QStringLiteral("Rent\t800.00\r\t\rFood\t"));
    QCOMPARE(GridText::emptyRows(3), QStringLiteral("\t\r\t\r\t"));
    QCOMPARE(GridText::gridText({}), QString());
}

void CategoryFileTest::saveAndLoadAddsOneEmptyRow()
{
    TempDataFolder data;
    const CategoryFile file(data.folder.entries(CategoryFile::firstGridFileName()));
    const Rows rows{{QStringLiteral("Rent"), QStringLiteral("800.00")}, {QStringLiteral("Caf\u00E9"), QString()}};
    const QString text = GridText::gridText(rows);
    // The file holds the scrambled text in the code page followed by CR LF.
    QVERIFY(!file.saveCategoryText(text));
    QCOMPARE(data.bytes(QStringLiteral("Entries/12exp.dat")),
             Cp1252::encode(Scrambler::scrambleText(text, 600)) + "\r\n");

    const StoreResult<Rows> loaded = file.loadCategoryRows(data.folder);
    QVERIFY(loaded.ok());
    // The final CR LF reads back as one extra row holding a single empty cell.
    QCOMPARE(loaded.value, Rows(rows) << QStringList{QString()});
    // A missing amount counts as zero, so only the 800.00 counts.
    QCOMPARE(CategoryFile::assignedBudget(loaded.value, {}), 800.0);
}

void CategoryFileTest::longTextIsCutTo600()
{
    TempDataFolder data;
    const CategoryFile file(data.folder.entries(CategoryFile::incomeFileName()));
    Rows rows;
    // Twenty-five rows of about thirty characters each go well past the 600-character limit.
    for (int r = 0; r < 25; ++r)
        rows << QStringList{QStringLiteral("Category name number %1").arg(r, 2, 10, QLatin1Char('0')),
                            QStringLiteral("1000.00")};
    const QString text = GridText::gridText(rows);
    QVERIFY(text.size() > 600);
    QVERIFY(!CategoryFile::fits(text));
    QVERIFY(CategoryFile::fits(text.left(600)));

    QVERIFY(!file.saveCategoryText(text));
    // The text is cut to 600 characters of one byte each, then CR LF is added, giving 602 bytes.
    QCOMPARE(data.bytes(QStringLiteral("Entries/17exp.dat")).size(), 602);
    const StoreResult<Rows> loaded = file.loadCategoryRows(data.folder);
    QVERIFY(loaded.ok());
    QCOMPARE(GridText::gridText(loaded.value), text.left(600)); // no empty row: the CR LF lies beyond 600
}

void CategoryFileTest::missingFileIsReported()
{
    TempDataFolder data;
    // Nothing was ever saved at this path, so loading it must report Missing.
    const StoreResult<Rows> loaded =
        CategoryFile(data.folder.path(QStringLiteral("records/13exp.dat"))).loadCategoryRows(data.folder);
    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.error->kind, StoreError::Kind::Missing);
}

void CategoryFileTest::assignedBudget()
{
    Rows first, second;
    // Only the first 25 rows count, giving 25 × 10 = 250. In the second sheet, "abc" and the row
    // with no amount count as zero and " 2.50" adds 2.5, giving 252.5 in all.
    for (int r = 0; r < 26; ++r) // row 26 lies beyond the budget rows
        first << QStringList{QStringLiteral("c"), QStringLiteral("10.00")};
    second << QStringList{QStringLiteral("a"), QStringLiteral("abc")} << QStringList{QStringLiteral("b")}
           << QStringList{QStringLiteral("d"), QStringLiteral(" 2.50")};
    QCOMPARE(CategoryFile::assignedBudget(first, second), 252.5);
}

QTEST_GUILESS_MAIN(CategoryFileTest)
#include "CategoryFileTest.moc"
