/*
 * Tests the statement readers, from the smallest parsers up to whole files. Data-driven slots feed
 * single strings to StatementAmount, StatementDate and StatementText and compare the returned
 * value. File-level slots write bytes into the shared temporary directory with write(), read them
 * back through StatementFile::read or StatementFile::readTable, and flatten the resulting
 * Statement with lines() and problems() so that a whole reading compares as one string list. Qt
 * Test pairs each slot ending in _data with the slot of the same name, and runs the second once
 * per row of the first.
 */
#include "core/import/CsvMapping.h"
#include "core/import/StatementAmount.h"
#include "core/import/StatementDate.h"
#include "core/import/StatementFile.h"
#include "core/import/StatementText.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The readers of statement files: what each fixture gives, the forms of dates and
// amounts banks write, and files that are no statement or are damaged.
class StatementReadersTest : public QObject
{
    Q_OBJECT

    static QString fixture(const QString &name) { return QStringLiteral(QUORVALE_TEST_DATA "/import/") + name; }

    // "2026-03-02 Greenleaf Market -5412" per transaction.
    static QStringList lines(const Statement &statement)
    {
        // Builds one string per transaction, in the order the reader produced them, so comparisons
        // also check order. For example, date 2026-03-02, payee "Greenleaf Market" and cents -5412
        // give "2026-03-02 Greenleaf Market -5412".
        QStringList out;
        for (const StatementTransaction &t : statement.transactions)
            out << QStringLiteral("%1 %2 %3").arg(t.date.toString(Qt::ISODate), t.payee).arg(t.cents);
        return out;
    }
    static QStringList problems(const Statement &statement)
    {
        // Collects each problem's text() in order, so tests compare both the wording and the order
        // in which problems were found.
        QStringList out;
        for (const StatementProblem &p : statement.problems)
            out << p.text();
        return out;
    }

    // One temporary directory serves the whole test object. Files written by earlier slots stay in
    // it until the object is destroyed, and a repeated name is overwritten.
    QTemporaryDir m_dir;
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A failed open or a short write stops the whole run with qFatal. Otherwise a later read
        // error would look like a fault in the reader.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    static QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened yields an empty array instead of a test failure.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // Each row gives the text, whether a comma is the decimal mark, and the expected cents. The
    // value -1 marks rows where parse must return nothing, and no row expects a real amount of -1
    // cent.
    void amounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("comma");
        QTest::addColumn<qint64>("cents"); // -1 stands for "no amount"
        QTest::newRow("plain negative") << "-54.12" << false << qint64(-5412);
        QTest::newRow("one decimal") << "7.5" << false << qint64(750);
        // With a point mark, the comma groups thousands, so "2,150.00" reads as 215000 cents.
        QTest::newRow("thousands") << "2,150.00" << false << qint64(215000);
        // Both parentheses and a trailing minus make the amount negative.
        QTest::newRow("parentheses") << "(12.50)" << false << qint64(-1250);
        QTest::newRow("trailing sign") << "12.50-" << false << qint64(-1250);
        QTest::newRow("plus and blanks") << " +3 " << false << qint64(300);
        // With a comma mark the roles swap: the points group thousands and the comma separates
        // cents, so "-1.045,60" gives -104560.
        QTest::newRow("decimal comma") << "-1.045,60" << true << qint64(-104560);
        // Under the point mark, three digits after the point count as no amount, not as thousands.
        QTest::newRow("three decimals") << "1.234" << false << qint64(-1);
        // A grouping comma must sit before a group of three digits, so "21,50.00" is rejected.
        QTest::newRow("misplaced thousands") << "21,50.00" << false << qint64(-1);
        QTest::newRow("letters") << "12,3x" << true << qint64(-1);
        QTest::newRow("two signs") << "--5" << false << qint64(-1);
        QTest::newRow("empty") << "" << false << qint64(-1);
        // "10000000.00" would be 1,000,000,000 cents, and the reader rejects it.
        QTest::newRow("beyond the sheet") << "10000000.00" << false << qint64(-1);
        // The mark is enforced, not guessed: "12.50" fails when a comma is the mark.
        QTest::newRow("point with comma mark") << "12.50" << true << qint64(-1);
    }
    void amounts()
    {
        QFETCH(QString, text);
        QFETCH(bool, comma);
        QFETCH(qint64, cents);
        const std::optional<qint64> read = StatementAmount::parse(
            text, comma ? StatementAmount::DecimalMark::Comma : StatementAmount::DecimalMark::Point);
        // value_or(-1) turns a missing result into the table's sentinel, so accepted and rejected
        // rows compare the same way.
        QCOMPARE(read.value_or(-1), cents);
    }

    void amountText()
    {
        // text() writes two decimals with no thousands grouping.
        QCOMPARE(StatementAmount::text(5412), QStringLiteral("54.12"));
        // It pads small values: 5 cents gives "0.05".
        QCOMPARE(StatementAmount::text(5), QStringLiteral("0.05"));
        // text() formats 99999999900 cents even though parse rejects amounts far smaller than
        // this.
        QCOMPARE(StatementAmount::text(99999999900), QStringLiteral("999999999.00"));
    }

    // QIF dates as banks write them. An apostrophe may stand before a two-digit year, and a blank
    // may pad the day. Rows that must fail expect a default QDate, which compares equal to the
    // null date that parseQif returns.
    void qifDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        // "3/ 2'26" reads month first, with a blank-padded day and a 2026 year, giving March 2.
        QTest::newRow("apostrophe, blank day") << "3/ 2'26" << QDate(2026, 3, 2);
        QTest::newRow("apostrophe, padded") << "03/02'26" << QDate(2026, 3, 2);
        QTest::newRow("two-digit year") << "3/9/26" << QDate(2026, 3, 9);
        // "98" gives 1998, so two-digit years do not all land in the 2000s.
        QTest::newRow("two-digit year of the 1900s") << "12/31/98" << QDate(1998, 12, 31);
        QTest::newRow("four-digit year") << "03/05/2026" << QDate(2026, 3, 5);
        // Dotted dates read day first: "02.03.2026" is March 2, not February 3.
        QTest::newRow("dotted, day first") << "02.03.2026" << QDate(2026, 3, 2);
        QTest::newRow("ISO") << "2026-03-02" << QDate(2026, 3, 2);
        // February 30 does not exist, so the whole date fails instead of rolling over into March.
        QTest::newRow("no such day") << "2/30/26" << QDate();
        QTest::newRow("month 13") << "13/01/2026" << QDate();
        QTest::newRow("words") << "March 2" << QDate();
        // A date needs a year; month and day alone give no date.
        QTest::newRow("two parts") << "3/2" << QDate();
    }
    void qifDates()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(StatementDate::parseQif(text), date);
    }

    // In CSV the form is given, not inferred. The same text may be valid under one form and null
    // under another.
    void csvDates()
    {
        using F = StatementDate::Form;
        QCOMPARE(StatementDate::parse(QStringLiteral("02.03.2026"), F::DayMonthYear), QDate(2026, 3, 2));
        // Two-digit years are also accepted here: "03/02/26" under MonthDayYear gives March 2,
        // 2026.
        QCOMPARE(StatementDate::parse(QStringLiteral("03/02/26"), F::MonthDayYear), QDate(2026, 3, 2));
        QCOMPARE(StatementDate::parse(QStringLiteral("2026-03-02"), F::YearMonthDay), QDate(2026, 3, 2));
        // "03/15/2026" read day first would need month 15, so it gives a null date.
        QCOMPARE(StatementDate::parse(QStringLiteral("03/15/2026"), F::DayMonthYear), QDate());
        // An ISO date is rejected when the day-first form is asked for.
        QCOMPARE(StatementDate::parse(QStringLiteral("2026-03-02"), F::DayMonthYear), QDate());
    }

    void payeeText()
    {
        // Tabs, CR and LF count as blanks. Runs of blanks collapse to one space, and both ends are
        // trimmed.
        QCOMPARE(StatementText::cleanPayee(QStringLiteral("  Corner\tBakery \r\n ")), QStringLiteral("Corner Bakery"));
        // The expected text is built by replacing U+017E with '?', so it reads "Café € ?ód?". The
        // é, € and ó survive, while Ł and ź each become '?'.
        QCOMPARE(StatementText::cleanPayee(QStringLiteral("Caf\u00e9 \u20ac \u0141\u00f3d\u017a")),
                 QStringLiteral("Caf\u00e9 \u20ac ?\u00f3d\u017e").replace(QChar(0x017E), QLatin1Char('?')));
        // An emoji, two UTF-16 code units in a QString, becomes a single '?', not two.
        QCOMPARE(StatementText::cleanPayee(QStringLiteral("Emoji \U0001F600 shop")), QStringLiteral("Emoji ? shop"));
    }

    // Each row names a fixture file, the expected transactions in file order, and the account of
    // the first transaction. QIF rows expect an empty account.
    void ofxAndQif_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("transactions");
        QTest::addColumn<QString>("account");
        QTest::newRow("OFX 1 (SGML)") << "harbourside-march.ofx"
                                      << QStringList{"2026-02-27 Corner Bakery -1840",
                                                     "2026-03-02 Greenleaf Market -5412",
                                                     "2026-03-05 Tidewater Logistics Payroll 215000",
                                                     "2026-03-09 Corner Bakery -795",
                                                     "2026-03-16 Northgate Fuel Station 0441 -6300",
                                                     "2026-03-20 Maple Street Dental -12000",
                                                     "2026-03-28 Greenleaf Market -3157"}
                                      << "021000099 7733001";
        QTest::newRow("OFX 2 (XML)") << "harbourside-overlap.ofx"
                                     << QStringList{"2026-03-16 Northgate Fuel Station 0441 -6300",
                                                    "2026-03-20 Maple Street Dental -12000",
                                                    "2026-03-28 Greenleaf Market -3157",
                                                    "2026-03-30 Riverside Cinema -1225",
                                                    "2026-03-31 Greenleaf Market -4280",
                                                    "2026-04-02 Corner Bakery -910"}
                                     << "021000099 7733001";
        QTest::newRow("QFX (credit card, dates with zone)")
            << "harbourside-card.qfx"
            << QStringList{"2026-03-04 Lighthouse Books -8999", "2026-03-11 Pier 9 Pizza -2345",
                           "2026-03-15 Payment Thank You 20000", "2026-03-22 Streamwave Subscription -1500"}
            << "4111000022223333";
        // The QIF reader keeps the file's order, as the February record comes last. It also keeps
        // both identical March 28 records instead of merging them.
        QTest::newRow("QIF") << "harbourside-march.qif"
                             << QStringList{"2026-03-02 Greenleaf Market -5412",
                                            "2026-03-05 Tidewater Logistics Payroll 215000",
                                            "2026-03-09 Corner Bakery -795",
                                            "2026-03-16 Northgate Fuel Station 0441 -6300",
                                            "2026-03-28 Greenleaf Market -3157",
                                            "2026-03-28 Greenleaf Market -3157",
                                            "2026-02-27 Corner Bakery -1840"}
                             << "";
    }
    void ofxAndQif()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, transactions);
        QFETCH(QString, account);
        const Statement statement = StatementFile::read(fixture(file));
        // QVERIFY2 shows the reader's error text when the file did not read.
        QVERIFY2(statement.ok(), qPrintable(statement.error));
        QCOMPARE(problems(statement), QStringList());
        QCOMPARE(lines(statement), transactions);
        // first() needs at least one transaction, and every row here lists some.
        QCOMPARE(statement.transactions.first().account, account);
    }

    void ofxKeepsFitIdsAndLines()
    {
        const Statement statement = StatementFile::read(fixture(QStringLiteral("harbourside-march.ofx")));
        // Index 1 is the second transaction, March 2. Its FITID and the file line it came from are
        // kept on the transaction.
        QCOMPARE(statement.transactions.at(1).fitId, QStringLiteral("HCU260302A"));
        QCOMPARE(statement.transactions.at(1).line, 17);
    }

    // What libofx would read as 0 or as today is a problem of its line.
    void ofxFieldsThatDoNotRead()
    {
        // The four replacements below each spoil a different transaction of the seven in the
        // fixture. That leaves 3, and each spoiled one becomes exactly one problem naming its
        // line.
        QByteArray bytes = bytesOf(fixture(QStringLiteral("harbourside-march.ofx")));
        bytes.replace("<TRNAMT>-7.95", "<TRNAMT>abc");
        bytes.replace("<DTPOSTED>20260316", "<DTPOSTED>2026x316");
        // The grouping comma alone makes this amount unreadable, as in the "thousands mark" row of
        // ofxAmounts.
        bytes.replace("<TRNAMT>-120.00", "<TRNAMT>-1,200.00");
        // Deleting the tag and its value leaves a transaction with no date at all, which reports
        // differently from a date that is there but does not read.
        bytes.replace("<DTPOSTED>20260328", "");
        const Statement statement = StatementFile::read(write(QStringLiteral("bad.ofx"), bytes));
        // Bad transactions do not fail the file: ok() stays true and the rest are listed.
        QVERIFY(statement.ok());
        QCOMPARE(statement.transactions.size(), 3);
        QCOMPARE(problems(statement), (QStringList{"Line 19: the amount \"abc\" is not a number.",
                                                   "Line 20: the date \"2026x316\" is not a date.",
                                                   "Line 21: the amount \"-1,200.00\" is not a number.",
                                                   "Line 22: the transaction has no date (DTPOSTED)."}));
    }

    // OFX amounts as the standard allows them, to the cent; `exact` is the file's own
    // amount where it was rounded.
    void ofxAmounts_data()
    {
        // Rows whose cents are -1 must also expect an empty exact, since ofxAmounts compares a
        // missing result to an empty QString.
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // -1 stands for "no amount"
        QTest::addColumn<QString>("exact");
        // Plus sign and leading zeros are dropped from exact, which keeps only the significant
        // text "115.8331". Its cents are 11583.
        QTest::newRow("plus, leading zeros, four decimals") << "+00000000000115.8331" << qint64(11583) << "115.8331";
        // The extra decimals are all zero, so nothing is rounded and exact stays empty.
        QTest::newRow("minus, leading zeros, zero decimals") << "-00000000001500.0000" << qint64(-150000) << "";
        // Half a cent rounds away from zero: -1.005 gives -101, and 0.125 below gives 13.
        QTest::newRow("half a cent, negative") << "-1.005" << qint64(-101) << "-1.005";
        QTest::newRow("half a cent, positive") << "0.125" << qint64(13) << "0.125";
        // Rounding works on the digits: -2.0049999 stays -200 and does not round up to -201.
        QTest::newRow("just under half a cent") << "-2.0049999" << qint64(-200) << "-2.0049999";
        // A missing whole part is allowed, so "-.5" gives -50.
        QTest::newRow("no whole part") << "-.5" << qint64(-50) << "";
        // OFX takes a comma as the decimal mark, but the next-but-four row shows that a comma
        // followed by a point is rejected.
        QTest::newRow("comma as decimal mark") << "-12,50" << qint64(-1250) << "";
        QTest::newRow("whole number") << "+12" << qint64(1200) << "";
        // 9999999.994 rounds down to 999999999 cents, the largest amount accepted. 9999999.995
        // rounds up to 1,000,000,000 and is rejected.
        QTest::newRow("largest a sheet holds, rounded") << "9999999.994" << qint64(999999999) << "9999999.994";
        QTest::newRow("rounded beyond what a sheet holds") << "9999999.995" << qint64(-1) << "";
        QTest::newRow("thousands mark") << "1,234.56" << qint64(-1) << "";
        QTest::newRow("two signs") << "+-5" << qint64(-1) << "";
        QTest::newRow("exponent") << "1E3" << qint64(-1) << "";
        QTest::newRow("sign alone") << "-" << qint64(-1) << "";
        QTest::newRow("point alone") << "." << qint64(-1) << "";
        // Thirty digits are rejected as no amount.
        QTest::newRow("many digits") << "123456789012345678901234567890" << qint64(-1) << "";
    }
    void ofxAmounts()
    {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QFETCH(QString, exact);
        const std::optional<StatementAmount::Rounded> read = StatementAmount::parseOfx(text);
        // A missing result maps to -1 cents and an empty exact, matching the table's sentinels.
        QCOMPARE(read ? read->cents : -1, cents);
        QCOMPARE(read ? read->exact : QString(), exact);
    }

    // Statements in the forms real banks and brokers write, read whole: each
    // transaction, the lines that do not read, and the line above the review.
    void realForms_data()
    {
        // Each row gives a file name, its bytes, the expected transactions, the undecided date
        // text, and the sentence that summarises what was left out.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        // The joined line is simplified in realForms, so an empty exact or FITID leaves no double
        // space.
        QTest::addColumn<QStringList>("transactions"); // "date payee cents [exact] [fitid]"
        QTest::addColumn<QString>("undecided");
        QTest::addColumn<QString>("leftOut");
        // An OFX 1 SGML header and a sign-on block, shared by every OFX row below.
        const QByteArray head = "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\nSECURITY:NONE\r\nENCODING:USASCII\r\n"
                                "CHARSET:1252\r\nCOMPRESSION:NONE\r\nOLDFILEUID:NONE\r\nNEWFILEUID:NONE\r\n\r\n<OFX>\r\n"
                                "<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260401"
                                "<LANGUAGE>ENG</SONRS></SIGNONMSGSRSV1>\r\n";
        // Wraps the given transaction records in one checking-account statement for March 2026, so
        // each row only spells out its transactions.
        const auto bank = [&head](const QByteArray &transactions) {
            return head + "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS><STMTRS><CURDEF>USD"
                          "<BANKACCTFROM><BANKID>1<ACCTID>22<ACCTTYPE>CHECKING</BANKACCTFROM>\r\n"
                          "<BANKTRANLIST><DTSTART>20260301<DTEND>20260331\r\n"
                   + transactions
                   + "</BANKTRANLIST><LEDGERBAL><BALAMT>0<DTASOF>20260331</LEDGERBAL></STMTRS></STMTTRNRS>"
                     "</BANKMSGSRSV1>\r\n</OFX>\r\n";
        };
        // The broker's amounts read to the cent. The summary counts 2 rounded amounts because
        // 115.8331 and -1.005 carry an exact, while -1500.0000 does not.
        QTest::newRow("OFX: broker's bank amounts")
            << "broker.ofx"
            << bank("<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260302<TRNAMT>+00000000000115.8331<FITID>A1"
                    "<NAME>Money Market Interest</STMTTRN>\r\n"
                    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260303<TRNAMT>-00000000001500.0000<FITID>A2"
                    "<NAME>Harbour Lettings Rent</STMTTRN>\r\n"
                    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260304<TRNAMT>-1.005<FITID>A3<NAME>Half Cent</STMTTRN>\r\n")
            << QStringList{"2026-03-02 Money Market Interest 11583 115.8331 A1",
                           "2026-03-03 Harbour Lettings Rent -150000 A2", "2026-03-04 Half Cent -101 -1.005 A3"}
            << ""
            << "Nothing of the file is left out: all 3 transactions are listed. 2 amounts are rounded to the cent, "
               "as their Amount cells show.";
        // An empty FITID and a missing FITID both leave fitId empty, and those transactions are
        // still listed.
        QTest::newRow("OFX: FITID empty or missing")
            << "nofitid.ofx"
            << bank("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260304<TRNAMT>-4.00<FITID><NAME>Empty Id</STMTTRN>\r\n"
                    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260305<TRNAMT>-5.00<NAME>No Id</STMTTRN>\r\n"
                    "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260306<TRNAMT>-6.00<FITID>B6<NAME>Own Id</STMTTRN>\r\n")
            << QStringList{"2026-03-04 Empty Id -400", "2026-03-05 No Id -500", "2026-03-06 Own Id -600 B6"} << ""
            << "Nothing of the file is left out: all 3 transactions are listed.";
        // Only the cash fee inside INVBANKTRAN reads as a transaction. The BUYSTOCK and INCOME
        // records are left out and counted as investments.
        QTest::newRow("OFX: investment account")
            << "invest.ofx"
            << head + "<INVSTMTMSGSRSV1><INVSTMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\r\n"
                      "<INVSTMTRS><DTASOF>20260331<CURDEF>USD<INVACCTFROM><BROKERID>broker.example<ACCTID>X99"
                      "</INVACCTFROM>\r\n<INVTRANLIST><DTSTART>20260301<DTEND>20260331\r\n"
                      "<BUYSTOCK><INVBUY><INVTRAN><FITID>C1<DTTRADE>20260310<MEMO>Buy ACME</INVTRAN><SECID>"
                      "<UNIQUEID>123456789<UNIQUEIDTYPE>CUSIP</SECID><UNITS>10<UNITPRICE>12.5<TOTAL>-125.00"
                      "<SUBACCTSEC>CASH<SUBACCTFUND>CASH</INVBUY><BUYTYPE>BUY</BUYSTOCK>\r\n"
                      "<INCOME><INVTRAN><FITID>C2<DTTRADE>20260315<MEMO>Dividend</INVTRAN><SECID>"
                      "<UNIQUEID>123456789<UNIQUEIDTYPE>CUSIP</SECID><INCOMETYPE>DIV<TOTAL>4.20<SUBACCTSEC>CASH"
                      "<SUBACCTFUND>CASH</INCOME>\r\n"
                      "<INVBANKTRAN><STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260320<TRNAMT>-9.99<FITID>C3"
                      "<NAME>Account Fee</STMTTRN><SUBACCTFUND>CASH</INVBANKTRAN>\r\n"
                      "</INVTRANLIST></INVSTMTRS></INVSTMTTRNRS></INVSTMTMSGSRSV1>\r\n</OFX>\r\n"
            << QStringList{"2026-03-20 Account Fee -999 C3"} << ""
            << "2 transactions of the file are left out: 2 investments, not spending.";
        // 25/12 can only be day first, and that settles the order for the whole file, so 03/12
        // becomes December 3.
        QTest::newRow("QIF: day first, told by a day above 12")
            << "eu.qif" << QByteArray("!Type:Bank\r\nD03/12/2023\r\nT-4.50\r\nPBakery\r\n^\r\n"
                                      "D25/12/2023\r\nT-12.00\r\nPMarket\r\n^\r\n")
            << QStringList{"2023-12-03 Bakery -450", "2023-12-25 Market -1200"} << ""
            << "Nothing of the file is left out: all 2 transactions are listed.";
        // Day first also holds with the apostrophe form: "31/ 1'24" forces it, so "5/ 1'24"
        // becomes January 5.
        QTest::newRow("QIF: day first with the apostrophe")
            << "eu2.qif" << QByteArray("!Type:CCard\r\nD5/ 1'24\r\nT-1.00\r\nPOne\r\n^\r\nD31/ 1'24\r\nT-2.00\r\n"
                                       "PTwo\r\n^\r\n")
            << QStringList{"2024-01-05 One -100", "2024-01-31 Two -200"} << ""
            << "Nothing of the file is left out: all 2 transactions are listed.";
        // 12/25 can only be month first, so 12/03 here becomes December 3 as well.
        QTest::newRow("QIF: month first, told by a day above 12")
            << "us.qif" << QByteArray("!Type:Bank\r\nD12/03/2023\r\nT-4.50\r\nPBakery\r\n^\r\n"
                                      "D12/25/2023\r\nT-12.00\r\nPMarket\r\n^\r\n")
            << QStringList{"2023-12-03 Bakery -450", "2023-12-25 Market -1200"} << ""
            << "Nothing of the file is left out: all 2 transactions are listed.";
        // Here each record demands a different order. Month first is kept, and the day-first
        // record becomes a line that could not be read.
        QTest::newRow("QIF: both orders in one file, month first")
            << "mixed.qif" << QByteArray("!Type:Bank\r\nD12/25/2023\r\nT-1.00\r\nPOne\r\n^\r\n"
                                         "D25/12/2023\r\nT-2.00\r\nPTwo\r\n^\r\n")
            << QStringList{"2023-12-25 One -100"} << ""
            << "1 transaction of the file is left out: 1 that could not be read (listed below).";
        // 03/12/2023 fits both orders, and the ISO date does not settle them. The reader lists it
        // month first, as March 12, and reports the text in undecidedDate so the user can be
        // asked.
        QTest::newRow("QIF: no date tells the order")
            << "unsure.qif" << QByteArray("!Type:Bank\r\nD03/12/2023\r\nT-4.50\r\nPBakery\r\n^\r\n"
                                          "D2023-12-20\r\nT-1.00\r\nPShop\r\n^\r\n")
            << QStringList{"2023-03-12 Bakery -450", "2023-12-20 Shop -100"} << "03/12/2023"
            << "Nothing of the file is left out: all 2 transactions are listed.";
        // Day 3 of month 3 reads the same either way, so nothing is left undecided.
        QTest::newRow("QIF: every date the same either way")
            << "same.qif" << QByteArray("!Type:Bank\r\nD3/3/2023\r\nT-4.50\r\nPBakery\r\n^\r\n")
            << QStringList{"2023-03-03 Bakery -450"} << ""
            << "Nothing of the file is left out: its 1 transaction is listed.";
        // Records of the Invst section are counted as investments. The Bank section after it still
        // reads.
        QTest::newRow("QIF: investment records beside a bank's")
            << "both.qif" << QByteArray("!Type:Invst\r\nD3/10/26\r\nNBuy\r\nYACME\r\nT125.00\r\n^\r\nD3/15/26\r\n"
                                        "NDiv\r\nT4.20\r\n^\r\n!Type:Bank\r\nD3/20/26\r\nT-9.99\r\nPFee\r\n^\r\n")
            << QStringList{"2026-03-20 Fee -999"} << ""
            << "2 transactions of the file are left out: 2 investments, not spending.";
        // A file with only investments still reads without error and simply lists nothing. Compare
        // memorized.qif in damagedFiles, which is an error.
        QTest::newRow("QIF: investments only")
            << "invest.qif" << QByteArray("!Type:Invst\r\nD3/1/26\r\n^\r\n") << QStringList() << ""
            << "1 transaction of the file is left out: 1 investment, not spending.";
    }
    void realForms()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, transactions);
        QFETCH(QString, undecided);
        QFETCH(QString, leftOut);
        const Statement statement = StatementFile::read(write(name, bytes));
        QVERIFY2(statement.ok(), qPrintable(statement.error));
        QStringList read;
        for (const StatementTransaction &t : statement.transactions)
            read << QStringList{t.date.toString(Qt::ISODate), t.payee, QString::number(t.cents), t.exactAmount, t.fitId}
                        .join(QLatin1Char(' '))
                        .simplified();
        QCOMPARE(read, transactions);
        QCOMPARE(statement.undecidedDate, undecided);
        QCOMPARE(statement.leftOutText(), leftOut);
    }

    // The user's answer for a file whose dates do not tell reads all of them.
    void qifOrderChosen()
    {
        const QString path = write(QStringLiteral("chosen.qif"), "!Type:Bank\r\nD03/12/2023\r\nT-4.50\r\nPBakery\r\n^\r\n");
        // Passing a DayOrder resolves every ambiguous date. Day first turns 03/12/2023 into
        // December 3 and clears undecidedDate.
        const Statement dayFirst = StatementFile::read(path, StatementDate::DayOrder::DayFirst);
        QCOMPARE(lines(dayFirst), QStringList{"2023-12-03 Bakery -450"});
        QCOMPARE(dayFirst.undecidedDate, QString());
        // Month first gives March 12, the same date the reader lists when no order is passed.
        QCOMPARE(lines(StatementFile::read(path, StatementDate::DayOrder::MonthFirst)),
                 QStringList{"2023-03-12 Bakery -450"});
    }

    void qifProblemsNameTheirLines()
    {
        const QByteArray bytes = "!Type:CCard\r\nD3/02/26\r\nT-1.00\r\nPOne\r\n^\r\nD3/31/26\r\nT-x\r\nPTwo\r\n^\r\n"
                                 "D3/32/26\r\nT-3.00\r\nPThree\r\n^\r\nT-4.00\r\nPFour\r\n^\r\nD3/05/26\r\nT-5.00\r\n^\r\n"
                                 "D3/06/26\r\nT-6.00\r\nPSix\r\n";
        const Statement statement = StatementFile::read(write(QStringLiteral("problems.qif"), bytes));
        QVERIFY(statement.ok());
        // Only the first record is valid. The last record has date, amount and payee but no ^, and
        // it is still not kept.
        QCOMPARE(lines(statement), QStringList{"2026-03-02 One -100"});
        QCOMPARE(problems(statement), (QStringList{"Line 6: the amount \"-x\" is not a number.",
                                                   "Line 10: the date \"3/32/26\" is not a date.",
                                                   "Line 14: the record has no date (D).",
                                                   "Line 17: the record has no payee (P).",
                                                   "Line 20: the record has no end (^): the file may be cut off."}));
    }

    // Rows give a fixture, the separator and encoding the reader should detect, and an expected
    // row of fields.
    void csvSniffing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QStringList>("firstRow");
        QTest::newRow("comma, UTF-8") << "harbourside-march.csv" << "comma" << "UTF-8"
                                      << QStringList{"03/05/2026", "Tidewater Logistics, Payroll", "2150.00", "4071.58"};
        QTest::newRow("semicolon, Windows-1252")
            << "nordhafen-maerz.csv" << "semicolon" << "Windows-1252"
            << QStringList{"02.03.2026", "Caf\u00e9 M\u00fcller", "Fr\u00fchst\u00fcck", "12,80", ""};
    }
    void csvSniffing()
    {
        QFETCH(QString, file);
        QFETCH(QString, separator);
        QFETCH(QString, encoding);
        QFETCH(QStringList, firstRow);
        const CsvTable table = StatementFile::readTable(fixture(file));
        QVERIFY2(table.error.isEmpty(), qPrintable(table.error));
        QCOMPARE(CsvTable::separatorName(table.separator), separator);
        QCOMPARE(StatementText::encodingName(table.encoding), encoding);
        // The row checked differs by file: row 2 for the harbourside fixture and row 1 for the
        // other.
        QCOMPARE(table.rows.at(file.startsWith(QLatin1String("harbour")) ? 2 : 1), firstRow);
    }

    void csvTabAndBom()
    {
        // The byte order mark is recognised and removed, so the first cell is "When". Quotes
        // inside a field that does not begin with a quote are kept as written. CRLF and LF line
        // endings are mixed in one input.
        const CsvTable table = CsvTable::read("\xEF\xBB\xBFWhen\tWho\tHow much\r\n2026-03-01\tA \"quoted\" shop\t-1\n", {});
        QCOMPARE(CsvTable::separatorName(table.separator), QStringLiteral("TAB"));
        QCOMPARE(StatementText::encodingName(table.encoding), QStringLiteral("UTF-8 with BOM"));
        QCOMPARE(table.rows.at(0).at(0), QStringLiteral("When"));
        QCOMPARE(table.rows.at(1).at(1), QStringLiteral("A \"quoted\" shop"));
    }

    void csvQuotedFieldSpansLines()
    {
        // The quoted field runs over a line break, so the table has 3 rows although the text has 4
        // lines.
        const CsvTable table = CsvTable::read("a,b,c\n1,\"two\nlines\",3\n4,5,6\n", {});
        QCOMPARE(table.rows.size(), 3);
        QCOMPARE(table.rows.at(1).at(1), QStringLiteral("two\nlines"));
        QCOMPARE(table.lines, (QList<int>{1, 2, 4}));
    }

    void csvGuessAndApply_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("mapping");
        QTest::addColumn<QStringList>("transactions");
        // Each row gives a fixture, the mapping text that guess must produce, and the transactions
        // it gives when applied.
        QTest::newRow("signed amount column")
            << "harbourside-march.csv" << "v1 1 0 1 2 -1 -1 1 0"
            << QStringList{"2026-03-02 Greenleaf Market -5412", "2026-03-05 Tidewater Logistics, Payroll 215000",
                           "2026-03-09 Corner Bakery -795", "2026-03-16 Northgate Fuel \"Station\" 0441 -6300",
                           "2026-03-28 Greenleaf Market -3157"};
        QTest::newRow("debit and credit, decimal comma")
            << "nordhafen-maerz.csv" << "v1 1 0 1 -1 3 4 0 1"
            << QStringList{"2026-03-02 Caf\u00e9 M\u00fcller -1280", "2026-03-05 Lohn Tidewater 215000",
                           "2026-03-10 B\u00e4ckerei K\u00f6rner -435", "2026-03-17 Stadtwerke Nordhafen -104560",
                           "2026-03-30 Caf\u00e9 M\u00fcller -950"};
    }
    void csvGuessAndApply()
    {
        QFETCH(QString, file);
        QFETCH(QString, mapping);
        QFETCH(QStringList, transactions);
        const CsvTable table = StatementFile::readTable(fixture(file));
        const CsvMapping guessed = CsvMapping::guess(table);
        QCOMPARE(guessed.toText(), mapping);
        // An empty text from incomplete() means the guessed mapping is complete for the table's
        // column count.
        QCOMPARE(guessed.incomplete(table.columnCount()), QString());
        const Statement statement = guessed.apply(table);
        QCOMPARE(problems(statement), QStringList());
        QCOMPARE(lines(statement), transactions);
        // Round-trips the mapping through text. value_or(CsvMapping()) makes a failed fromText
        // compare as a default mapping, which would not equal the guess.
        QCOMPARE(CsvMapping::fromText(mapping).value_or(CsvMapping()), guessed);
    }

    void csvRowProblems()
    {
        const CsvTable table = CsvTable::read("Date;Payee;Debit;Credit\n"
                                              "01.03.2026;Shop;1,00;\n"
                                              "31.02.2026;Shop;2,00;\n"
                                              ";Shop;3,00;\n"
                                              "04.03.2026;Shop;4,0x;\n"
                                              "05.03.2026;;5,00;\n"
                                              "06.03.2026;Shop;;\n"
                                              "07.03.2026;Shop;7,00;7,00\n"
                                              "08.03.2026;Shop\n",
                                              {});
        CsvMapping mapping = CsvMapping::guess(table);
        mapping.dateForm = StatementDate::Form::DayMonthYear;
        const Statement statement = mapping.apply(table);
        QCOMPARE(lines(statement), QStringList{"2026-03-01 Shop -100"});
        // Rows fail one by one with one problem each. Neither debit nor credit counts as a missing
        // amount, and both at once is its own problem.
        QCOMPARE(problems(statement),
                 (QStringList{"Line 3: the date \"31.02.2026\" is not a date of the form DD.MM.YYYY.",
                              "Line 4: the date is missing.", "Line 5: the amount \"4,0x\" is not a number.",
                              "Line 6: the payee is missing.", "Line 7: the amount is missing.",
                              "Line 8: the row has both a debit and a credit.",
                              "Line 9: the row has 2 fields, column 4 is missing."}));
    }

    void csvIncompleteMapping()
    {
        CsvMapping m;
        // A default mapping asks for the date column first.
        QCOMPARE(m.incomplete(3), QStringLiteral("Choose the column of the date."));
        m.dateColumn = 0;
        m.payeeColumn = 1;
        QCOMPARE(m.incomplete(3),
                 QStringLiteral("Choose the column of the amount, or the columns of debit and credit."));
        // With 3 columns, index 3 is out of range, so the mapping is still incomplete. Index 2
        // completes it.
        m.amountColumn = 3;
        QVERIFY(!m.incomplete(3).isEmpty());
        m.amountColumn = 2;
        QCOMPARE(m.incomplete(3), QString());
        // This text differs from a valid mapping text only in its eighth number, and fromText
        // rejects it.
        QVERIFY(!CsvMapping::fromText(QStringLiteral("v1 1 0 1 2 -1 -1 7 0")));
        QVERIFY(!CsvMapping::fromText(QStringLiteral("garbage")));
    }

    // Every damaged file gives a message naming the file and, where it can, the line.
    void damagedFiles_data()
    {
        // Rows give a file name, its bytes, and the exact error expected. Truncated rows are cut
        // from the fixtures by byte count.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray ofx = bytesOf(fixture(QStringLiteral("harbourside-march.ofx")));
        const QByteArray xml = bytesOf(fixture(QStringLiteral("harbourside-overlap.ofx")));
        const QByteArray qif = bytesOf(fixture(QStringLiteral("harbourside-march.qif")));
        const QByteArray csv = bytesOf(fixture(QStringLiteral("harbourside-march.csv")));
        QTest::newRow("OFX 1 truncated") << "cut.ofx" << ofx.left(900)
                                         << "cut.ofx is cut off: it ends on line 19 before its closing </OFX>.";
        QTest::newRow("OFX 2 truncated") << "cut2.ofx" << xml.left(1200)
                                         << "cut2.ofx is cut off: it ends on line 23 before its closing </OFX>.";
        // The reader quotes the first line as it reads it, up to the newline, including bytes that
        // are not text.
        QTest::newRow("OFX garbage") << "junk.ofx" << QByteArray("\x7f" "ELF\x02\x01\x01 binary stuff\n</OFX>")
                                     << "junk.ofx is not an OFX statement: line 1 should start with OFXHEADER: or "
                                        "<?xml but reads \"\x7f" "ELF\x02\x01\x01 binary stuff\".";
        QTest::newRow("OFX empty") << "empty.qfx" << QByteArray() << "empty.qfx is empty.";
        // The header is kept whole, but the body holds only an empty OFX element.
        QTest::newRow("OFX header only") << "head.ofx" << ofx.left(ofx.indexOf("<OFX>")) + "<OFX></OFX>"
                                         << "head.ofx is damaged: its OFX could not be read.";
        // The message is empty because damagedFiles checks this file apart, as a partly read
        // statement rather than an error.
        QTest::newRow("QIF truncated") << "cut.qif" << qif.left(60) << "";
        QTest::newRow("QIF garbage") << "junk.qif" << QByteArray("PK\x03\x04 zip bytes\n")
                                     << "junk.qif is not a QIF statement: line 1 should start with !Type: but reads "
                                        "\"PK\x03\x04 zip bytes\".";
        QTest::newRow("QIF blank") << "blank.qif" << QByteArray("\r\n \r\n") << "blank.qif is empty.";
        // A QIF with records of other types has nothing to read, which is an error, unlike a file
        // of investments only.
        QTest::newRow("QIF of other accounts") << "memorized.qif" << QByteArray("!Type:Memorized\r\nPShop\r\n^\r\n")
                                               << "memorized.qif holds no bank or credit card records (!Type:Bank "
                                                  "or !Type:CCard).";
        QTest::newRow("CSV truncated in a quote") << "cut.csv" << csv.left(csv.indexOf("Logistics"))
                                                  << "cut.csv cannot be read: the quote opened on line 3 is not "
                                                     "closed; the file may be cut off.";
        QTest::newRow("CSV garbage") << "junk.csv" << QByteArray("just some words\nand more words\n")
                                     << "junk.csv is not a table of transactions: no comma, semicolon or TAB "
                                        "splits its lines into the same columns.";
        QTest::newRow("CSV empty") << "empty.csv" << QByteArray() << "empty.csv is empty.";
        // Prefixes two BOM bytes to the QString's raw UTF-16 code units. ASCII text encoded this
        // way is full of zero bytes.
        const auto utf16 = [](const QByteArray &utf8) {
            const QString text = QString::fromUtf8(utf8);
            return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        };
        // One shared message for OFX, QIF and CSV: zero bytes are rejected the same way for every
        // kind.
        const QString wrongSet = QStringLiteral(" is not text in UTF-8 or Windows-1252: it holds zero bytes, as UTF-16 "
                                                "text and binary files do.");
        QTest::newRow("OFX in UTF-16") << "wide.ofx" << utf16(ofx) << "wide.ofx" + wrongSet;
        QTest::newRow("QIF in UTF-16") << "wide.qif" << utf16(qif) << "wide.qif" + wrongSet;
        QTest::newRow("CSV in UTF-16") << "wide.csv" << utf16(csv) << "wide.csv" + wrongSet;
        // A .txt name is neither CSV nor a statement kind, so read() rejects it by name alone.
        QTest::newRow("not a statement's name") << "notes.txt" << QByteArray("text")
                                                << "notes.txt is no OFX, QFX or QIF statement.";
    }
    void damagedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = write(name, bytes);
        // CSV files go through readTable and every other kind through read, since only the table
        // reader covers CSV.
        const QString error = StatementFile::kind(path) == StatementFile::Kind::Csv
                                  ? StatementFile::readTable(path).error
                                  : StatementFile::read(path).error;
        // The error computed above is not checked for this one row.
        if (name == QLatin1String("cut.qif")) {
            // A QIF cut inside a record keeps the records before it and names the cut one.
            const Statement statement = StatementFile::read(path);
            QVERIFY(statement.ok());
            QCOMPARE(problems(statement),
                     QStringList{"Line 2: the record has no end (^): the file may be cut off."});
            return;
        }
        QCOMPARE(error, message);
    }

    void hugeFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("OFX") << "huge.ofx";
        QTest::newRow("QIF") << "huge.qif";
        QTest::newRow("CSV") << "huge.csv";
    }
    void hugeFilesAreNotRead()
    {
        QFETCH(QString, name);
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize fills the file with 50 × 1024 × 1024 = 52,428,800 zero bytes, reported as 50 MB.
        // The expected text is the size message, not the zero-byte one, so size is checked before
        // the content.
        QVERIFY(file.resize(50LL * 1024 * 1024));
        file.close();
        const QString expected =
            name + QStringLiteral(" is 50 MB, too large for a statement; the import reads files of up to 16 MB.");
        // The same dispatch as in damagedFiles, so each kind meets the size limit through its own
        // reader.
        const QString error = StatementFile::kind(file.fileName()) == StatementFile::Kind::Csv
                                  ? StatementFile::readTable(file.fileName()).error
                                  : StatementFile::read(file.fileName()).error;
        QCOMPARE(error, expected);
    }

    // A Windows-1252 file named .qif or .ofx reads as Windows-1252; one with a broken
    // UTF-8 sequence too, so no byte is lost.
    void windows1252Payees()
    {
        // The bytes for ä and ö are not valid UTF-8 on their own, and the payee comes out as
        // Windows-1252 text.
        const Statement qif = StatementFile::read(
            write(QStringLiteral("latin.qif"), "!Type:Bank\r\nD3/2/26\r\nT-4.35\r\nPB\xe4" "ckerei K\xf6rner\r\n^\r\n"));
        QCOMPARE(lines(qif), QStringList{"2026-03-02 B\u00e4ckerei K\u00f6rner -435"});
        QByteArray ofx = bytesOf(fixture(QStringLiteral("harbourside-march.ofx")));
        // Corner Bakery is the first transaction of the fixture, so the first payee shows how the
        // replaced bytes were read.
        ofx.replace("Corner Bakery", "Caf\xe9 M\xfcller");
        const Statement read = StatementFile::read(write(QStringLiteral("latin.ofx"), ofx));
        QCOMPARE(read.transactions.first().payee, QStringLiteral("Caf\u00e9 M\u00fcller"));
    }
};

// Runs the tests without a GUI application. The class is declared in this .cpp file, so the moc
// output is included here to give it the meta-object that Qt Test uses to find the slots.
QTEST_GUILESS_MAIN(StatementReadersTest)
#include "StatementReadersTest.moc"
