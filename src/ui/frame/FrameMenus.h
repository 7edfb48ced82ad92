#pragma once

#include "ui/frame/ViewMenu.h"

#include <QList>

#include <utility>

class QAction;
class QMainWindow;
class QMenu;

// The frame's menu bar, built once with the frame: every menu and item as a typed member
// under its own name (which is also its object name, for tests and desktop automation).
// The frame wires the items; this class only builds them and turns groups of them on
// and off.
class FrameMenus
{
public:
    // Builds the menu tree on the frame's menu bar; the fast keys F1 to F5 are added to
    // the frame itself, so they work wherever it has the keyboard.
    explicit FrameMenus(QMainWindow *frame);

    struct FileMenu
    {
        QMenu *mnuFile;
        QAction *mnuRecordSave; // "&Save Records"
        QAction *mnuPassword;   // "Pass&word"
        QAction *mnuPrinting;   // "&Print"
        QAction *mnuImport;     // "&Import Statement..."
        QAction *mnuUninstall;  // "&Uninstall"
        QAction *mnuExit;       // "E&xit"
    };
    struct EditMenu
    {
        QMenu *mnuEdit;
        QAction *mnuUndo; // Ctrl+Z
        QAction *mnuRedo; // Ctrl+Shift+Z, Ctrl+Y
        QAction *mnuCopy;
    };
    struct PlanningMenu
    {
        QMenu *mnuOption;
        // Annuity, Loan, Monthly Interest, Mortgage, Savings, Withdrawal: calculator kinds 1 to 6.
        QList<QAction *> calculators;
        QAction *mnuRepeating; // "&Repeating Items...", after the calculators

    };
    struct HelpMenu
    {
        QMenu *mnuHelp;
        QMenu *mnuTopics;     // "Help &Topics"
        QAction *mnuOverview;
        QAction *mnuInitiate; // "New B&udget"
        // Every Help Topics item (Overview included) with the helpTopic it opens.
        QList<std::pair<QAction *, int>> topics;
        QMenu *mnuFastkeys;
        QAction *mnuFasthlp;     // F1
        QAction *mnuFastIncome;  // F2
        QAction *mnuFastSummary; // F3
        QAction *mnuFastNotes;   // F4
        QAction *mnuFastCalc;    // F5
        QAction *mnuPrintHelp;   // "&Print": the help manual
        QAction *mnuTut;         // "T&utorial"
        QAction *mnuAbout;
    };

    FileMenu file;
    EditMenu edit;
    PlanningMenu planning;
    ViewMenu view;
    HelpMenu help;

    QList<QAction *> fastKeys() const; // F1 to F5

    // A whole menu on or off in the menu bar (or as a submenu).
    static void setEnabled(QMenu *menu, bool on);
    // The File, Edit, Planning and Help menus.
    void setAllMenusEnabled(bool on);
    // false: the items the tutorial turns off while it runs (the File and Planning menus,
    // Help Topics with Overview and New Budget, Help > Print, Tutorial and About, F1 and
    // F4). true: those on again, and the Edit menu and F3 as well.
    void setTutorialItemsEnabled(bool on);
    // While an expense month is open the File menu offers only Exit: its other items
    // would leave the month behind, while Exit stores it (or says why it cannot) and
    // ends. The File items other than Exit that are on now are turned off and
    // remembered, and turned on again (those only) by the next call with true. The File
    // menu itself stays on.
    void setFileItemsBesideExitEnabled(bool on);
    // Whether the item is one of those turned off while an expense month is open.
    bool heldOff(QAction *item) const;

private:
    QList<QAction *> m_fileItemsOff;
};
