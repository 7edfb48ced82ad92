#pragma once

#include <QWidget>

class PictureButton;
class QLabel;
class QPushButton;
class QTimer;

// The strip along the top of the frame: the date label, the four picture buttons with
// their hover tips, and the Show Records button.
class Toolbar : public QWidget
{
    Q_OBJECT
public:
    explicit Toolbar(QWidget *parent = nullptr);

    // The date label shows today's date, or in the Records view the Records' date; a
    // screen reader reads which of the two it is, with the date.
    void showTodaysDate(const QString &text);
    void showRecordsDate(const QString &text);
    QString dateText() const;

    // Places the controls for a frame of the given outer width (twips).
    void layoutForFrameWidth(double frameWidth);

    // Shows the tip of a button as the mouse passes over it, after the short pause.
    void showTipFor(PictureButton *button);
    void hideTip();

    PictureButton *Picture6; // Summary
    PictureButton *Picture7; // Notebook
    PictureButton *Picture8; // Calculator
    PictureButton *Picture9; // Help
    QLabel *Label1;          // today's date
    QWidget *Picture3;       // tip box
    QLabel *Label2;          // tip text
    QPushButton *cmdExRec;   // Show Records
    QTimer *Timer1;          // hides the tip

signals:
    void backgroundClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override; // draws the icons anew at a new zoom

private:
    void drawIcons();
    double m_frameWidth = 11910;
    PictureButton *m_pendingTip = nullptr;
    QTimer *m_tipDelay;
};
