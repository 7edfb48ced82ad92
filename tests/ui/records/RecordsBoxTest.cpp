/*
 * Tests RecordsBox, the box that asks for a folder to save Records to or open them from. The Box
 * fixture places it on a plain parent widget standing in for the sheet. It supplies a data folder
 * prepared by FirstRun, a FakePrompter that answers from a queue, a clock fixed at 5 March 2026,
 * and FrameSide callbacks. Each test opens the box with openForSaving or openForShowing, types
 * into Text1 and presses Enter. It then checks the prompts shown, state.recordsDialogPurpose (1
 * saving, 2 showing, 0 closed), the emitted signals and the files on disk.
 */
#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include "core/records/RecordsArchive.h"
#include "core/store/FirstRun.h"
#include "ui/records/RecordsBox.h"
#include "ui/kit/AppState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Registers RecordsView so the argument of recordsChosen captured by QSignalSpy can be read back
// with value<RecordsView>().
Q_DECLARE_METATYPE(RecordsView)

namespace {

// The box on a stand-in for the budget sheet, with a data folder in its first state.
struct Box
{
    Box()
    {
        // A true result from ensureFiles means the first-run files could not be made; every test
        // depends on them, so the run aborts.
        if (FirstRun::ensureFiles(data.folder))
            qFatal("first-run files");
        // Known content lets saveIntoANewDirectory check that this file is copied byte for byte.
        data.put(QStringLiteral("Entries/12exp.dat"), "saved categories\r\n");
        sheet.resize(900, 700);
        RecordsBox::FrameSide side;
        // Counts each call and clears namesDirty as the frame would after saving, so a test can
        // set namesDirty and expect exactly one save.
        side.saveCategoryNames = [this] {
            ++namesSaved;
            state.namesDirty = 0;
        };
        // This fixed allowance reappears in the saved settings file at record 34.
        side.allowanceText = [] { return QStringLiteral("2500.00"); };
        box = new RecordsBox(state, data.folder, prompter, clock, side, &sheet);
        sheet.show();
        // The sheet must be the active window for Text1 to get keyboard focus; the outcome is kept
        // in active and checked by a test instead of failing here.
        QApplication::setActiveWindow(&sheet);
        active = QTest::qWaitForWindowActive(&sheet);
    }

    void enter(const QString &text)
    {
        // Setting the text directly bypasses the per-key filter, so refusals seen after Enter come
        // from the box's checks, not from filtered typing.
        box->Text1->setText(text);
        QTest::keyClick(box->Text1, Qt::Key_Return);
    }

    TempDataFolder data;
    AppState state;
    FakePrompter prompter;
    FixedClock clock{QDate(2026, 3, 5)};
    QWidget sheet;
    RecordsBox *box = nullptr;
    int namesSaved = 0;
    bool active = false;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A marker instead of an empty array makes a failed comparison show that the file is absent
    // rather than empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class RecordsBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void saveIntoANewDirectory();
    void refusedEntriesKeepTheBoxOpen();
    void showSavedRecords();
    void cancelAndEscape();
    void instructionsFitTheirLabel();
};

void RecordsBoxTest::saveIntoANewDirectory()
{
    Box b;
    QTemporaryDir media;
    const QString target = media.path() + QStringLiteral("/QV-Records");
    // 20exp.dat holds the remembered folder. The box preloads it with a trailing slash, and after
    // saving it is rewritten without the slash.
    b.data.put(QStringLiteral("System/20exp.dat"), target.toUtf8() + "/\r\n");
    QSignalSpy saved(b.box, &RecordsBox::recordsSaved);

    b.box->openForSaving();
    QVERIFY(b.box->isVisible());
    QCOMPARE(b.state.recordsDialogPurpose, 1);
    QCOMPARE(b.box->Label5->text(), QStringLiteral("         Save QV - Records"));
    QCOMPARE(b.box->Label7->text(), QStringLiteral("Type drive(and directory, if you choose your hard drive). "
                                                   "Do not use a filename. Press Enter."));
    QCOMPARE(b.box->Text1->text(), target + QStringLiteral("/"));
    QVERIFY(b.active);
    QVERIFY(b.box->Text1->hasFocus());

    // Any key saves pending category edits first.
    b.state.namesDirty = 1;
    // End leaves the text unchanged, showing that any key, not only an editing one, saves pending
    // category names.
    QTest::keyClick(b.box->Text1, Qt::Key_End);
    QCOMPARE(b.namesSaved, 1);

    // One queued Yes answers the create-directory question; exactly one prompt is expected.
    b.prompter.answers = {Prompter::Answer::Yes};
    QTest::keyClick(b.box->Text1, Qt::Key_Return);
    QCOMPARE(b.prompter.shown.size(), 1);
    const FakePrompter::Shown question = b.prompter.shown.first();
    QCOMPARE(question.text, QStringLiteral("Directory does not exist! Do you want to create it?\n\r"));
    QCOMPARE(question.title, QStringLiteral("Save Budget"));
    QCOMPARE(question.buttons, Prompter::Buttons::YesNo);
    QCOMPARE(question.icon, Prompter::Icon::None);

    QCOMPARE(saved.count(), 1);
    QVERIFY(!b.box->isVisible());
    QCOMPARE(b.state.recordsDialogPurpose, 0);
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden).size(), 20);
    QCOMPARE(readAll(target + QStringLiteral("/12exp.dat")), QByteArray("saved categories\r\n"));
    const QByteArray settings = readAll(target + QStringLiteral("/18exp.dat"));
    // The settings file is read as fixed 25-byte records, each padded with spaces: record 23
    // (offset 575) holds the date text, 24 the year, 34 the allowance.
    QCOMPARE(settings.mid(23 * 25, 25), QByteArray("   05 March, 2026        "));
    QCOMPARE(settings.mid(24 * 25, 25), QByteArray("2026                     "));
    QCOMPARE(settings.mid(34 * 25, 25), QByteArray("2500.00                  "));
    QCOMPARE(b.data.bytes(QStringLiteral("System/20exp.dat")), target.toUtf8() + "\r\n");
}

void RecordsBoxTest::refusedEntriesKeepTheBoxOpen()
{
    Box b;
    QTemporaryDir media;
    b.box->openForSaving();

    // No to the create question: nothing is made.
    b.prompter.answers = {Prompter::Answer::No};
    b.enter(media.path() + QStringLiteral("/new"));
    QVERIFY(!QFileInfo::exists(media.path() + QStringLiteral("/new")));

    // "Entries/../" resolves to the data folder itself, which is refused even though it exists.
    b.enter(b.data.folder.root() + QStringLiteral("/Entries/../"));
    QCOMPARE(b.prompter.lastText(), QStringLiteral("The Quorvale directory is not allowed!"));
    QCOMPARE(b.prompter.shown.last().title, QStringLiteral("Quorvex"));

    QVERIFY(b.box->isVisible());
    QCOMPARE(b.state.recordsDialogPurpose, 1);
    // Neither refused entry may leave anything behind in the media folder.
    QVERIFY(QDir(media.path()).isEmpty());

    // A character the remembered folder cannot hold is refused as typed.
    b.box->Text1->clear();
    QTest::keyClicks(b.box->Text1, QStringLiteral("/a"));
    // No Qt key code names this letter, so a raw key event carrying its text stands in for typing
    // it; "/ab" shows that only it was dropped and typing went on.
    QKeyEvent cyrillic(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0416"));
    QApplication::sendEvent(b.box->Text1, &cyrillic);
    QTest::keyClicks(b.box->Text1, QStringLiteral("b"));
    QCOMPARE(b.box->Text1->text(), QStringLiteral("/ab"));
}

void RecordsBoxTest::showSavedRecords()
{
    Box b;
    QTemporaryDir saved, empty;
    // The same folder is passed as target and as remembered folder, so openForShowing offers it
    // next; a false failure means the save worked.
    QVERIFY(!RecordsArchive::saveRecords(b.data.folder, saved.path(), saved.path(), QStringLiteral("0.00"),
                                         QDate(2025, 11, 30))
                 .failure);
    QSignalSpy chosen(b.box, &RecordsBox::recordsChosen);

    b.box->openForShowing();
    QCOMPARE(b.state.recordsDialogPurpose, 2);
    QCOMPARE(b.box->Label5->text(), QStringLiteral("        Open QV - Records"));
    QCOMPARE(b.box->Label7->text(),
             QStringLiteral("Type drive (and directory, if your Records are on your hard drive). Press Enter."));
    QCOMPARE(b.box->Text1->text(), saved.path()); // the folder saved to last

    // An existing folder without Records and a missing folder get different messages, and the box
    // stays open for both.
    b.enter(empty.path());
    QVERIFY(b.prompter.lastText().startsWith(QStringLiteral("No saved Records were found in ")));
    b.enter(empty.path() + QStringLiteral("/gone"));
    QCOMPARE(b.prompter.lastText(), QStringLiteral("Directory does not exist!"));
    QVERIFY(b.box->isVisible());
    QVERIFY(!b.state.records.on());
    QCOMPARE(chosen.count(), 0);

    b.enter(saved.path() + QStringLiteral("/"));
    QCOMPARE(chosen.count(), 1);
    const RecordsView view = chosen.first().first().value<RecordsView>();
    QCOMPARE(view.dateText, QStringLiteral("   30 November, 2025"));
    // The chosen directory is compared in canonical form, so the trailing slash typed above, and
    // any symbolic link in the temporary path, are resolved away.
    QCOMPARE(view.directory, QFileInfo(saved.path()).canonicalFilePath());
    QCOMPARE(b.state.recordsDialogPurpose, 0);
    QVERIFY(!b.box->isVisible());
}

void RecordsBoxTest::cancelAndEscape()
{
    Box b;
    QSignalSpy cancelled(b.box, &RecordsBox::cancelled);
    b.box->openForShowing();
    // Escape and Cancel both close the box, reset the purpose and emit cancelled without showing
    // any prompt.
    QTest::keyClick(b.box->Text1, Qt::Key_Escape);
    QVERIFY(!b.box->isVisible());
    QCOMPARE(b.state.recordsDialogPurpose, 0);
    QCOMPARE(cancelled.count(), 1);

    b.box->openForSaving();
    QTest::mouseClick(b.box->cmdCancel, Qt::LeftButton);
    QVERIFY(!b.box->isVisible());
    QCOMPARE(b.state.recordsDialogPurpose, 0);
    QCOMPARE(cancelled.count(), 2);
    QVERIFY(b.prompter.shown.isEmpty());
}

// Both instructions are read whole: no line is cut at the label's bottom or right edge.
void RecordsBoxTest::instructionsFitTheirLabel()
{
    Box b;
    for (const bool saving : {true, false}) {
        saving ? b.box->openForSaving() : b.box->openForShowing();
        QLabel *label = b.box->Label7;
        // The tall rectangle limits wrapping only by the label's width, so the result is the full
        // height the wrapped text needs.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                               Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= label->height(), qPrintable(label->text()));
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
    }
}

QTEST_MAIN(RecordsBoxTest)
#include "RecordsBoxTest.moc"
