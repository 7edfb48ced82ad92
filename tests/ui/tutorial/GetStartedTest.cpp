/*
 * Qt Test cases for GetStartedDialog, the welcome dialog with help text, a check box, Tutorial and
 * Cancel buttons and a hidden save button. Each slot builds a Fixture, which sizes an MDI area and
 * writes help files and a blank settings file into a temporary folder. The Fixture then adds the
 * dialog as a tool child window and opens it. The slots click or key the controls and compare the
 * files byte for byte. The dialog is gone after closing, so window is a QPointer, and settle runs
 * deferred deletions before a slot checks it.
 */
#include "AccessibleTree.h"
#include "FakePrompter.h"
#include "TempDataFolder.h"

#include "core/help/HelpFiles.h"
#include "ui/kit/PanelButton.h"
#include "ui/kit/AppState.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/Twips.h"
#include "ui/tutorial/GetStartedDialog.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

namespace {

const QString kSettings = QStringLiteral("Entries/18exp.dat");
const QString kHelp = QStringLiteral("Help/hlp.rtf");
// Record 34 when the dialog is switched off: "1" padded to 25 bytes.
const QByteArray kRecord34Off = "1                        ";

struct Fixture
{
    explicit Fixture(bool helpFiles = true)
    {
        area.resize(Twips::toPx(16000), Twips::toPx(11000));
        area.show();
        if (helpFiles)
            HelpFiles::ensureFiles(data.folder);
        // Thirty-five blank 25-byte records, so record 34 exists and any change to it stands out
        // against spaces.
        data.put(kSettings, QByteArray(35 * 25, ' '));
        GetStartedDialog::FrameSide side;
        side.frameSize = [] { return QSizeF(15000, 10000); };
        window = new GetStartedDialog(state, data.folder, prompter, side);
        ChildWindow::add(&area, window, ChildWindow::Border::Tool);
        // Stores -1 if the signal arrives while the dialog is still shown, 1 if it arrives after
        // it closed.
        QObject::connect(window, &GetStartedDialog::tutorialWanted, [this] { tutorialWanted = ChildWindow::isShown(window) ? -1 : 1; });
        window->open();
    }
    // Record 34 starts at 33 * 25 = 825.
    QByteArray record34() const { return data.bytes(kSettings).mid(33 * 25, 25); }
    // Runs deferred deletions so a dialog that closed itself is destroyed and window becomes null.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TempDataFolder data;
    AppState state;
    FakePrompter prompter;
    QMdiArea area;
    QPointer<GetStartedDialog> window;
    int tutorialWanted = 0; // 1: wanted after the dialog closed; -1: while it was still shown
};

} // namespace

class GetStartedTest : public QObject
{
    Q_OBJECT

private slots:
    // The text of record 13, the caption and the place: centred across, 2000 twips above
    // the middle.
    void opens()
    {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Let's Get Started"));
        QCOMPARE(f.window->RTB1->toPlainText().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Welcome to Quorvale"));
        QVERIFY(!f.window->cmdSave->isVisible());
        QCOMPARE(f.window->SSCheck1->text(), QStringLiteral("Don't show me in the future"));
        QCOMPARE(f.window->cmdTut->text(), QStringLiteral("Tutorial"));
        QCOMPARE(f.window->cmdClose->text(), QStringLiteral("Cancel"));
        QWidget *frame = ChildWindow::frameOf(f.window);
        QVERIFY(frame->isVisible());
        // The frame's width is read back in twips and centred in 15000. Its height is centred in
        // 10000 and then raised 2000.
        QCOMPARE(frame->x(), Twips::toPx((15000 - Twips::fromPx(frame->width())) / 2));
        QCOMPARE(frame->y(), Twips::toPx((10000 - Twips::fromPx(frame->height())) / 2 - 2000));
        QVERIFY(f.prompter.shown.isEmpty());
        QCOMPARE(AccessibleTree::unnamedControls(f.window), QStringList());
        QVERIFY(AccessibleTree::names(f.window).contains(QStringLiteral("Start the tutorial")));
    }

    void placement_data()
    {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QPointF>("at");
        // For a 5505 by 2820 dialog in the design frame, x = (11910 - 5505) / 2 = 3202.5 and y =
        // (8115 - 2820) / 2 - 2000 = 647.5.
        QTest::newRow("design frame") << QSizeF(11910, 8115) << QPointF(3202.5, 647.5);
        QTest::newRow("large frame") << QSizeF(28800, 16200) << QPointF(11647.5, 4690);
        // Here y would be (5000 - 2820) / 2 - 2000 = -910, which is held at 0.
        QTest::newRow("low frame stays below the top") << QSizeF(9000, 5000) << QPointF(1747.5, 0);
    }
    void placement()
    {
        QFETCH(QSizeF, frame);
        QTEST(GetStartedDialog::placed(frame, QSizeF(5505, 2820)), "at");
    }

    // Checking and clearing the box both write "1" into record 34 and nothing else.
    void checkBoxSwitchesOffBothWays()
    {
        Fixture f;
        const QByteArray before = f.data.bytes(kSettings);
        // The first click checks the box and writes "1", which also sets getStartedOff. The second
        // click clears the box yet writes the same "1".
        QTest::mouseClick(f.window->SSCheck1, Qt::LeftButton);
        QVERIFY(f.window->SSCheck1->isChecked());
        QCOMPARE(f.record34(), kRecord34Off);
        QCOMPARE(f.state.getStartedOff, QStringLiteral("1"));
        QTest::mouseClick(f.window->SSCheck1, Qt::LeftButton);
        QVERIFY(!f.window->SSCheck1->isChecked());
        QCOMPARE(f.record34(), kRecord34Off);
        // The whole file must equal the starting one with only record 34 replaced.
        QByteArray expected = before;
        expected.replace(33 * 25, 25, kRecord34Off);
        QCOMPARE(f.data.bytes(kSettings), expected);
    }

    // A settings file that cannot be written is told, not passed over.
    void checkBoxFailureIsTold()
    {
        Fixture f;
        QFile::remove(f.data.folder.entries(QStringLiteral("18exp.dat")));
        QDir(f.data.folder.root()).rmdir(QStringLiteral("Entries"));
        // Entries becomes a plain file, so the settings file cannot be written again.
        f.data.put(QStringLiteral("Entries"), "a file where the folder should be");
        QTest::mouseClick(f.window->SSCheck1, Qt::LeftButton);
        QCOMPARE(f.prompter.shown.size(), 1);
        QVERIFY(f.prompter.lastText().startsWith(QStringLiteral("The choice could not be kept for the next start.\n")));
    }

    // Tutorial closes the dialog first, then asks for the tutorial; Cancel and Esc only
    // close it. None of them writes a file.
    void buttons_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("tutorial");
        QTest::newRow("tutorial") << "tutorial" << 1;
        QTest::newRow("tutorial by Enter") << "tutorialKey" << 1;
        QTest::newRow("cancel") << "cancel" << 0;
        QTest::newRow("esc") << "esc" << 0;
    }
    void buttons()
    {
        QFETCH(QString, press);
        Fixture f;
        const QByteArray settings = f.data.bytes(kSettings);
        const QByteArray help = f.data.bytes(kHelp);
        if (press == QLatin1String("tutorial"))
            QTest::mouseClick(f.window->cmdTut, Qt::LeftButton);
        else if (press == QLatin1String("tutorialKey"))
            QTest::keyClick(f.window->cmdTut, Qt::Key_Return);
        else if (press == QLatin1String("cancel"))
            QTest::mouseClick(f.window->cmdClose, Qt::LeftButton);
        else
            QTest::keyClick(f.window->cmdClose, Qt::Key_Escape);
        f.settle();
        QVERIFY(!f.window);
        // 1 for both Tutorial rows, so the request came after the dialog stopped showing; 0 where
        // nothing asked.
        QTEST(f.tutorialWanted, "tutorial");
        QCOMPARE(f.data.bytes(kSettings), settings);
        QCOMPARE(f.data.bytes(kHelp), help);
    }

    // The hidden "S" puts the text back as record 13, filled to 3000 bytes; without a
    // help file the view is empty and "S" writes nothing.
    void hiddenSave()
    {
        Fixture f;
        QByteArray help = f.data.bytes(kHelp);
        // Record 13 is the 3000 bytes from 12 * 3000 = 36000.
        const QByteArray record = help.mid(12 * 3000, 3000);
        // Record 13 cut short on the disk after the dialog read it.
        f.data.put(kHelp, help.left(12 * 3000) + record.trimmed());
        // Expected result: record 13 restored from the trimmed text, padded with spaces back to
        // 3000 bytes.
        help.replace(12 * 3000, 3000, record.trimmed().leftJustified(3000, ' '));
        f.window->cmdSave->click();
        QCOMPARE(f.data.bytes(kHelp), help);

        Fixture none(false);
        QVERIFY(none.window->RTB1->toPlainText().isEmpty());
        none.window->cmdSave->click();
        QVERIFY(!none.data.exists(kHelp));
        QVERIFY(none.prompter.shown.isEmpty());
    }

    void hoverBevel()
    {
        Fixture f;
        QTest::mouseMove(f.window->cmdTut);
        QCOMPARE(f.window->cmdTut->bevel(), PanelButton::Inset);
        QTest::mouseMove(f.window, QPoint(2, 2));
        QCOMPARE(f.window->cmdTut->bevel(), PanelButton::Raised);
    }
};

QTEST_MAIN(GetStartedTest)
#include "GetStartedTest.moc"
