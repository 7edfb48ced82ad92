// The password lock and the Records archive through the real frame.
#include "../planning/PlanningFixture.h"
#include "StoredBytes.h"

#include "core/lock/PasswordFile.h"
#include "core/store/CategoryFile.h"

#include "core/store/MonthExpenseFiles.h"
#include "ui/income/IncomeSheet.h"
#include "ui/lock/PasswordWindow.h"
#include "ui/records/RecordsBox.h"
#include "ui/kit/ChildWindow.h"
#include "ui/frame/Toolbar.h"
#include "ui/summary/SummaryWindow.h"
#include "ui/kit/PictureButton.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
void typeLine(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

bool menuEnabled(MainFrame &frame, const char *name)
{
    return frame.findChild<QMenu *>(QString::fromLatin1(name))->menuAction()->isEnabled();
}

// What an assistive tool finds in the whole program: the controls it can act on or
// type into (by name, when enabled) and the texts of cells, entry boxes and figure
// labels it can read (when not empty). Nodes inside `spared` are left out.
struct Reachable
{
    QStringList controls;
    QStringList cells;
};

bool inside(QAccessibleInterface *node, QWidget *spared)
{
    if (!spared)
        return false;
    for (QAccessibleInterface *at = node; at; at = at->parent())
        if (at->object() == spared)
            return true;
    return false;
}

void walk(QAccessibleInterface *node, QWidget *spared, Reachable &found, int depth = 0)
{
    if (!node || depth > 60 || inside(node, spared))
        return;
    const QAccessible::Role role = node->role();
    const QString name = node->text(QAccessible::Name);
    const QString value = role == QAccessible::EditableText ? node->text(QAccessible::Value) : QString();
    if (role == QAccessible::Cell && !name.trimmed().isEmpty())
        found.cells << name;
    else if (!value.isEmpty())
        found.cells << value;
    // A figure label is read by its role; its figure follows a colon or a dollar sign.
    if (role == QAccessible::StaticText && name.contains(QRegularExpression(QStringLiteral("[:$] *[-0-9]"))))
        found.cells << name;
    if (role != QAccessible::Cell && !node->state().disabled) {
        const bool acts = node->actionInterface() && !node->actionInterface()->actionNames().isEmpty();
        if (acts || node->editableTextInterface() || role == QAccessible::Table)
            found.controls << QStringLiteral("%1 (role %2)").arg(name).arg(int(role));
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), spared, found, depth + 1);
}

Reachable reachable(QWidget *top, QWidget *spared = nullptr)
{
    Reachable found;
    walk(QAccessible::queryAccessibleInterface(top), spared, found);
    found.controls.sort();
    found.cells.sort();
    return found;
}

QAccessibleInterface *findNamed(QAccessibleInterface *node, const QString &name, QAccessible::Role role)
{
    if (!node)
        return nullptr;
    if (node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *hit = findNamed(node->child(i), name, role))
            return hit;
    return nullptr;
}
} // namespace

class LockAndRecordsRoadTest : public QObject
{
    Q_OBJECT
private slots:
    // Set "abc" twice; a new start shows only the password window; "abC" is refused,
    // "abc" opens the sheet; a click on the background locks again; Remove leaves CR LF.
    void passwordLocksTheProgram()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        {
            MainFrame &frame = f.start();
            frame.findChild<QAction *>(QStringLiteral("mnuPassword"))->trigger();
            PasswordWindow *lock = frame.passwordWindow();
            QVERIFY(lock && ChildWindow::isShown(lock));
            QVERIFY(!menuEnabled(frame, "mnuFile"));
            typeLine(lock->Text1, QStringLiteral("abc"));
            QCOMPARE(f.prompter.lastText(), QStringLiteral("To confirm, please type Password again:"));
            typeLine(lock->Text1, QStringLiteral("abc"));
            QVERIFY(!frame.passwordWindow());
            QVERIFY(menuEnabled(frame, "mnuFile"));
            frame.close();
        }
        const QByteArray stored = f.data.bytes(QStringLiteral("Entries/19exp.dat"));
        QVERIFY(stored.startsWith("$argon2id$"));
        QVERIFY(stored.endsWith("\r\n"));
        QVERIFY(!stored.contains("abc"));

        f.frame.reset();
        MainFrame &frame = f.start();
        PasswordWindow *lock = frame.passwordWindow();
        QVERIFY(lock && ChildWindow::isShown(lock));
        QVERIFY(!ChildWindow::isShown(&f.sheet()));
        QVERIFY(!ChildWindow::isShown(&f.panel()));
        QVERIFY(!frame.toolbar()->isEnabled());
        QVERIFY(!menuEnabled(frame, "mnuFile"));
        // No fast key reaches a window behind the lock.
        frame.findChild<QAction *>(QStringLiteral("mnuFastIncome"))->trigger();
        QVERIFY(!frame.incomeSheet());
        // Nor does a close: the window stays.
        ChildWindow::frameOf(lock)->close();
        QVERIFY(frame.passwordWindow());

        typeLine(lock->Text1, QStringLiteral("abC"));
        QCOMPARE(f.prompter.lastText(), QStringLiteral("Password is incorrect! Please try again."));
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/19exp.dat")), stored);
        QVERIFY(!ChildWindow::isShown(&f.sheet()));

        typeLine(lock->Text1, QStringLiteral("abc"));
        QVERIFY(!frame.passwordWindow());
        QVERIFY(ChildWindow::isShown(&f.sheet()));
        QVERIFY(ChildWindow::isShown(&f.panel()));
        QVERIFY(frame.toolbar()->isEnabled());
        QVERIFY(menuEnabled(frame, "mnuFile"));

        // A click on the frame's background locks again.
        QTest::mouseClick(frame.area()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        lock = frame.passwordWindow();
        QVERIFY(lock && ChildWindow::isShown(lock));
        QVERIFY(!ChildWindow::isShown(&f.sheet()));
        typeLine(lock->Text1, QStringLiteral("abc"));
        QVERIFY(ChildWindow::isShown(&f.sheet()));

        frame.findChild<QAction *>(QStringLiteral("mnuPassword"))->trigger();
        f.prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(frame.passwordWindow()->cmdRemove, Qt::LeftButton);
        QCOMPARE(f.data.bytes(QStringLiteral("Entries/19exp.dat")), QByteArray("\r\n"));
    }

    // Locked, nothing but the password window can be acted on or read, also by an
    // assistive tool walking the accessible tree; the key brings back what was there.
    void lockHoldsForAssistiveTools()
    {
        PlanningFixture f(QStringLiteral("2500.00"));
        CategoryFile(f.data.folder.entries(QStringLiteral("12exp.dat"))).saveCategoryText(QStringLiteral("Rent\t2000.00"));
        CategoryFile(f.data.folder.entries(QStringLiteral("17exp.dat"))).saveCategoryText(QStringLiteral("Salary\t2500.00"));
        QVERIFY(!PasswordFile(f.data.folder).setPassword(QStringLiteral("abc")));
        MainFrame &frame = f.start();
        const QMap<QString, QByteArray> files = StoredBytes::snapshot(f.data.folder.root());

        const auto checkLocked = [&](const char *when) {
            PasswordWindow *lock = frame.passwordWindow();
            QVERIFY2(lock && ChildWindow::isShown(lock), when);
            const Reachable found = reachable(&frame, ChildWindow::frameOf(lock));
            QVERIFY2(found.controls.isEmpty(),
                     qPrintable(QStringLiteral("%1: enabled behind the lock: ").arg(QLatin1String(when))
                                + found.controls.join(QStringLiteral(", "))));
            for (QMdiSubWindow *window : frame.area()->subWindowList())
                QVERIFY2(window == ChildWindow::frameOf(lock) || !window->isVisible(), when);
            QVERIFY2(found.cells.isEmpty(),
                     qPrintable(QStringLiteral("%1: cells read behind the lock: ").arg(QLatin1String(when))
                                + found.cells.join(QStringLiteral(", "))));
            // Pressing the hidden panel's buttons as an assistive tool would does nothing.
            for (const QString &button : {QStringLiteral("Clear All"), QStringLiteral("New Budget Period")}) {
                QAccessibleInterface *node =
                    findNamed(QAccessible::queryAccessibleInterface(&frame), button, QAccessible::Button);
                QVERIFY2(node && node->actionInterface(), qPrintable(button));
                node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QTest::qWait(20);
            }
            QVERIFY2(f.prompter.unexpected.isEmpty(), qPrintable(f.prompter.unexpected.join(QLatin1Char('\n'))));
            QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), files);
        };
        checkLocked("at start");
        if (QTest::currentTestFailed())
            return;

        typeLine(frame.passwordWindow()->Text1, QStringLiteral("abc"));
        QVERIFY(!frame.passwordWindow());
        IncomeSheet *income = frame.openIncomeSheet();
        GridMouse::click(income->Grid1, 1, 0); // its entry box now holds "Salary"
        const Reachable open = reachable(&frame);
        QVERIFY2(open.cells.contains(QStringLiteral("Rent")) && open.cells.contains(QStringLiteral("Salary"))
                     && open.cells.contains(QStringLiteral("Monthly allowance: $ 2500.00")),
                 qPrintable(open.cells.join(QStringLiteral(", "))));
        QVERIFY2(open.controls.contains(QStringLiteral("Clear All (role %1)").arg(int(QAccessible::Button))),
                 qPrintable(open.controls.join(QStringLiteral(", "))));

        // Locked again with the income sheet open, by a click on the background.
        QTest::mouseClick(frame.area()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        checkLocked("locked with the income sheet open");
        if (QTest::currentTestFailed())
            return;

        typeLine(frame.passwordWindow()->Text1, QStringLiteral("abc"));
        QVERIFY(!frame.passwordWindow());
        QVERIFY(ChildWindow::isShown(income));
        const Reachable reopened = reachable(&frame);
        QCOMPARE(reopened.controls, open.controls);
        QCOMPARE(reopened.cells, open.cells);
    }

    // A first line that is no hash of ours is reported at start; the lock still holds.
    void foreignPasswordLineIsReported()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        f.data.put(QStringLiteral("Entries/19exp.dat"), "\x8f\x12garbage\r\n");
        MainFrame &frame = f.start();
        QVERIFY(f.prompter.lastText().startsWith(QStringLiteral("The password file ")));
        QVERIFY(f.prompter.lastText().contains(QStringLiteral("Entries/19exp.dat does not hold a password")));
        QVERIFY(frame.passwordWindow());
        QVERIFY(!ChildWindow::isShown(&f.sheet()));
    }

    // Save Records into a new folder, show them read-only with their date, and come
    // back to the user's own figures; the data folder is untouched by the view.
    void recordsSavedShownAndLeft()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        MainFrame &frame = startWithRent(f);
        QTemporaryDir outside;
        const QString target = outside.path() + QStringLiteral("/saved");

        frame.findChild<QAction *>(QStringLiteral("mnuRecordSave"))->trigger();
        RecordsBox *box = frame.recordsBox();
        QVERIFY(box->isVisible());
        f.prompter.answers = {Prompter::Answer::Yes}; // create the folder
        typeLine(box->Text1, target);
        QVERIFY(!box->isVisible());
        QCOMPARE(SettingsFile(target).readSetting(SettingRecord::recordsDate).value.trimmed(),
                 QStringLiteral("05 March, 2026"));
        QCOMPARE(QFile(target + QStringLiteral("/12exp.dat")).size(),
                 QFileInfo(f.data.folder.entries(QStringLiteral("12exp.dat"))).size());

        // Other figures at home, to see which ones the view shows.
        typeInto(f.sheet(), 2, QStringLiteral("Rent"), QStringLiteral("450"));
        QVERIFY(f.sheet().saveCategoryNames());
        const QMap<QString, QByteArray> before = StoredBytes::snapshot(f.data.folder.root());

        QTest::mouseClick(frame.toolbar()->cmdExRec, Qt::LeftButton);
        QVERIFY(box->isVisible());
        typeLine(box->Text1, target);
        QVERIFY(frame.state().records.on());
        QCOMPARE(frame.toolbar()->dateText().trimmed(), QStringLiteral("05 March, 2026"));
        QCOMPARE(frame.toolbar()->Label1->accessibleName(), QStringLiteral("Records from: 05 March, 2026"));
        QCOMPARE(frame.toolbar()->cmdExRec->text(), QStringLiteral("Exit Records"));
        QCOMPARE(f.sheet().leftPane.grid->cellText(2, 1), QStringLiteral("500.00"));
        QVERIFY(!frame.findChild<QAction *>(QStringLiteral("mnuPassword"))->isEnabled());
        // Saved Records are read-only: a double-click opens no edit box.
        GridMouse::doubleClick(f.sheet().leftPane.grid, 2, 1);
        QVERIFY(!f.sheet().leftPane.editBox->isVisible());
        // The summary, the notebook and the calculator stay at hand.
        for (PictureButton *button : {frame.toolbar()->Picture6, frame.toolbar()->Picture7, frame.toolbar()->Picture8})
            QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
        QVERIFY(!frame.toolbar()->Picture9->isEnabled());
        QTest::mouseClick(frame.toolbar()->Picture6, Qt::LeftButton);
        QVERIFY(frame.summaryWindow());

        QTest::mouseClick(frame.toolbar()->cmdExRec, Qt::LeftButton);
        QVERIFY(!frame.state().records.on());
        QCOMPARE(frame.toolbar()->dateText(), QStringLiteral("March 05, 2026"));
        QCOMPARE(frame.toolbar()->Label1->accessibleName(), QStringLiteral("Today's date: March 05, 2026"));
        QCOMPARE(f.sheet().leftPane.grid->cellText(2, 1), QStringLiteral("450.00"));
        QCOMPARE(frame.toolbar()->cmdExRec->text(), QStringLiteral("Show Records"));
        QCOMPARE(StoredBytes::snapshot(f.data.folder.root()), before);
        QVERIFY(!frame.summaryWindow());
    }

    // Saved Records that lose their second category file after the box checked them (a
    // medium pulled out): "File not found", and the view ends whole, as Exit Records
    // ends it, with no part of it left on screen.
    void recordsWithoutCategoryFileEndTheView()
    {
        PlanningFixture f(QStringLiteral("500.00"));
        MainFrame &frame = startWithRent(f);
        QTemporaryDir outside;
        const QString target = outside.path() + QStringLiteral("/saved");
        frame.findChild<QAction *>(QStringLiteral("mnuRecordSave"))->trigger();
        f.prompter.answers = {Prompter::Answer::Yes};
        typeLine(frame.recordsBox()->Text1, target);
        typeInto(f.sheet(), 2, QStringLiteral("Rent"), QStringLiteral("450"));
        f.prompter.shown.clear();

        const StoreResult<RecordsView> checked = RecordsView::open(f.data.folder, target);
        QVERIFY(checked.ok());
        QVERIFY(QFile::remove(target + QStringLiteral("/13exp.dat")));
        frame.enterRecordsView(checked.value);
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("File not found")});
        QCOMPARE(f.prompter.shown[0].title, QStringLiteral("Quorvex")); // the application's title
        QVERIFY(!frame.state().records.on());
        QCOMPARE(frame.toolbar()->cmdExRec->text(), QStringLiteral("Show Records"));
        QCOMPARE(frame.toolbar()->dateText(), QStringLiteral("March 05, 2026"));
        QCOMPARE(f.sheet().leftPane.grid->cellText(2, 1), QStringLiteral("450.00"));
        QCOMPARE(f.panel().Label2->text(), QStringLiteral("500.00"));
        QCOMPARE(f.sheet().leftPane.grid->backColor(), QColor(224, 224, 224));
        QCOMPARE(f.sheet().rightPane.grid->backColor(), QColor(224, 224, 224));
        for (const char *item : {"mnuRecordSave", "mnuPassword"})
            QVERIFY2(frame.findChild<QAction *>(QString::fromLatin1(item))->isEnabled(), item);
        QVERIFY(menuEnabled(frame, "mnuHelp"));
        QVERIFY(frame.toolbar()->Picture9->isEnabled());
        QVERIFY(f.panel().cmdClear->isEnabled());
        // Own figures again: a double-click edits.
        GridMouse::doubleClick(f.sheet().leftPane.grid, 2, 1);
        QVERIFY(f.sheet().leftPane.editBox->isVisible());
    }

    // A click or a double-click on a budget grid puts the records-directory box away.
    void gridClickHidesTheRecordsBox_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("click") << false;
        QTest::newRow("double-click") << true;
    }
    void gridClickHidesTheRecordsBox()
    {
        QFETCH(bool, doubleClick);
        PlanningFixture f(QStringLiteral("500.00"));
        MainFrame &frame = f.start();
        frame.findChild<QAction *>(QStringLiteral("mnuRecordSave"))->trigger();
        QVERIFY(frame.recordsBox()->isVisible());
        if (doubleClick)
            GridMouse::doubleClick(f.sheet().rightPane.grid, 3, 0);
        else
            GridMouse::click(f.sheet().rightPane.grid, 3, 0);
        QVERIFY(!frame.recordsBox()->isVisible());
        QCOMPARE(f.sheet().rightPane.editBox->isVisible(), doubleClick);
    }

private:
    // The frame started with Rent 500 in row 2, the figures Records are saved from.
    static MainFrame &startWithRent(PlanningFixture &f)
    {
        MainFrame &frame = f.start();
        typeInto(f.sheet(), 2, QStringLiteral("Rent"), QStringLiteral("500"));
        return frame;
    }
    static void typeInto(BudgetSheet &sheet, int row, const QString &name, const QString &amount)
    {
        GridMouse::doubleClick(sheet.leftPane.grid, row, 0);
        sheet.leftPane.editBox->selectAll();
        QTest::keyClicks(sheet.leftPane.editBox, name);
        QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
        sheet.leftPane.editBox->selectAll();
        QTest::keyClicks(sheet.leftPane.editBox, amount);
        QTest::keyClick(sheet.leftPane.editBox, Qt::Key_Return);
    }
};

QTEST_MAIN(LockAndRecordsRoadTest)
#include "LockAndRecordsRoadTest.moc"
