#pragma once

#include <QByteArray>
#include <QString>

// Reads the RTF documents of the help texts, the tutorial pages and the get-started
// text into HTML for Qt's rich-text view. It knows the part of RTF that these texts use:
// groups, the font and colour tables, \par, \line, \tab, \b, \i, \ul, \ulnone, \fs,
// \cf, \f, \plain, \qc/\ql/\qr/\qj, \pard, \'hh escapes (Windows-1252) and \uN with
// its fallback characters. Other control words and destinations are skipped, and what
// follows the closing brace of the document (the blank padding of a record) is ignored.
// Any input, however malformed, is read in one pass in time and memory proportional to
// its length.
namespace RtfReader {

struct Document
{
    bool isRtf = false; // the input starts with "{\rtf" (after blanks and line breaks)
    QString html;       // a whole HTML document; empty when isRtf is false
    QString plainText;  // the text shown, paragraphs ended by '\n'
};

Document read(const QByteArray &rtf);

} // namespace RtfReader
