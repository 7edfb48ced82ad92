#pragma once

#include "core/printing/PrintPage.h"
#include "core/store/DataFolder.h"
#include "core/summary/ChartFigures.h"
#include "ui/kit/FrameSideCheck.h"
#include "ui/printing/PrintDestination.h"

#include <QWidget>

#include <array>
#include <functional>

struct AppState;
class Clock;
class Prompter;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

// The charts: where the money went, spent against budget month by month, and the
// year-end outlook, each as a chart beside a table of the same figures. The figures are
// read from the files of the period (the Records' while they are shown, read-only);
// the window only draws them. Print puts the three views out as the charts printout;
// the view shown can be saved as a PNG or SVG picture.
class ChartWindow : public QWidget
{
    Q_OBJECT
public:
    struct FrameSide
    {
        std::function<QString(int category)> categoryName;  // the budget sheet's name cell
        std::function<PrintDestination()> printDestination; // where Print sends its document
        // The file a picture is saved in, starting from a suggested path; empty when the
        // user cancels. Unset: the standard file dialog.
        std::function<QString(const QString &suggested, const QString &filter)> chooseImageFile;

        QStringList missing() const
        {
            return FrameSideCheck::unset<FrameSide>({
                {"categoryName", bool(categoryName)},
                {"printDestination", bool(printDestination)},
                {"chooseImageFile", true}, // optional by design: unset, the standard file dialog asks
            });
        }
    };

    enum View { Spending = 0, Months = 1, Outlook = 2 };
    enum class ImageFormat { Png, Svg };

    static constexpr double WidthTwips = 11700;
    static constexpr double HeightTwips = 7200;

    ChartWindow(AppState &state, const DataFolder &folder, Prompter &prompter, Clock &clock, FrameSide side,
                QWidget *parent = nullptr);

    // Reads the figures again (the period changed, or the window opens) and redraws.
    void reload();
    const ChartFigures &figures() const { return m_figures; }

    void showView(View view);
    View currentView() const;
    // The chart of a view, drawn now if it was not yet.
    QChart *chart(View view);
    // The month of where the money went (0 the period to date) and the category shown
    // month by month (0 the whole budget).
    int chosenMonth() const;
    int chosenCategory() const;

    void printCharts();              // cmdPrint
    void saveImage(ImageFormat format); // cmdPng, cmdSvg: the view shown

    QTabWidget *tabViews;
    QComboBox *cboMonth;
    QComboBox *cboCategory;
    std::array<QChartView *, 3> chartViews;
    std::array<QTableView *, 3> tables;
    QLabel *lblNote;       // why there is nothing to draw, or whose figures these are
    QPushButton *cmdPrint;
    QPushButton *cmdPng;
    QPushButton *cmdSvg;
    QPushButton *cmdClose;

signals:
    void printed(const PrintPages &pages);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *makePage(View view, QComboBox *chooser, const QString &chooserLabel);
    void fillChoosers();
    void redraw(View view);   // the table now, the chart once it is shown
    void drawChart(View view);
    bool records() const;
    QString directory() const;

    AppState &m_state;
    DataFolder m_folder;
    Prompter &m_prompter;
    Clock &m_clock;
    FrameSide m_side;
    ChartFigures m_figures;
    std::array<QStandardItemModel *, 3> m_models;
    std::array<bool, 3> m_stale{};
};
