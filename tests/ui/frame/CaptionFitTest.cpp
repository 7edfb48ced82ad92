// At every zoom every label, button and check box of every window shows its whole text:
// the text's advance in the widget's font fits the room the widget gives it, within
// its window.
#include "EveryWindow.h"

#include "core/help/HelpFiles.h"
#include "core/layout/ZoomFile.h"
#include "ui/expenses/ExpenseSheet.h"
#include "ui/frame/About.h"
#include "ui/frame/ViewMenu.h"
#include "ui/kit/ChildWindow.h"
#include "ui/kit/PanelButton.h"
#include "ui/records/RecordsBox.h"
#include "ui/summary/SummaryTutorialStrip.h"
#include "ui/tutorial/TutorialStrip.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyleOptionButton>

namespace {

// The window a widget belongs to: the widget inside a sub-window of the frame, or the
// top-level widget.
QWidget *windowOf(QWidget *widget)
{
    QWidget *w = widget;
    while (w->parentWidget() && !w->isWindow() && !qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// A caption as shown: "&&" is an ampersand, a lone "&" marks the access key.
QString withoutAccessKey(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("&&"), QString(QChar(1)));
    shown.remove(QLatin1Char('&'));
    shown.replace(QChar(1), QLatin1Char('&'));
    return shown;
}

// The widest line of the text.
int advance(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// How much of the widget's width its window shows: its ancestors clip it.
int shownWidth(QWidget *widget, QWidget *window)
{
    QRect shown = widget->rect();
    for (QWidget *w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        shown.translate(w->pos());
        shown &= w->parentWidget()->rect();
    }
    return qMax(0, shown.width());
}

// "Window/Widget: text needs N pixels, has M" for each caption that is cut.
QStringList cutCaptions(QWidget *top)
{
    QStringList cut;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        QWidget *window = windowOf(widget);
        if (!widget->isVisibleTo(window) || widget == window)
            continue;
        QString text;
        int room = 0; // the width the text has inside the widget
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->textFormat() == Qt::RichText || label->wordWrap()
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                continue;
            text = label->buddy() ? withoutAccessKey(label->text()) : label->text();
            room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            text = withoutAccessKey(button->text());
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(check);
            option.text = check->text();
            text = withoutAccessKey(check->text());
            room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check).width();
        } else if (auto *panel = qobject_cast<PanelButton *>(widget)) {
            text = panel->text();
            room = panel->width() - 2; // inside its bevel
        } else {
            continue;
        }
        if (text.trimmed().isEmpty())
            continue;
        room -= widget->width() - shownWidth(widget, window);
        const int needed = advance(QFontMetrics(widget->font()), text);
        if (needed > room)
            cut << QStringLiteral("%1/%2: \"%3\" needs %4 pixels, has %5")
                       .arg(window->objectName(), widget->objectName(), text)
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

// The frame the layout rules refer to (12045 x 8580 twips) at a zoom: the offscreen
// screen is smaller than that beyond 100 %.
void sizeFrame(MainFrame &frame, int percent)
{
    frame.showNormal();
    frame.resize(12045 * percent / 1500, 8580 * percent / 1500);
    frame.layoutChildren();
}

} // namespace

class CaptionFitTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCaptionShowsWhole_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("100 %") << 100;
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
    }

    void everyCaptionShowsWhole()
    {
        QFETCH(int, percent);
        PlanningFixture f(QStringLiteral("2500.00"));
        QVERIFY(!HelpFiles::ensureFiles(f.data.folder));
        QVERIFY(!ZoomFile::write(f.data.folder, percent));
        MainFrame &frame = f.start();
        QCOMPARE(frame.zoomPercent(), percent);
        sizeFrame(frame, percent);
        QStringList cut;
        const auto look = [&cut](QWidget *top) {
            QCoreApplication::processEvents(); // captions are fitted once the event that changed them is over
            for (const QString &fault : cutCaptions(top))
                if (!cut.contains(fault))
                    cut << fault;
        };
        visitEveryWindow(f, frame, look);
        if (QTest::currentTestFailed())
            return;
        // A step away with these windows open: they are redrawn, and still whole.
        (percent == 200 ? frame.viewMenu().mnuZoomOut : frame.viewMenu().mnuZoomIn)->trigger();
        QCOMPARE(frame.zoomPercent(), percent == 200 ? 175 : percent + 25);
        sizeFrame(frame, frame.zoomPercent());
        look(&frame);
        for (const QString &fault : std::as_const(cut))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 captions are cut").arg(cut.size())));
    }
};

QTEST_MAIN(CaptionFitTest)
#include "CaptionFitTest.moc"
