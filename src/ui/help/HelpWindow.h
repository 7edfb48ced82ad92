#pragma once

#include "core/help/ContextHelp.h"
#include "core/printing/PrintPage.h"
#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"

#include <QWidget>

#include <functional>

struct AppState;
class PanelButton;
class PanelRow;
class Prompter;
class QPushButton;
class QTextEdit;

// The help window: a narrow view RTB2 with the short help of a topic and a wide view
// RTB1 with its detailed help, read from the records of Help/hlp2.rtf and Help/hlp.rtf.
// Every topic change starts from the window's design state (the frame closes the old
// window and makes a new one; Back does the same within the window). The views take no
// typing; Alt+K goes back, Alt+O pops up the Help Topics menu, Alt+P prints the topic,
// Esc closes the window.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // What the window asks of the frame.
    struct FrameSide
    {
        std::function<double()> frameWidth;         // the main window's outer width, twips
        std::function<void()> created;              // disable the Tutorial menu item
        std::function<void()> closeTutorial;        // close the tutorial window when it is open
        std::function<void()> focusToolbar;         // the keyboard goes back to the toolbar
        std::function<void()> overviewShown;        // disable Picture6-8, the budget sheet and allowance panel
        std::function<void(const QPoint &globalPos)> popUpTopics; // pop up the Help Topics submenu there
        // The window closes (also when Back starts it anew): enable Picture6-9, the
        // Tutorial item, the File and Planning menus, the budget sheet and allowance
        // panel, turn off Grid1's highlight and close the tutorial window.
        std::function<void()> closing;

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"frameWidth", bool(frameWidth)},
                {"created", bool(created)},
                {"closeTutorial", bool(closeTutorial)},
                {"focusToolbar", bool(focusToolbar)},
                {"overviewShown", bool(overviewShown)},
                {"popUpTopics", bool(popUpTopics)},
                {"closing", bool(closing)},
            });
        }
    };

    HelpWindow(AppState &state, const DataFolder &folder, Prompter &prompter, FrameSide side, QWidget *parent = nullptr);

    // Short help of a topic (Budgets, Expenses, Income, New Budget, Planning, Summary,
    // Records and context help). A topic without a short help (Overview, Categories,
    // Notes, Printing) opens in the detail view, so every Help Topics item can call this.
    void showShort(int topic);
    // Detail help of a topic straight away (Overview, Categories, Notes, Printing).
    void showDetail(int topic);
    // What F1 and the toolbar's help button chose; brings the window to the front.
    void showContext(const ContextHelp::Choice &choice);

    void moreHelp();    // "<< More Help"
    void back();        // "<< Back", Alt+K
    void topicPanel();  // "Topic"
    void printTopic();  // "Print", Alt+P

    // For the Edit menu's Copy: the selected text of RTB1, else of RTB2; a null string
    // when neither has a selection (then nothing is copied).
    QString selectedText() const;

    // Left edge of the help window: against the right edge of the main window, or at 0
    // while the income sheet was opened from the allowance panel. Twips.
    static double placedLeft(double frameWidth, double helpWidth, int incomeFromAllowance);
    // Applies placedLeft to the window's current width; the frame calls it on resize.
    void applyPlacement();

    PanelButton *cmdIndex;  // "Topic"
    PanelButton *cmdBack;   // "<< Back"
    PanelButton *cmdPrint;  // "Print"
    PanelButton *cmdClose;  // "Cancel"
    QPushButton *cmdDetail; // "<< More Help"
    QTextEdit *RTB1;        // detail help, wide
    QTextEdit *RTB2;        // short help, narrow

signals:
    // The topic printout was made, with its pages.
    void printed(const PrintPages &pages);
    // The window has closed.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void create();
    void resetToDesign();
    void setWindowSize(double widthTwips, double heightTwips);
    void setTop(double topTwips);
    void setLeft(double leftTwips);
    void setCaption(const QString &caption);
    void loadShortRecord(int record);
    void loadDetailRecord(int record);
    void showRecord(QTextEdit *view, const QString &fileName, int record, bool read, const QByteArray &bytes);
    bool previewKey(QKeyEvent *event);
    double widthTwips() const;

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    FrameSide m_side;
    PanelRow *m_panels = nullptr; // cmdIndex, cmdBack, cmdPrint, cmdClose
    bool m_closing = false;
};
