#pragma once

#include <QString>
#include <QStringList>

class PrintJob;

// The printed help: the 12-page manual (a cover with the table of contents, then one
// framed page per topic) and the one-page printout of a single topic. The texts are
// the records of Help/23exp.txt; the printouts place headings, frames and page labels
// around them.
namespace HelpReport {

// The question asked before the manual is printed, and its title.
QString manualQuestion();
QString manualQuestionTitle();

// records: records 1 to 14 of Help/23exp.txt, as read (padding included).
void printManual(PrintJob &job, const QStringList &records);
// The title line, then the page of the topic (a helpTopic value) in a black frame. A
// topic without a manual page prints the title line alone.
void printTopic(PrintJob &job, int topic, const QStringList &records);

} // namespace HelpReport
