/*
 * Turns RTF help text into an HTML page for a Qt text view and a plain-text copy in one pass over
 * the bytes. The Parser keeps a stack of group states (character format, alignment, destination,
 * Unicode skip), fills font and colour tables from their destinations, gathers text into runs of
 * one format, flushes runs as spans into the current paragraph, and paragraphs into the page.
 * Input that does not begin with {\rtf after blanks comes back as a default Document. Fixed limits
 * bound nesting, word length, parameters and table sizes.
 */
#include "core/help/RtfReader.h"

#include "core/store/Cp1252.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Groups past this depth are only counted, not pushed, so format changes inside them stay in force
// after they close.
constexpr int MaxDepth = 200;        // deeper groups share the state of the deepest one
constexpr int MaxWordLength = 32;    // letters kept of a control word
// Parameter digits saturate here instead of overflowing an int.
constexpr int MaxParameter = 1000000000;
constexpr int MaxFontName = 100;
constexpr int MaxTableEntries = 4096;
// \fs counts half-points, so 24 is 12 points.
constexpr int DefaultHalfPoints = 24; // 12 points

// Where characters go: the text, the font table's names, the colour table's entries, or nowhere.
enum class Destination { Text, FontTable, ColorTable, Skip };
enum class Alignment { Left, Center, Right, Justify };

struct CharFormat
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = DefaultHalfPoints;
    // Index into the colour table built from \colortbl.
    int color = 0; // 0: automatic
    int font = -1; // -1: the document's default font

    bool operator==(const CharFormat &o) const
    {
        return bold == o.bold && italic == o.italic && underline == o.underline && halfPoints == o.halfPoints
               && color == o.color && font == o.font;
    }
    bool operator!=(const CharFormat &o) const { return !(*this == o); }
};

struct GroupState
{
    CharFormat chars;
    Alignment alignment = Alignment::Left;
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // fallback characters after \uN
};

struct Colour
{
    // Stays true for an entry with no \red, \green or \blue, such as the empty first entry of a
    // colour table; such an entry writes no colour.
    bool automatic = true;
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Built once by decoding all 256 bytes as Windows-1252, so a raw byte and a \'hh escape map
// through the same lookup.
const std::array<QChar, 256> &byteTable()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        QByteArray all(256, '\0');
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString decoded = Cp1252::decode(all);
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = decoded.at(i);
        return t;
    }();
    return table;
}

// Destinations whose content is not shown; a group opened with one of these words switches to Skip
// until it closes.
bool isSkippedDestination(const QByteArray &word)
{
    static const char *const skipped[] = {
        "stylesheet", "info",     "pict",         "object",   "header",    "headerl",   "headerr",
        "headerf",    "footer",   "footerl",      "footerr",  "footerf",   "footnote",  "fldinst",
        "listtable",  "listoverridetable",         "revtbl",   "rsidtbl",   "generator", "xmlnstbl",
        "themedata",  "colorschememapping",        "latentstyles",         "datastore", "filetbl",
        "bkmkstart",  "bkmkend",  "mmathPr",      "template", "docvar",    "comment",   "annotation"};
    return std::any_of(std::begin(skipped), std::end(skipped), [&word](const char *s) { return word == s; });
}

// Covers text and double-quoted attributes; a single quote is not escaped, so font names drop it
// when they are read.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

class Parser
{
public:
    explicit Parser(const QByteArray &input) : m_in(input) {}

    RtfReader::Document run()
    {
        RtfReader::Document doc;
        int start = 0;
        // Leading blanks and line breaks are allowed before the {\rtf check.
        while (start < m_in.size() && (m_in[start] == ' ' || m_in[start] == '\r' || m_in[start] == '\n'
                                       || m_in[start] == '\t'))
            ++start;
        // Not RTF: the Document goes back as it was constructed.
        if (m_in.mid(start, 5) != "{\\rtf")
            return doc;
        m_pos = start;
        // Stops at the end of the input or as soon as the document's outermost group closes.
        while (m_pos < m_in.size() && !m_finished) {
            const char c = m_in[m_pos];
            switch (c) {
            case '{':
                ++m_pos;
                pushGroup();
                break;
            case '}':
                ++m_pos;
                popGroup();
                break;
            case '\\':
                controlSequence();
                break;
            case '\r':
            case '\n':
                ++m_pos;
                break;
            case '\t':
                ++m_pos;
                tab();
                break;
            default:
                ++m_pos;
                // Other control bytes below 0x20 show nothing.
                if (uchar(c) >= 0x20)
                    character(byteTable()[uchar(c)]);
                break;
            }
        }
        // A last paragraph without \par is kept only if it has text, and adds no newline to the
        // plain text.
        endParagraph(false);
        doc.isRtf = true;
        doc.html = QStringLiteral("<!DOCTYPE HTML><html><head><meta charset=\"utf-8\"></head><body>") + m_html
                   + QStringLiteral("</body></html>");
        doc.plainText = m_plain;
        return doc;
    }

private:
    void pushGroup()
    {
        // A group boundary cancels any fallback characters still to be dropped.
        m_pendingSkip = 0;
        if (m_stack.size() >= size_t(MaxDepth)) {
            ++m_overflow;
            return;
        }
        // The current state is saved, so popGroup brings back the format, alignment and
        // destination in force before the brace.
        m_stack.push_back(m_state);
    }

    void popGroup()
    {
        m_pendingSkip = 0;
        // A closing brace that matches an uncounted group restores nothing.
        if (m_overflow > 0) {
            --m_overflow;
            return;
        }
        // A font entry whose name lacks its closing ';' is stored when the table's group closes.
        if (m_state.destination == Destination::FontTable)
            commitFont();
        // A '}' with no group open ends the parse.
        if (m_stack.empty()) {
            m_finished = true;
            return;
        }
        m_state = m_stack.back();
        // The first '{' pushed the state from before the document, so an empty stack means {\rtf's
        // own group has just closed.
        m_stack.pop_back();
        if (m_stack.empty())
            m_finished = true; // the document's own group closed: the rest is padding
    }

    void controlSequence()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            QByteArray word;
            while (m_pos < m_in.size() && ((m_in[m_pos] >= 'a' && m_in[m_pos] <= 'z')
                                           || (m_in[m_pos] >= 'A' && m_in[m_pos] <= 'Z'))) {
                // Letters beyond 32 are consumed but not kept.
                if (word.size() < MaxWordLength)
                    word += m_in[m_pos];
                ++m_pos;
            }
            bool hasParam = false;
            bool negative = false;
            int param = 0;
            if (m_pos < m_in.size() && m_in[m_pos] == '-') {
                negative = true;
                ++m_pos;
            }
            while (m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '9') {
                hasParam = true;
                // Saturates: \fs99999999999 becomes 1000000000 and is then clamped to 400.
                param = int(std::min<qint64>(MaxParameter, qint64(param) * 10 + (m_in[m_pos] - '0')));
                ++m_pos;
            }
            if (negative)
                param = -param;
            // Only one blank is taken, so "\b bold" shows "bold" and "\b  x" shows " x".
            if (m_pos < m_in.size() && m_in[m_pos] == ' ')
                ++m_pos; // the blank that ends a control word belongs to it
            controlWord(word, hasParam, param);
            return;
        }
        ++m_pos;
        switch (c) {
        case '\'': {
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_in.size()) {
                const int d = hexValue(m_in[m_pos]);
                if (d < 0)
                    break;
                value = value * 16 + d;
                ++digits;
                ++m_pos;
            }
            if (digits == 2 && value >= 0x20)
                character(byteTable()[size_t(value)]);
            else if (m_pendingSkip > 0)
                --m_pendingSkip;
            break;
        }
        case '\\':
        case '{':
        case '}':
            character(QLatin1Char(c));
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QLatin1Char('-'));
            break;
        case '*':
            // \* marks an optional destination: the whole group is skipped, and popGroup ends the
            // skip with the group.
            m_state.destination = Destination::Skip;
            break;
        // A backslash before a line break ends a paragraph like \par.
        case '\r':
        case '\n':
            if (m_state.destination == Destination::Text)
                endParagraph(true);
            break;
        default:
            break; // \- and other control symbols show nothing
        }
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void controlWord(const QByteArray &word, bool hasParam, int param)
    {
        // Inside a skipped group every control word is ignored, \fonttbl and \par included.
        if (m_state.destination == Destination::Skip)
            return;
        if (word == "fonttbl") {
            m_state.destination = Destination::FontTable;
            return;
        }
        if (word == "colortbl") {
            m_state.destination = Destination::ColorTable;
            m_colour = Colour();
            return;
        }
        if (isSkippedDestination(word)) {
            m_state.destination = Destination::Skip;
            return;
        }
        // \deff is taken wherever it appears, before the destination checks.
        if (word == "deff") {
            m_defaultFont = param;
            return;
        }
        if (m_state.destination == Destination::FontTable) {
            // Each \fN starts a new font entry and stores the one before it.
            if (word == "f") {
                commitFont();
                m_fontNumber = param;
            }
            return;
        }
        if (m_state.destination == Destination::ColorTable) {
            // Components are clamped, so \red300 gives 255.
            const int component = std::clamp(param, 0, 255);
            if (word == "red") {
                m_colour.red = component;
                m_colour.automatic = false;
            } else if (word == "green") {
                m_colour.green = component;
                m_colour.automatic = false;
            } else if (word == "blue") {
                m_colour.blue = component;
                m_colour.automatic = false;
            }
            return;
        }

        // Any text control word also cancels pending fallback characters.
        m_pendingSkip = 0;
        CharFormat &chars = m_state.chars;
        // A bare word or a non-zero parameter switches on: \b and \b1 set bold, \b0 clears it.
        const bool on = !hasParam || param != 0;
        if (word == "par") {
            endParagraph(true);
        } else if (word == "line") {
            flushRun();
            m_paragraph += QLatin1String("<br />");
            m_plain += QLatin1Char('\n');
        } else if (word == "tab") {
            tab();
        } else if (word == "b") {
            chars.bold = on;
        } else if (word == "i") {
            chars.italic = on;
        } else if (word == "ul") {
            chars.underline = on;
        } else if (word == "ulnone") {
            chars.underline = false;
        } else if (word == "fs") {
            // Clamped to 2..400 half-points; a bare \fs goes back to 12 points.
            chars.halfPoints = hasParam ? std::clamp(param, 2, 400) : DefaultHalfPoints;
        } else if (word == "cf") {
            // A negative index falls back to 0, the automatic colour.
            chars.color = std::max(0, param);
        } else if (word == "f") {
            chars.font = param;
        } else if (word == "plain") {
            // Resets the character format only; alignment stays.
            chars = CharFormat();
        } else if (word == "pard") {
            m_state.alignment = Alignment::Left;
        } else if (word == "ql") {
            m_state.alignment = Alignment::Left;
        } else if (word == "qc") {
            m_state.alignment = Alignment::Center;
        } else if (word == "qr") {
            m_state.alignment = Alignment::Right;
        } else if (word == "qj") {
            m_state.alignment = Alignment::Justify;
        } else if (word == "uc") {
            m_state.unicodeSkip = std::clamp(param, 0, 10);
        } else if (word == "u") {
            unicodeCharacter(param);
        } else if (word == "emdash") {
            character(QChar(0x2014));
        } else if (word == "endash") {
            character(QChar(0x2013));
        } else if (word == "bullet") {
            character(QChar(0x2022));
        } else if (word == "lquote") {
            character(QChar(0x2018));
        } else if (word == "rquote") {
            character(QChar(0x2019));
        } else if (word == "ldblquote") {
            character(QChar(0x201C));
        } else if (word == "rdblquote") {
            character(QChar(0x201D));
        }
        // Every other control word is skipped.
    }

    void unicodeCharacter(int param)
    {
        const int skip = m_state.unicodeSkip;
        // RTF writes codes above 32767 as signed 16-bit numbers: -3913 + 65536 = 61623.
        int code = param < 0 ? param + 65536 : param;
        // Codes below 0x20 show nothing, but their fallback characters are still dropped.
        if (code >= 0x20 && code <= 0xFFFF) {
            const QChar c(char16_t(code & 0xFFFF));
            // A high surrogate waits for its low half; both are appended together, and a low half
            // without one shows nothing.
            if (c.isHighSurrogate()) {
                m_highSurrogate = c;
            } else if (c.isLowSurrogate()) {
                if (!m_highSurrogate.isNull()) {
                    character(m_highSurrogate, c);
                }
                m_highSurrogate = QChar();
            } else {
                character(c);
            }
        }
        m_pendingSkip = skip;
    }

    void tab()
    {
        character(QLatin1Char('\t'));
    }

    void character(QChar c, QChar low = QChar())
    {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        // A dropped fallback character returns before this, so a waiting high surrogate survives
        // its own fallback until the low half arrives.
        if (!c.isHighSurrogate())
            m_highSurrogate = QChar();
        switch (m_state.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            // ';' ends a name; quotes and backslashes are left out so the name fits inside single
            // quotes in the style.
            if (c == QLatin1Char(';'))
                commitFont();
            else if (m_fontName.size() < MaxFontName && c.isPrint() && c != QLatin1Char('"')
                     && c != QLatin1Char('\'') && c != QLatin1Char('\\'))
                m_fontName += c;
            return;
        case Destination::ColorTable:
            // Each ';' appends an entry, so the table's leading ';' makes entry 0 automatic and
            // \cf1 points to the first real colour.
            if (c == QLatin1Char(';')) {
                if (m_colours.size() < MaxTableEntries)
                    m_colours.append(m_colour);
                m_colour = Colour();
            }
            return;
        case Destination::Text:
            break;
        }
        // A format change ends the current run, so each span holds one format.
        if (m_state.chars != m_runFormat)
            flushRun();
        m_runFormat = m_state.chars;
        m_run += c;
        if (!low.isNull())
            m_run += low;
    }

    void commitFont()
    {
        const QString name = m_fontName.trimmed();
        // An entry needs a number and a non-blank name; a repeated number replaces the earlier
        // name.
        if (m_fontNumber >= 0 && !name.isEmpty() && m_fonts.size() < MaxTableEntries)
            m_fonts.insert(m_fontNumber, name);
        m_fontName.clear();
        m_fontNumber = -1;
    }

    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        const CharFormat &f = m_runFormat;
        // Half-points become points: \fs21 writes 10.5pt.
        QString style = QStringLiteral("font-size:%1pt; font-weight:%2; font-style:%3; text-decoration:%4")
                            .arg(QString::number(f.halfPoints / 2.0), f.bold ? QStringLiteral("700") : QStringLiteral("400"),
                                 f.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
                                 f.underline ? QStringLiteral("underline") : QStringLiteral("none"));
        // Index 0, an index past the table and automatic entries write no colour.
        if (f.color > 0 && f.color < m_colours.size() && !m_colours[f.color].automatic) {
            const Colour &c = m_colours[f.color];
            style += QStringLiteral("; color:#%1%2%3")
                         .arg(c.red, 2, 16, QLatin1Char('0'))
                         .arg(c.green, 2, 16, QLatin1Char('0'))
                         .arg(c.blue, 2, 16, QLatin1Char('0'));
        }
        // Without \f the \deff font applies; a number with no entry in the table writes no
        // font-family.
        const int font = f.font >= 0 ? f.font : m_defaultFont;
        const auto face = m_fonts.constFind(font);
        if (face != m_fonts.constEnd())
            style += QStringLiteral("; font-family:'%1'").arg(escaped(*face));
        // The HTML gets the escaped run, the plain text gets it unchanged.
        m_paragraph += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, escaped(m_run));
        m_plain += m_run;
        m_run.clear();
    }

    // Ends the paragraph; at the end of the document only a paragraph with something in
    // it is written out.
    void endParagraph(bool byParagraphMark)
    {
        flushRun();
        if (!byParagraphMark && m_paragraph.isEmpty())
            return;
        // A paragraph takes the alignment in force at its end, as RTF has it.
        const Alignment alignment = m_state.alignment;
        // Ordered as Alignment's values, which index it.
        static const char *const names[] = {"left", "center", "right", "justify"};
        // An empty paragraph keeps the height of one line in Qt's view when it is marked so.
        m_html += QStringLiteral("<p style=\"%1margin:0; white-space:pre-wrap; text-align:%2\">")
                      .arg(m_paragraph.isEmpty() ? QStringLiteral("-qt-paragraph-type:empty; ") : QString(),
                           QLatin1String(names[int(alignment)]));
        // An empty paragraph still needs content so that it takes a line.
        m_html += m_paragraph.isEmpty() ? QStringLiteral("<br />") : m_paragraph;
        m_html += QLatin1String("</p>");
        if (byParagraphMark)
            m_plain += QLatin1Char('\n');
        m_paragraph.clear();
    }

    // Held by reference: the input must outlive the parser, as it does inside read.
    const QByteArray &m_in;
    int m_pos = 0;
    bool m_finished = false;
    std::vector<GroupState> m_stack;
    // Number of groups opened past MaxDepth and not yet closed.
    int m_overflow = 0;
    GroupState m_state;
    int m_pendingSkip = 0;
    QChar m_highSurrogate;

    int m_defaultFont = -1;
    QHash<int, QString> m_fonts;
    int m_fontNumber = -1;
    QString m_fontName;
    QList<Colour> m_colours;
    Colour m_colour;

    // Format of m_run, compared with each new character's format.
    CharFormat m_runFormat;
    QString m_run;
    QString m_paragraph;
    QString m_html;
    QString m_plain;
};

} // namespace

namespace RtfReader {

// Each call parses with a fresh Parser, so no state carries over between documents.
Document read(const QByteArray &rtf)
{
    return Parser(rtf).run();
}

} // namespace RtfReader
