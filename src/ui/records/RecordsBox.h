#pragma once

#include "core/records/RecordsView.h"
#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"

#include <QWidget>

#include <functional>

struct AppState;
class Clock;
class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

// The records-directory box on the budget sheet: asks for the directory to save the
// Records to, or for saved Records to show. Enter in the entry confirms, Cancel or Esc
// closes it. Hidden until asked for; the budget sheet hosts it and keeps it.
class RecordsBox : public QWidget
{
    Q_OBJECT
public:
    // What the box needs from the other windows.
    struct FrameSide
    {
        std::function<void()> saveCategoryNames; // pending name and budget edits, while namesDirty is 1
        std::function<QString()> allowanceText;  // the allowance shown on the allowance panel

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"saveCategoryNames", bool(saveCategoryNames)},
                {"allowanceText", bool(allowanceText)},
            });
        }
    };

    RecordsBox(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide frameSide,
               QWidget *parent = nullptr);

    // File > Save Records: recordsDialogPurpose 1, the saving captions, the last folder.
    void openForSaving();
    // Show Records: recordsDialogPurpose 2, the showing captions, the last folder.
    void openForShowing();
    // Cancel and Esc.
    void cancel();

    QLabel *Label5;         // title bar
    QLabel *Label7;         // instruction
    QLineEdit *Text1;       // the directory
    QPushButton *cmdCancel;
    QWidget *Line2;         // frame: top edge
    QWidget *Line3;         // frame: right edge
    QWidget *Line4;         // frame: bottom edge
    QWidget *Line5;         // frame: left edge

signals:
    // The Records were saved into the directory; the box is hidden.
    void recordsSaved(const QString &directory);
    // Saved Records were chosen and checked; the box is hidden and the frame shows them.
    // The frame enters the Records view with them.
    void recordsChosen(const RecordsView &view);
    // Cancel or Esc closed the box: the toolbar button reads "Show Records" again.
    void cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(int purpose);
    void enterPressed();
    void saveTo(const QString &typed);
    void showFrom(const QString &typed);
    void close();

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    FrameSide m_frameSide;
};
