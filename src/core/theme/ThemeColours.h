#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

// The program's colours as named roles, each with a value in every theme. Values are
// 0xRRGGBB. The light theme holds the windows' design colours and the platform style's
// standard palette as they were always drawn; dark and high contrast are the same roles
// recoloured so that every text stays readable on its background.
enum class ThemeKind { Light, Dark, HighContrast };

enum class ColourRole {
    // The application palette.
    Face,              // windows and buttons
    FaceText,          // text on windows and buttons
    Base,              // entry boxes and lists
    BaseText,          // text in them
    AlternateBase,
    BevelLight,        // the palette's light, midlight, mid, dark and shadow
    BevelMidlight,
    BevelMid,
    BevelDark,
    BevelShadow,
    Highlight,         // a selection, and the title of the active window, which the platform
                       // style writes in white whatever the palette says
    HighlightText,
    DisabledText,      // text of a control that cannot be used
    DisabledHighlight,
    DisabledShadow,
    Link,
    LinkVisited,
    TipBack,
    TipText,
    Focus,             // the dotted frame round the drawn buttons that have the focus
    // The windows' own colours.
    ClassicFace,       // the grey of the graph, the dialogs, the panels and picture buttons
    ClassicFacePressed,
    ToolbarFace,
    SheetText,         // the budget sheet's own text colour: every text on it has its own
    GridBack,          // the budget grids
    GridText,
    RecordsGridBack,   // the budget grids while saved records are shown
    TitleBand,         // the title band's left end, and the records box's and print panel's title
    TitleBandEnd,      // the right end of the budget sheet's title band
    TitleBandText,
    CaptionBand,       // the grey column headings and category markers
    CaptionBandText,
    ExpenseBand,       // the expense sheet's headings and border
    IncomeBand,        // the income sheet's headings
    BandText,          // text on the expense and income bands
    BandRule,          // the rules between the columns of a band
    EdgeShadow,        // the dark edge of a sunken or raised frame
    EdgeLight,         // its light edge
    EdgeSoft,          // the softer light edge of the budget sheet and toolbar
    EdgeMid,           // the grey edge of the records box and expense sheet frames
    Ink,               // lines and captions drawn on the classic face
    Overrun,           // a figure below zero or a category over its budget
    OverrunText,
    AlertText,         // red captions and lines
    AccentText,        // blue captions and lines
    Marker,            // the yellow of the entry being typed and the month shown
    MarkerText,
    MarkerDisabledText,
    MonthButton,       // the summary's months not shown
    MonthButtonText,
    MonthButtonDisabledText,
    Dot,               // the summary's month dot
    SummaryCaptionBack, // behind the summary's vertical caption
    ResultBack,        // a calculator's result, the toolbar's tip
    TutorialBack,
    TutorialRow,
    TutorialRowText,
    TutorialPick,      // the row the tutorial has the user click
    TutorialPickText,
    UnderrunBar,       // the graph's bars within budget
    DecorationA,       // the allowance panel's drawn bars
    DecorationB,
    NoteText,          // a short note in place of a help page that could not be read
    Count
};

// One text role drawn on one background role somewhere in the windows.
struct TextOnBack
{
    ColourRole text;
    ColourRole back;
};

namespace ThemeColours {

constexpr int RoleCount = int(ColourRole::Count);
constexpr std::array<ThemeKind, 3> Kinds{ThemeKind::Light, ThemeKind::Dark, ThemeKind::HighContrast};

quint32 rgb(ThemeKind kind, ColourRole role);
// The role's name as written here, for messages.
const char *name(ColourRole role);
// Every pair of a text and its background the windows draw, disabled text aside.
const std::vector<TextOnBack> &textPairs();

// The theme the System choice stands for on a desktop whose windows have this colour:
// dark where white text reads better on it than black.
ThemeKind forDesktop(quint32 desktopWindow);

} // namespace ThemeColours
