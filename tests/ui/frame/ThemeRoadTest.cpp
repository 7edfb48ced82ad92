/*
 * Checks that the program shows only colours from the chosen Theme, that the choice is saved, and
 * that System follows the desktop. Helpers in the unnamed namespace map a ThemeKind to a row label
 * or a ThemeChoice, build a slash-joined widget path, and scan widget trees for colours set in
 * style sheets, palettes or rich text that are not among the theme's role colours. Tests seed
 * System/theme.dat before starting a PlanningFixture, walk windows with visitEveryWindow or
 * trigger theme menu items, and compare Theme::current, palettes and grabbed images.
 * FaultyFileAccess refuses a write to check the failure message.
 */
#include "EveryWindow.h"
#include "FaultyFileAccess.h"

#include "core/help/HelpFiles.h"
#include "ui/frame/ThemeMenu.h"
#include "ui/kit/Theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

Q_DECLARE_METATYPE(ThemeKind)

namespace {

// Light breaks out to the final return, so the function returns a value on every path without a
// default case.
const char *kindName(ThemeKind kind)
{
    switch (kind) {
    case ThemeKind::Dark: return "dark";
    case ThemeKind::HighContrast: return "high contrast";
    case ThemeKind::Light: break;
    }
    return "light";
}

ThemeChoice choiceOf(ThemeKind kind)
{
    switch (kind) {
    case ThemeKind::Dark: return ThemeChoice::Dark;
    case ThemeKind::HighContrast: return ThemeChoice::HighContrast;
    case ThemeKind::Light: break;
    }
    return ThemeChoice::Light;
}

// Walks from the widget up through its parents and prepends each name, so the path reads from the
// top window down. A widget without an object name shows as its class name; for example, an
// unnamed QLabel inside a window named A gives "A/QLabel".
QString widgetName(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w; w = w->parentWidget())
        path.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return path.join(QLatin1Char('/'));
}

// Every colour a widget was given of its own, in a style sheet, in its palette or in its
// rich text, that is not one of the theme's.
QStringList foreignColours(QWidget *root, ThemeKind kind)
{
    // Theme colours are compared by rgb(), which drops alpha, so a colour that differs from a
    // theme colour only in transparency is not reported.
    QSet<QRgb> theme;
    for (int role = 0; role < ThemeColours::RoleCount; ++role)
        theme.insert(Theme::colour(kind, ColourRole(role)).rgb());
    // Matches hex values of 3 to 8 digits, rgb() and rgba() calls, and a list of colour words. It
    // is static so it is built once. Any match that QColor::fromString cannot parse is reported as
    // foreign too.
    static const QRegularExpression written(
        QStringLiteral("#[0-9a-fA-F]{3,8}\\b|rgba?\\([^)]*\\)|\\b(white|black|red|green|blue|yellow|gray|grey|cyan|magenta|"
                       "navy|purple|pink|orange|silver|lightgray|darkgray|darkblue|darkred)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    // findChildren leaves out the object itself, so the root is added to check its own style sheet
    // and palette.
    widgets.prepend(root);
    for (QWidget *widget : std::as_const(widgets)) {
        auto it = written.globalMatch(widget->styleSheet());
        while (it.hasNext()) {
            const QString colour = it.next().captured();
            QColor parsed = QColor::fromString(colour);
            if (!parsed.isValid() || !theme.contains(parsed.rgb()))
                found << QStringLiteral("%1: style sheet %2").arg(widgetName(widget), colour);
        }
        // Only a widget given a palette of its own is checked. Within it, only roles whose bit is
        // set in the resolve mask are checked, so colours it merely inherits are not reported.
        if (widget->testAttribute(Qt::WA_SetPalette)) {
            const QPalette &palette = widget->palette();
            for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                                   QPalette::Button, QPalette::ButtonText, QPalette::Highlight})
                if ((palette.resolveMask() & (quint64(1) << role)) && !theme.contains(palette.color(role).rgb()))
                    found << QStringLiteral("%1: palette %2 %3").arg(widgetName(widget)).arg(role).arg(palette.color(role).name());
        }
        // Rich-text foreground colours are reported only in the dark and high contrast themes.
        if (auto *text = qobject_cast<QTextEdit *>(widget); text && kind != ThemeKind::Light)
            for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
                for (auto run = block.begin(); !run.atEnd(); ++run)
                    if (run.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush))
                        found << QStringLiteral("%1: text coloured %2").arg(widgetName(widget),
                                                                          run.fragment().charFormat().foreground().color().name());
    }
    return found;
}

QStringList foreignColoursEverywhere(ThemeKind kind)
{
    QStringList found;
    for (QWidget *top : QApplication::topLevelWidgets())
        found << foreignColours(top, kind);
    // Windows without a palette of their own draw from the application palette, so it must equal
    // the theme's as well.
    if (QApplication::palette() != Theme::palette(kind))
        found << QStringLiteral("the application palette is not the theme's");
    return found;
}

} // namespace

// The program's colours all come from the chosen theme, it is kept and follows the desktop.
class ThemeRoadTest : public QObject
{
    Q_OBJECT

private slots:
    // The light theme is drawn on the palette every window was designed on.
    void theLightPaletteIsThePlatformStylesOwn()
    {
        // unique_ptr owns the style that create returns. Every role in the active, inactive and
        // disabled groups must match the light theme by rgba, alpha included, with NoRole skipped.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QPalette standard = fusion->standardPalette();
        const QPalette light = Theme::palette(ThemeKind::Light);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                if (role != QPalette::NoRole)
                    QVERIFY2(light.color(group, QPalette::ColorRole(role)).rgba()
                                 == standard.color(group, QPalette::ColorRole(role)).rgba(),
                             qPrintable(QStringLiteral("group %1 role %2: %3, not %4")
                                            .arg(group)
                                            .arg(role)
                                            .arg(light.color(group, QPalette::ColorRole(role)).name(QColor::HexArgb),
                                                 standard.color(group, QPalette::ColorRole(role)).name(QColor::HexArgb))));
    }

    // Every window opened in a theme, and every window open while the theme changes,
    // shows only the theme's colours.
    void everyWindowShowsOnlyTheThemesColours_data()
    {
        // kind is the theme at start and then is the one switched to while windows are open.
        // Across the rows each kind is used once as the start and once as the target.
        QTest::addColumn<ThemeKind>("kind");
        QTest::addColumn<ThemeKind>("then");
        QTest::newRow("light, then dark") << ThemeKind::Light << ThemeKind::Dark;
        QTest::newRow("dark, then high contrast") << ThemeKind::Dark << ThemeKind::HighContrast;
        QTest::newRow("high contrast, then light") << ThemeKind::HighContrast << ThemeKind::Light;
    }
    void everyWindowShowsOnlyTheThemesColours()
    {
        QFETCH(ThemeKind, kind);
        QFETCH(ThemeKind, then);
        PlanningFixture f(QStringLiteral("2500.00"));
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
        // Writes the choice's text plus CRLF before start, so the frame starts in kind.
        f.data.put(QStringLiteral("System/theme.dat"), ThemeFile::text(choiceOf(kind)).toLatin1() + "\r\n");
        MainFrame &frame = f.start();
        QCOMPARE(Theme::current(), kind);
        QStringList found;
        // The lambda scans each window that visitEveryWindow opens. Duplicates are removed because
        // a widget can be reported on more than one visit.
        visitEveryWindow(f, frame, [&found, kind](QWidget *window) { found << foreignColours(window, kind); });
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));

        // After the switch, every remaining top-level widget and the application palette are
        // scanned against the new theme.
        frame.themeMenu().item(choiceOf(then))->trigger();
        QCOMPARE(Theme::current(), then);
        found = foreignColoursEverywhere(then);
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Each control a user can reach with Tab looks different with the keyboard's focus on
    // it, in every theme.
    void theFocusShowsOnEveryControl_data()
    {
        QTest::addColumn<ThemeKind>("kind");
        for (const ThemeKind kind : ThemeColours::Kinds)
            QTest::newRow(kindName(kind)) << kind;
    }
    void theFocusShowsOnEveryControl()
    {
        QFETCH(ThemeKind, kind);
        PlanningFixture f(QStringLiteral("2500.00"));
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
        f.data.put(QStringLiteral("System/theme.dat"), ThemeFile::text(choiceOf(kind)).toLatin1() + "\r\n");
        MainFrame &frame = f.start();
        QStringList unseen;
        QSet<QWidget *> tried;
        // tried counts each control once across all windows. A control is skipped if it is hidden,
        // disabled, not reached by Tab, hands its focus to a proxy, or is narrower than 4 px.
        const auto look = [&unseen, &tried](QWidget *window) {
            QApplication::processEvents();
            for (QWidget *control : window->findChildren<QWidget *>()) {
                if (tried.contains(control) || !control->isVisible() || !control->isEnabled()
                    || !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy() || control->width() < 4)
                    continue;
                tried.insert(control);
                // Focus is cleared and events are processed before the grab, so before shows the
                // unfocused look.
                if (QWidget *had = QApplication::focusWidget())
                    had->clearFocus();
                QApplication::processEvents();
                const QImage before = control->grab().toImage();
                // Marks the change as coming from the keyboard, since the focus look is drawn
                // after a keyboard focus change.
                control->window()->setAttribute(Qt::WA_KeyboardFocusChange); // as Tab leaves it
                control->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                if (!control->hasFocus())
                    continue; // the window keeps it elsewhere (a locked or covered window)
                // Identical images mean that focus changes nothing the user can see.
                if (control->grab().toImage() == before)
                    unseen << widgetName(control);
                control->clearFocus();
            }
        };
        visitEveryWindow(f, frame, look);
        // Requiring more than 40 tried controls stops the test from passing when the walk reaches
        // few windows.
        QVERIFY2(tried.size() > 40, qPrintable(QString::number(tried.size())));
        QVERIFY2(unseen.isEmpty(), qPrintable(unseen.join(QLatin1Char('\n'))));
    }

    // System takes dark or light from the desktop's window colour, at start and when the
    // desktop changes it; a chosen theme stays whatever the desktop does.
    void systemFollowsTheDesktop()
    {
        PlanningFixture f;
        // 0x2D2D2D is expected to read as dark, and later 0xF6F5F4 as light.
        QColor desktop(0x2D, 0x2D, 0x2D);
        int asked = 0;
        // The frame is built by hand rather than through start(), so the desktop colour source is
        // set before startUp reads it.
        f.frame = std::make_unique<MainFrame>(f.data.folder, f.prompter, f.clock);
        f.frame->themeMenu().setDesktopWindowSource([&desktop, &asked] {
            ++asked;
            return desktop;
        });
        f.frame->startUp();
        QTest::qWait(100); // the palette changes of the start are the program's own
        // asked counts reads of the desktop colour: one at start, then one per ThemeChange while
        // System is chosen.
        QCOMPARE(asked, 1);
        QCOMPARE(f.frame->themeMenu().choice(), ThemeChoice::System); // no file yet
        QVERIFY(f.frame->themeMenu().item(ThemeChoice::System)->isChecked());
        QCOMPARE(Theme::current(), ThemeKind::Dark);
        QApplication::processEvents();
        QCOMPARE(f.sheet().palette().color(QPalette::Button), Theme::colour(ThemeKind::Dark, ColourRole::Face));

        desktop = QColor(0xF6, 0xF5, 0xF4);
        // The same ThemeChange event is sent to the frame each time the desktop colour changes.
        QEvent changed(QEvent::ThemeChange);
        QApplication::sendEvent(f.frame.get(), &changed);
        QTest::qWait(100);
        QCOMPARE(asked, 2);
        QCOMPARE(Theme::current(), ThemeKind::Light);
        QCOMPARE(QApplication::palette(), Theme::palette(ThemeKind::Light));

        // Once High contrast is chosen, a dark desktop colour and a ThemeChange must leave the
        // theme as it is.
        f.frame->themeMenu().item(ThemeChoice::HighContrast)->trigger();
        desktop = QColor(0x20, 0x20, 0x20);
        QApplication::sendEvent(f.frame.get(), &changed);
        QCOMPARE(Theme::current(), ThemeKind::HighContrast);
        f.frame->endProgram();
    }

    void theChoiceIsKeptAndARefusedWriteIsSaid()
    {
        PlanningFixture f;
        MainFrame &frame = f.start();
        frame.themeMenu().item(ThemeChoice::Dark)->trigger();
        // Choosing Dark writes "dark" plus CRLF at once, with no message.
        QCOMPARE(f.data.bytes(QStringLiteral("System/theme.dat")), QByteArray("dark\r\n"));
        QVERIFY(frame.themeMenu().item(ThemeChoice::Dark)->isChecked());
        QVERIFY(f.prompter.texts().isEmpty());
        {
            // Kept in its own block, so the refusal is gone before the file is read back.
            FaultyFileAccess disk;
            disk.refuse(QStringLiteral("theme.dat"), FaultyFileAccess::Refusal::Write);
            frame.themeMenu().item(ThemeChoice::HighContrast)->trigger();
        }
        // The refused write still changes the theme for this run, shows one message, and leaves
        // the file holding the earlier dark choice.
        QCOMPARE(Theme::current(), ThemeKind::HighContrast); // for this run all the same
        QCOMPARE(f.prompter.texts().size(), 1);
        QVERIFY2(f.prompter.texts().first().startsWith(QStringLiteral("The theme could not be kept for the next start.")),
                 qPrintable(f.prompter.texts().first()));
        QCOMPARE(f.data.bytes(QStringLiteral("System/theme.dat")), QByteArray("dark\r\n"));
        frame.endProgram();

        // A second start with the file seeded as dark must begin in Dark with its menu item
        // checked.
        PlanningFixture again;
        again.data.put(QStringLiteral("System/theme.dat"), "dark\r\n");
        again.start();
        QCOMPARE(Theme::current(), ThemeKind::Dark);
        QVERIFY(again.frame->themeMenu().item(ThemeChoice::Dark)->isChecked());
        again.frame->endProgram();
    }
};

QTEST_MAIN(ThemeRoadTest)
#include "ThemeRoadTest.moc"
