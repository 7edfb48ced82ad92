#include "ui/widgets/CellEditBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class CellEditBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void pastedTextIsTakenOnlyWhenTheFilesCanHoldIt_data();
    void pastedTextIsTakenOnlyWhenTheFilesCanHoldIt();
};

void CellEditBoxTest::pastedTextIsTakenOnlyWhenTheFilesCanHoldIt_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected"); // the box started holding "x"
    QTest::newRow("plain text") << QStringLiteral("Rent \u20AC5") << QStringLiteral("xRent \u20AC5");
    QTest::newRow("TAB would add a cell") << QStringLiteral("Food\t12.00") << QStringLiteral("x");
    QTest::newRow("CR would add a row") << QStringLiteral("Food\r12.00") << QStringLiteral("x");
    QTest::newRow("LF") << QStringLiteral("two\nlines") << QStringLiteral("x");
    QTest::newRow("other control character") << QStringLiteral("a\u0001b") << QStringLiteral("x");
    QTest::newRow("outside Windows-1252") << QStringLiteral("\u0100") << QStringLiteral("x");
}

void CellEditBoxTest::pastedTextIsTakenOnlyWhenTheFilesCanHoldIt()
{
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    CellEditBox box;
    box.setCellText(QStringLiteral("x"));
    box.setCursorPosition(1);
    QGuiApplication::clipboard()->setText(pasted);
    box.paste();
    QCOMPARE(box.text(), expected);
}

QTEST_MAIN(CellEditBoxTest)
#include "CellEditBoxTest.moc"
