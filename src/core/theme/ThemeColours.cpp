/*
 * Holds one table row per colour role, with its light, dark and high contrast values. The rows are
 * checked at compile time to be in role order, so rgb and name can index the table by the role's
 * number. textPairs lists the text and background roles drawn together. forDesktop picks light or
 * dark for the System choice by comparing two contrasts.
 */
#include "core/theme/ThemeColours.h"

#include "core/theme/Contrast.h"

namespace {

// A role, its enumerator's name as text, and its colour in each of the three themes.
struct ThemeRow
{
    ColourRole role;
    const char *name;
    quint32 light, dark, highContrast;
};

// Fills a row's first two fields from one role: the enumerator and its stringised name. The name
// in messages therefore always matches the enum.
#define QV_ROLE(r) ColourRole::r, #r
// clang-format off
constexpr ThemeRow kThemeRows[] = {
    {QV_ROLE(Face),                    0xEFEFEF, 0x323232, 0x000000},
    {QV_ROLE(FaceText),                0x000000, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(Base),                    0xFFFFFF, 0x1E1E1E, 0x000000},
    {QV_ROLE(BaseText),                0x000000, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(AlternateBase),           0xF7F7F7, 0x2A2A2A, 0x1A1A1A},
    {QV_ROLE(BevelLight),              0xFFFFFF, 0x5A5A5A, 0xFFFFFF},
    {QV_ROLE(BevelMidlight),           0xCACACA, 0x464646, 0xC0C0C0},
    {QV_ROLE(BevelMid),                0xB8B8B8, 0x2A2A2A, 0xFFFFFF},
    {QV_ROLE(BevelDark),               0x9F9F9F, 0x1E1E1E, 0xFFFFFF},
    {QV_ROLE(BevelShadow),             0x767676, 0x121212, 0xFFFFFF},
    {QV_ROLE(Highlight),               0x308CC6, 0x2F65AD, 0xC000C0},
    {QV_ROLE(HighlightText),           0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {QV_ROLE(DisabledText),            0xBEBEBE, 0x8A8A8A, 0xA0A0A0},
    {QV_ROLE(DisabledHighlight),       0x919191, 0x4A4A4A, 0x808080},
    {QV_ROLE(DisabledShadow),          0xB1B1B1, 0x1A1A1A, 0x808080},
    {QV_ROLE(Link),                    0x0000FF, 0x8AB4F8, 0xFFFF00},
    {QV_ROLE(LinkVisited),             0xFF00FF, 0xC58AF9, 0xFF80FF},
    {QV_ROLE(TipBack),                 0xFFFFDC, 0x3C3C3C, 0x000000},
    {QV_ROLE(TipText),                 0x000000, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(Focus),                   0x000000, 0xF0F0F0, 0xFFFF00},
    {QV_ROLE(ClassicFace),             0xC0C0C0, 0x3C3C3C, 0x000000},
    {QV_ROLE(ClassicFacePressed),      0xA0A0A0, 0x5A5A5A, 0x404040},
    {QV_ROLE(ToolbarFace),             0xE0E0E0, 0x2A2A2A, 0x000000},
    {QV_ROLE(SheetText),               0xFFFF00, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(GridBack),                0xE0E0E0, 0x262626, 0x000000},
    {QV_ROLE(GridText),                0x000000, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(RecordsGridBack),         0xFFFFE0, 0x3A3520, 0x202000},
    {QV_ROLE(TitleBand),               0x000080, 0x1C2F73, 0x000080},
    {QV_ROLE(TitleBandEnd),            0x1084D0, 0x1F5A96, 0x000080},
    {QV_ROLE(TitleBandText),           0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {QV_ROLE(CaptionBand),             0x808080, 0x4A4A4A, 0x333333},
    {QV_ROLE(CaptionBandText),         0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {QV_ROLE(ExpenseBand),             0x0000C0, 0x1F2F8F, 0x000080},
    {QV_ROLE(IncomeBand),              0x0000FF, 0x2440B0, 0x000080},
    {QV_ROLE(BandText),                0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {QV_ROLE(BandRule),                0xFFFFFF, 0xC0C0C0, 0xFFFFFF},
    {QV_ROLE(EdgeShadow),              0x808080, 0x1A1A1A, 0xFFFFFF},
    {QV_ROLE(EdgeLight),               0xFFFFFF, 0x5A5A5A, 0xFFFFFF},
    {QV_ROLE(EdgeSoft),                0xE0E0E0, 0x4A4A4A, 0xFFFFFF},
    {QV_ROLE(EdgeMid),                 0xC0C0C0, 0x505050, 0xFFFFFF},
    {QV_ROLE(Ink),                     0x000000, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(Overrun),                 0xFF0000, 0xB3261E, 0xC00000},
    {QV_ROLE(OverrunText),             0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {QV_ROLE(AlertText),               0xFF0000, 0xFF8A80, 0xFF8080},
    {QV_ROLE(AccentText),              0x0000FF, 0x8AB4F8, 0x80C0FF},
    {QV_ROLE(Marker),                  0xFFFF00, 0xE0C000, 0xFFFF00},
    {QV_ROLE(MarkerText),              0x000000, 0x000000, 0x000000},
    {QV_ROLE(MarkerDisabledText),      0x808080, 0x6B5A00, 0x606060},
    {QV_ROLE(MonthButton),             0x000000, 0x000000, 0x000000},
    {QV_ROLE(MonthButtonText),         0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {QV_ROLE(MonthButtonDisabledText), 0x6E6E6E, 0x6E6E6E, 0x808080},
    {QV_ROLE(Dot),                     0xFFFFFF, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(SummaryCaptionBack),      0xFF80FF, 0x4A1F4A, 0x000000},
    {QV_ROLE(ResultBack),              0xC0FFC0, 0x1F4A1F, 0x003800},
    {QV_ROLE(TutorialBack),            0xFFC0FF, 0x4A2A4A, 0x000000},
    {QV_ROLE(TutorialRow),             0xFFFFE0, 0x3A3520, 0x000000},
    {QV_ROLE(TutorialRowText),         0x000000, 0xF0F0F0, 0xFFFFFF},
    {QV_ROLE(TutorialPick),            0x800080, 0x6A2A8A, 0x800080},
    {QV_ROLE(TutorialPickText),        0xFFFFFF, 0xFFFFFF, 0xFFFFFF},
    {QV_ROLE(UnderrunBar),             0xFFFFFF, 0xE0E0E0, 0xFFFFFF},
    {QV_ROLE(DecorationA),             0x000080, 0x5A7BD6, 0x00FFFF},
    {QV_ROLE(DecorationB),             0x008000, 0x4CAF50, 0x00FF00},
    {QV_ROLE(NoteText),                0x606060, 0xF0F0F0, 0xFFFFFF},
};
// clang-format on
#undef QV_ROLE

// Evaluated by the compiler. It fails when row i does not hold role i, or when the table's row
// count differs from the number of roles before Count. A new role therefore needs its row at the
// same position here.
constexpr bool themeRowsInRoleOrder()
{
    for (int i = 0; i < int(std::size(kThemeRows)); ++i)
        if (int(kThemeRows[i].role) != i)
            return false;
    return int(std::size(kThemeRows)) == ThemeColours::RoleCount;
}
static_assert(themeRowsInRoleOrder(), "one row per colour role, in the order of the roles");

} // namespace

namespace ThemeColours {

quint32 rgb(ThemeKind kind, ColourRole role)
{
    // role must be a real role below Count, since its number indexes the table directly.
    const ThemeRow &row = kThemeRows[int(role)];
    // Dark and HighContrast return their own columns. Light breaks out to the light column, which
    // also serves any kind the switch does not list.
    switch (kind) {
    case ThemeKind::Dark: return row.dark;
    case ThemeKind::HighContrast: return row.highContrast;
    case ThemeKind::Light: break;
    }
    return row.light;
}

const char *name(ColourRole role)
{
    // The text the macro stored, such as "Face" for ColourRole::Face; it is a string literal and
    // lives for the whole program.
    return kThemeRows[int(role)].name;
}

const std::vector<TextOnBack> &textPairs()
{
    using R = ColourRole;
    // Built on the first call only; every later call returns the same vector by reference. A text
    // role drawn on several backgrounds, such as FaceText, appears once per background.
    static const std::vector<TextOnBack> pairs{
        {R::FaceText, R::Face},                 // menus, labels, buttons, figures within budget
        {R::BaseText, R::Base},                 // entry boxes, grids, help and tutorial pages
        {R::FaceText, R::Base},                 // the summary's performance box
        {R::HighlightText, R::Highlight},       // selected menu items and grid cells
        {R::TipText, R::TipBack},
        {R::Link, R::Base},
        {R::FaceText, R::ClassicFace},          // the graph, dialogs, panel buttons, the date
        {R::FaceText, R::ToolbarFace},          // the toolbar's tip
        {R::FaceText, R::ResultBack},           // a calculator's result
        {R::FaceText, R::Overrun},              // the allowance panel's figures below zero
        {R::Ink, R::ClassicFace},               // the graph's scale and months
        {R::GridText, R::GridBack},
        {R::GridText, R::RecordsGridBack},
        {R::TitleBandText, R::TitleBand},
        {R::TitleBandText, R::TitleBandEnd},
        {R::CaptionBandText, R::CaptionBand},
        {R::BandText, R::ExpenseBand},
        {R::BandText, R::IncomeBand},
        {R::OverrunText, R::Overrun},           // the summary's and expense sheet's red figures
        {R::AlertText, R::Face},                // the allowance box's title, calculator notes
        {R::AlertText, R::SummaryCaptionBack},
        {R::AccentText, R::Face},               // the allowance panel's captions
        {R::MarkerText, R::Marker},             // entries being typed, the month shown
        {R::MonthButtonText, R::MonthButton},
        {R::TutorialRowText, R::TutorialRow},
        {R::TutorialPickText, R::TutorialPick},
        {R::NoteText, R::Base},
    };
    // Some backgrounds carry two text roles. Overrun, for one, takes FaceText for the allowance
    // panel and OverrunText for the red figures.
    return pairs;
}

ThemeKind forDesktop(quint32 desktopWindow)
{
    // Dark when white contrasts more with the desktop colour than black does. 0x323232 has a
    // luminance near 0.032, giving 12.8 against white and 1.6 against black, so Dark. 0xEFEFEF
    // gives about 1.15 and 18.3, so Light. The turn lies near luminance 0.18, and a tie gives
    // Light.
    return Contrast::ratio(desktopWindow, 0xFFFFFF) > Contrast::ratio(desktopWindow, 0x000000) ? ThemeKind::Dark
                                                                                               : ThemeKind::Light;
}

} // namespace ThemeColours
