#include "FakePrompter.h"
#include "FixedClock.h"
#include "TempDataFolder.h"

#include "core/store/FirstRun.h"
#include "core/store/SettingsFile.h"
#include "ui/frame/FrameStyle.h"
#include "ui/frame/MainFrame.h"
#include "ui/kit/ChildWindow.h"
#include "ui/summary/SummaryWindow.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyleFactory>
#include <QTest>

#include <memory>

// The program's style draws the icons that a start and every window in the frame ask
// for, so that neither reads an image file: reading the first loads every image plug-in
// on the system.
class FrameStyleTest : public QObject
{
    Q_OBJECT

private:
    // The image plug-ins this process has loaded, as its memory map names them.
    static QStringList loadedImagePlugins()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            return {QStringLiteral("(the memory map could not be read)")};
        QStringList plugins;
        for (const QByteArray &line : maps.readAll().split('\n'))
            if (line.contains("/imageformats/"))
                plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
        plugins.removeDuplicates();
        return plugins;
    }

private slots:
    void initTestCase() { FrameStyle::install(); }

    void aStartAndAWindowInTheFrameLoadNoImagePlugin()
    {
        QVERIFY(loadedImagePlugins().isEmpty()); // nothing before the frame either
        TempDataFolder data;
        QVERIFY(!FirstRun::ensureFiles(data.folder));
        // A user's usual start: "Let's Get Started" is off (its group box is drawn from an
        // image of the platform style's own).
        QVERIFY(!SettingsFile::inEntries(data.folder).writeSetting(SettingRecord::skipGetStarted, QStringLiteral("1")));
        FakePrompter prompter;
        FixedClock clock;
        MainFrame frame(data.folder, prompter, clock);
        frame.startUp();
        QApplication::processEvents();
        SummaryWindow *summary = frame.openSummary(); // a titled window, with its own menu
        QApplication::processEvents();
        auto *window = qobject_cast<QMdiSubWindow *>(ChildWindow::frameOf(summary));
        QVERIFY(window);
        QVERIFY(window->systemMenu());
        int withIcons = 0; // Restore, Minimize, Maximize and Close carry theirs
        for (QAction *item : window->systemMenu()->actions())
            withIcons += item->icon().isNull() ? 0 : 1;
        QCOMPARE(withIcons, 4);
        QCOMPARE(loadedImagePlugins(), QStringList());
        frame.endProgram();
    }

    void theDrawnIconsComeInTwoSizesAndTheRestFromThePlatform()
    {
        QStyle *style = QApplication::style();
        QVERIFY(qobject_cast<FrameStyle *>(style));
        for (const QStyle::StandardPixmap drawn :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarNormalButton,
              QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton}) {
            const QIcon icon = style->standardIcon(drawn);
            QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
            QVERIFY(!icon.pixmap(16).toImage().isNull());
        }
        // Anything else is the platform style's own: the message boxes' icons.
        QVERIFY(!style->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }

    // Last: the platform style's own drawing below reads its image as it always does.
    void aGroupBoxLooksAsThePlatformStyleDrawsIt()
    {
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const QString &title : {QStringLiteral("Monthly Allowance"), QString()}) {
            QGroupBox ours(title);
            QGroupBox platforms(title);
            platforms.setStyle(fusion.get());
            for (QGroupBox *box : {&ours, &platforms})
                box->resize(180, 90);
            const QImage drawn = ours.grab().toImage();
            QCOMPARE(drawn, platforms.grab().toImage());
            QVERIFY(drawn.pixel(0, 60) != drawn.pixel(90, 60)); // a frame was drawn at all
        }
    }
};

QTEST_MAIN(FrameStyleTest)
#include "FrameStyleTest.moc"
