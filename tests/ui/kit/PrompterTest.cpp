// The real message boxes: a screen reader finds the text and the buttons, and the
// answer is the button pressed.
#include "AccessibleTree.h"

#include "ui/kit/Prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

class PrompterTest : public QObject
{
    Q_OBJECT
private slots:
    void questionIsReadAndAnswered_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("yes");
        // press is compared with QAbstractButton::text(), which keeps the mnemonic ampersand, so
        // the rows name "&Yes" and "&No".
        QTest::newRow("Yes") << QStringLiteral("&Yes") << true;
        QTest::newRow("No") << QStringLiteral("&No") << false;
    }
    void questionIsReadAndAnswered()
    {
        QFETCH(QString, press);
        QFETCH(bool, yes);
        MessageBoxPrompter prompter;
        QStringList names;
        // The single shot runs from the event loop that askYesNo's modal box starts, so by then
        // the box is the active modal widget; the lambda records every accessible name, requires
        // that no control lacks a name, then clicks the button whose text equals press, which ends
        // the question.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            names = AccessibleTree::names(box);
            QVERIFY(AccessibleTree::unnamedControls(box).isEmpty());
            for (QAbstractButton *button : box->buttons())
                if (button->text() == press)
                    button->click();
        });
        // askYesNo blocks until the lambda's click closes the box, then returns true only for Yes.
        const bool answer = prompter.askYesNo(QStringLiteral("All entries to the Amount column will be erased. Do you want to proceed?"),
                                              QStringLiteral("Clearing Monthly Income entries"));
        QCOMPARE(answer, yes);
        QVERIFY2(names.join(QLatin1Char('|')).contains(QLatin1String("All entries to the Amount column will be erased.")),
                 qPrintable(names.join(QLatin1Char('|'))));
        // A button's name passes with or without its mnemonic ampersand.
        QVERIFY2(names.contains(QStringLiteral("Yes")) || names.contains(QStringLiteral("&Yes")), qPrintable(names.join(QLatin1Char('|'))));
        QVERIFY2(names.contains(QStringLiteral("No")) || names.contains(QStringLiteral("&No")), qPrintable(names.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(PrompterTest)
#include "PrompterTest.moc"
