// The "0.00" entry rule that every amount cell goes through (the tests run in the C
// locale: '.' is the decimal point and ',' groups thousands).
#include "core/planning/EntryRule.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

class EntryRuleTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives what is typed, the text the cell stores when the entry is taken, and the
    // refusal; an empty refusal means the entry is taken.
    void confirm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");    // the text stored when taken
        QTest::addColumn<QString>("refusal"); // the message when refused

        const QString tooLarge = QStringLiteral("This amount is too large. An amount can be at most 9999999.99.");
        const auto noAmount = [](const char *text) {
            // The message quotes the typed text with its blanks trimmed, as the " Food " row
            // shows.
            return QStringLiteral("\"%1\" is not an amount. Please type the amount as a number, such as 12.50.")
                .arg(QLatin1String(text));
        };
        QTest::newRow("whole number") << QStringLiteral("12") << QStringLiteral("12.00") << QString();
        QTest::newRow("blanks around") << QStringLiteral(" 12.5 ") << QStringLiteral("12.50") << QString();
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("-5.00") << QString();
        // The grouping comma is dropped from the stored text, while "12,50" further down is
        // refused.
        QTest::newRow("thousands separator") << QStringLiteral("1,234.5") << QStringLiteral("1234.50") << QString();
        QTest::newRow("exponent") << QStringLiteral("1e5") << QStringLiteral("100000.00") << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("blanks only") << QStringLiteral("   ") << QString() << QString();
        QTest::newRow("at the limit") << QStringLiteral("9999999.99") << QStringLiteral("9999999.99") << QString();
        // 9999999.994 rounds to 9999999.99 and stays within the limit, while 9999999.995 rounds up
        // past it and is too large.
        QTest::newRow("rounds down to the limit") << QStringLiteral("9999999.994") << QStringLiteral("9999999.99")
                                                  << QString();
        QTest::newRow("negative at the limit") << QStringLiteral("-9999999.99") << QStringLiteral("-9999999.99")
                                               << QString();
        QTest::newRow("rounds up beyond the limit") << QStringLiteral("9999999.995") << QString() << tooLarge;
        QTest::newRow("negative beyond the limit") << QStringLiteral("-10000000") << QString() << tooLarge;
        QTest::newRow("largest double") << QStringLiteral("1e308") << QString() << tooLarge;
        // Even text beyond the range of a double gets the too-large message, not the not-an-amount
        // one.
        QTest::newRow("beyond a double") << QStringLiteral("1e400") << QString() << tooLarge;
        // NaN and the infinities count as no amount, not as too large.
        QTest::newRow("NaN") << QStringLiteral("NaN") << QString() << noAmount("NaN");
        QTest::newRow("inf") << QStringLiteral("inf") << QString() << noAmount("inf");
        QTest::newRow("-inf") << QStringLiteral("-inf") << QString() << noAmount("-inf");
        // The "&H" hexadecimal form that the settings records accept is refused here.
        QTest::newRow("hexadecimal") << QStringLiteral("&H1F") << QString() << noAmount("&H1F");
        QTest::newRow("decimal comma where the point is '.'") << QStringLiteral("12,50") << QString()
                                                              << noAmount("12,50");
        QTest::newRow("trailing letters") << QStringLiteral("12abc") << QString() << noAmount("12abc");
        QTest::newRow("currency sign") << QStringLiteral("$20") << QString() << noAmount("$20");
        QTest::newRow("two points") << QStringLiteral("1.2.3") << QString() << noAmount("1.2.3");
        QTest::newRow("a name") << QStringLiteral(" Food ") << QString() << noAmount("Food");
    }
    void confirm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(QString, refusal);
        const EntryRule::Entry entry = EntryRule::confirm(typed);
        QCOMPARE(entry.refusal, refusal);
        QCOMPARE(entry.taken(), refusal.isEmpty());
        QCOMPARE(entry.text, cell);
        QCOMPARE(entry.value, cell.toDouble());
    }

    // Whatever is typed: a taken amount is in form "0.00", reads back as its value and
    // stays within the limit; anything else is refused with a message.
    void randomTexts()
    {
        // '9' appears four times, so it is drawn more often than the other digits; the letters and
        // signs come from forms the table above names.
        const QString alphabet = QStringLiteral("0123456789999.,.-+eE &HhOoinfaN$%\t");
        // A fixed seed gives the same 20000 texts on every run, so a failure can be repeated.
        QRandomGenerator random(20261213);
        for (int i = 0; i < 20000; ++i) {
            QString typed;
            // Lengths run from 0 to 15, since the upper bound is excluded.
            for (int n = int(random.bounded(0, 16)); n > 0; --n)
                typed += alphabet.at(int(random.bounded(0, int(alphabet.size()))));
            const EntryRule::Entry entry = EntryRule::confirm(typed);
            // Refused texts are skipped, so only a taken amount is held to the form below.
            if (!entry.taken())
                continue;
            // A taken entry is empty exactly when the typed text is blank.
            QVERIFY2(entry.text.isEmpty() == typed.trimmed().isEmpty(), qPrintable(typed));
            if (entry.text.isEmpty())
                continue;
            QVERIFY2(QRegularExpression(QStringLiteral("^-?[0-9]+\\.[0-9]{2}$")).match(entry.text).hasMatch(),
                     qPrintable(typed + QStringLiteral(" -> ") + entry.text));
            QVERIFY2(std::fabs(entry.value) <= 9999999.99, qPrintable(typed));
            // The stored text must read back as the exact value, so the value kept is the one the
            // cell shows.
            QCOMPARE(entry.text.toDouble(), entry.value);
        }
    }
};

QTEST_GUILESS_MAIN(EntryRuleTest)
#include "EntryRuleTest.moc"
