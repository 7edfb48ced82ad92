#pragma once

#include "core/store/DataFolder.h"
#include "ui/kit/FrameSideCheck.h"

#include <QByteArray>
#include <QSizeF>
#include <QWidget>

#include <functional>

struct AppState;
class PanelButton;
class Prompter;
class QCheckBox;
class QPushButton;
class QTextEdit;

// The welcome dialog "Let's Get Started": the text of Help/hlp.rtf record 13, a box that
// keeps the dialog from showing at later starts, and the way into the tutorial.
class GetStartedDialog : public QWidget
{
    Q_OBJECT
public:
    struct FrameSide
    {
        std::function<QSizeF()> frameSize; // the main window's outer size, twips

        // The slots left unset; the window refuses to be built while there are any.
        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"frameSize", bool(frameSize)},
            });
        }
    };

    static constexpr double WidthTwips = 5505;
    static constexpr double HeightTwips = 2820;

    GetStartedDialog(AppState &state, const DataFolder &folder, Prompter &prompter, FrameSide side, QWidget *parent = nullptr);

    // Placed in the middle of the main window, 2000 twips above its centre, and shown.
    void open();
    // Where the dialog stands for a main window size (never above the top).
    static QPointF placed(const QSizeF &frameSize, const QSizeF &dialogSize);

    void checkClicked(); // SSCheck1
    void saveText();     // the hidden "S": the view's text back as record 13

    QTextEdit *RTB1;       // the welcome text
    QCheckBox *SSCheck1;   // "Don't show me in the future"
    QPushButton *cmdSave;  // "S", hidden
    PanelButton *cmdTut;   // "Tutorial"
    QPushButton *cmdClose; // "Cancel"

signals:
    // "Tutorial": the dialog has closed; the tutorial is to start.
    void tutorialWanted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void close();

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    FrameSide m_side;
    QByteArray m_rtf;      // the text as read, the view's RTF
    bool m_read = false;   // record 13 was there
};
