/*
 * Exercises RtfReader::read, which turns RTF bytes into a Document with an isRtf flag, plain text
 * and HTML. The data-driven tests give a source and its exact plain text. They cover control-word
 * delimiting, escapes, Unicode with fallback skipping, ignored groups and trailing bytes, and
 * require empty output for input that is not RTF. Other tests check how formatting becomes inline
 * CSS styles, that markup characters are escaped, and that malformed or random input ends with
 * bounded output.
 */
#include "core/help/RtfReader.h"

#include <QRandomGenerator>
#include <QTest>

class RtfReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void plainText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("paragraphs and line breaks")
            << QByteArray("{\\rtf1\\ansi First\\par Second\\line Third\\par}") << QStringLiteral("First\nSecond\nThird\n");
        QTest::newRow("line breaks in the source are not text")
            << QByteArray("{\\rtf1 one\r\ntwo\ntr\\\nee}") << QStringLiteral("onetwotr\nee");
        QTest::newRow("blank after a control word belongs to it, the next one is text")
            << QByteArray("{\\rtf1\\b  bold\\b0 plain}") << QStringLiteral(" boldplain");
        QTest::newRow("Windows-1252 escapes")
            << QByteArray("{\\rtf1 caf\\'e9 \\'80 5 \\'93q\\'94}") << QStringLiteral("caf\u00e9 \u20ac 5 \u201cq\u201d");
        QTest::newRow("raw 8-bit bytes are Windows-1252")
            << QByteArray("{\\rtf1 \xe9\x80}") << QStringLiteral("\u00e9\u20ac");
        QTest::newRow("unicode with its fallback skipped")
            << QByteArray("{\\rtf1 a\\u8364?b\\uc2\\u-4064??c\\uc0\\u252 d}") << QStringLiteral("a\u20acb\uf020c\u00fcd");
        QTest::newRow("fallback given as an escape counts as one character")
            << QByteArray("{\\rtf1\\u233\\'e9x}") << QStringLiteral("\u00e9x");
        QTest::newRow("surrogate pair")
            << QByteArray("{\\rtf1\\u-10179?\\u-8704?}") << QStringLiteral("\U0001F600");
        QTest::newRow("escaped braces and backslash")
            << QByteArray("{\\rtf1 \\{x\\} \\\\ y}") << QStringLiteral("{x} \\ y");
        QTest::newRow("tables and ignorable destinations show nothing")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
                          "{\\*\\generator Writer;}{\\stylesheet{\\s1 Heading;}}{\\info{\\title T}}Body}")
            << QStringLiteral("Body");
        QTest::newRow("unknown control words are skipped, their group's text stays")
            << QByteArray("{\\rtf1\\viewkind4\\sl276\\slmult1 {\\lang1033 text}\\zzz99 more}")
            << QStringLiteral("textmore");
        QTest::newRow("padding after the closing brace is ignored")
            << (QByteArray("{\\rtf1 padded}") + QByteArray(2986, ' ')) << QStringLiteral("padded");
        QTest::newRow("anything after the document's group is ignored")
            << QByteArray("{\\rtf1 in} out {\\b more}") << QStringLiteral("in");
        QTest::newRow("unclosed document keeps what was read")
            << QByteArray("{\\rtf1 open {\\b bold") << QStringLiteral("open bold");
        QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << QStringLiteral("a\tb");
    }
    void plainText()
    {
        QFETCH(QByteArray, rtf);
        const RtfReader::Document doc = RtfReader::read(rtf);
        QVERIFY(doc.isRtf);
        QTEST(doc.plainText, "text");
    }

    void notRtf_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank record") << QByteArray(1400, ' ');
        QTest::newRow("plain text") << QByteArray("Just words");
        // A group that does not start with \rtf is not RTF.
        QTest::newRow("group without rtf") << QByteArray("{\\b hi}");
    }
    void notRtf()
    {
        QFETCH(QByteArray, input);
        const RtfReader::Document doc = RtfReader::read(input);
        // Input that is not RTF gives no text and no HTML.
        QVERIFY(!doc.isRtf);
        QVERIFY(doc.html.isEmpty());
        QVERIFY(doc.plainText.isEmpty());
    }

    // Formatting reaches the view as styles, never as control words.
    void formattingBecomesStyles()
    {
        // \fs counts half-points, so 28 gives 14pt and 20 gives 10pt. \cf1 picks the colour after
        // the empty entry before the first semicolon. \f1 switches from the default \deff0 Arial
        // to Times New Roman.
        const RtfReader::Document doc = RtfReader::read(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
            "{\\colortbl ;\\red0\\green0\\blue255;}"
            "\\pard\\qc\\b\\fs28 Title\\b0\\par"
            "\\pard\\fs20 a {\\i slanted} {\\ul under\\ulnone  not} {\\cf1 blue} {\\f1 serif}\\par"
            "\\par \\qr right\\par}");
        const QString html = doc.html;
        // No backslash in the HTML means no control word slipped through as text.
        QVERIFY2(!html.contains(QLatin1Char('\\')), qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("text-align:center\"><span style=\"font-size:14pt; font-weight:700; "
                                             "font-style:normal; text-decoration:none; font-family:'Arial'\">Title</span></p>")));
        QVERIFY(html.contains(QStringLiteral("font-size:10pt; font-weight:400; font-style:italic; text-decoration:none; "
                                             "font-family:'Arial'\">slanted</span>")));
        QVERIFY(html.contains(QStringLiteral("text-decoration:underline; font-family:'Arial'\">under</span>")));
        QVERIFY(html.contains(QStringLiteral("color:#0000ff; font-family:'Arial'\">blue</span>")));
        QVERIFY(html.contains(QStringLiteral("font-family:'Times New Roman'\">serif</span>")));
        // The empty paragraph keeps its line; \pard took the centring off, \qr set it right.
        QVERIFY(html.contains(QStringLiteral("text-align:left\"><br /></p>")));
        QVERIFY(html.contains(QStringLiteral("text-align:right\"><span")));
        QCOMPARE(doc.plainText, QStringLiteral("Title\na slanted under not blue serif\n\nright\n"));
    }

    void markupCharactersAreEscaped()
    {
        const RtfReader::Document doc = RtfReader::read("{\\rtf1 <b>&\"x\"</b>}");
        // <, >, & and the double quote become entities, so source text cannot add tags.
        QVERIFY(doc.html.contains(QStringLiteral("&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;")));
        QVERIFY(!doc.html.contains(QStringLiteral("<b>")));
    }

    // Deep nesting, huge parameters and cut-off escapes end normally.
    void malformedInputEnds_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("nesting far deeper than kept")
            << (QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}")
            << QStringLiteral("xy");
        QTest::newRow("huge parameters")
            << QByteArray("{\\rtf1\\fs99999999999999999999\\u99999999999999?\\uc-5\\cf-2147483648 z}") << QStringLiteral("z");
        QTest::newRow("cut-off escape") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
        QTest::newRow("cut-off hex digit") << QByteArray("{\\rtf1 a\\'4") << QStringLiteral("a");
        QTest::newRow("lone backslash") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
        // 65536 - 10000 = 55536 is a high surrogate followed by a plain letter, and 65536 - 8500 =
        // 57036 is a low surrogate with none before it; both are dropped.
        QTest::newRow("lone surrogates dropped") << QByteArray("{\\rtf1\\u-10000?a\\u-8500?b}") << QStringLiteral("ab");
    }
    void malformedInputEnds()
    {
        QFETCH(QByteArray, rtf);
        QTEST(RtfReader::read(rtf).plainText, "text");
    }

    // A short random run; the fuzz target in fuzz/ runs the long one under the sanitizers.
    void randomInputNeverGrowsOutOfBounds()
    {
        // A fixed seed makes every run draw the same inputs.
        QRandomGenerator random(20261213);
        // The backslash appears three times so that control words and escapes come up often.
        const QByteArray alphabet("{}\\\\\\'*;abcdefghijklmnopqrstuvwxyz0123456789- ?\r\n\x80\xe9");
        for (int round = 0; round < 2000; ++round) {
            QByteArray input("{\\rtf1 ");
            // bounded(400) gives 0 to 399 random bytes after the RTF header.
            const int length = int(random.bounded(400));
            for (int i = 0; i < length; ++i)
                input += alphabet.at(int(random.bounded(alphabet.size())));
            const RtfReader::Document doc = RtfReader::read(input);
            QVERIFY(doc.isRtf);
            // Output stays bounded by the input: plain text no longer than the input, and HTML at
            // most 200 bytes plus 250 per input byte.
            QVERIFY(doc.plainText.size() <= input.size());
            QVERIFY(doc.html.size() <= 200 + 250 * input.size());
        }
    }
};

QTEST_GUILESS_MAIN(RtfReaderTest)
#include "RtfReaderTest.moc"
