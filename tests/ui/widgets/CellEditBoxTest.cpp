/*
 * Checks that CellEditBox accepts inserted text only when the whole of it can be stored, and
 * otherwise keeps its old text. Each of six strings is tried through four entry routes, the
 * clipboard paste and three accessibility calls, against a box that holds "x" with the cursor
 * after it. A string is taken in full or not at all, so a refused one leaves exactly "x".
 */
#include "ui/widgets/CellEditBox.h"

#include <QAccessible>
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

// Every way text gets into the box: pasted, or set by an assistive tool as the whole
// value, inserted or put in place of a range.
enum class Way { Paste, AccessibleValue, AccessibleInsert, AccessibleReplace };
// Needed so Way can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Way)

void CellEditBoxTest::pastedTextIsTakenOnlyWhenTheFilesCanHoldIt_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected"); // the box started holding "x"
    const QList<std::tuple<const char *, QString, QString>> cases = {
        {"plain text", QStringLiteral("Rent \u20AC5"), QStringLiteral("xRent \u20AC5")},
        {"TAB would add a cell", QStringLiteral("Food\t12.00"), QStringLiteral("x")},
        {"CR would add a row", QStringLiteral("Food\r12.00"), QStringLiteral("x")},
        {"LF", QStringLiteral("two\nlines"), QStringLiteral("x")},
        {"other control character", QStringLiteral("a\u0001b"), QStringLiteral("x")},
        {"outside Windows-1252", QStringLiteral("\u0100"), QStringLiteral("x")},
    };
    const QList<std::pair<const char *, Way>> ways = {{"paste", Way::Paste},
                                                      {"accessible value", Way::AccessibleValue},
                                                      {"accessible insert", Way::AccessibleInsert},
                                                      {"accessible replace", Way::AccessibleReplace}};
    // The cross product gives 4 × 6 = 24 rows, each named "route, case", for example "paste, LF".
    for (const auto &[wayName, way] : ways)
        for (const auto &[name, pasted, expected] : cases)
            QTest::addRow("%s, %s", wayName, name) << way << pasted << expected;
}

void CellEditBoxTest::pastedTextIsTakenOnlyWhenTheFilesCanHoldIt()
{
    QFETCH(Way, way);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    CellEditBox box;
    box.setCellText(QStringLiteral("x"));
    // With the cursor after "x", pasted and inserted text lands after it, so all routes share one
    // expected result.
    box.setCursorPosition(1);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&box);
    // Both accessibility routes need the editable text interface, so the row fails early without
    // it.
    QVERIFY(node && node->editableTextInterface());
    switch (way) {
    case Way::Paste:
        QGuiApplication::clipboard()->setText(pasted);
        box.paste();
        break;
    case Way::AccessibleValue:
        // The value route replaces the whole text, so "x" is put in front to match the other
        // routes.
        node->setText(QAccessible::Value, QStringLiteral("x") + pasted);
        break;
    case Way::AccessibleInsert:
        node->editableTextInterface()->insertText(1, pasted);
        break;
    case Way::AccessibleReplace:
        // Replacing the empty range from offset 1 to 1 removes nothing, so this acts as an
        // insertion after "x".
        node->editableTextInterface()->replaceText(1, 1, pasted);
        break;
    }
    QCOMPARE(box.text(), expected);
}

QTEST_MAIN(CellEditBoxTest)
#include "CellEditBoxTest.moc"
