/*
 * Prints the help texts: the manual as a cover page with the table of contents followed by one
 * framed page per topic, and a single topic under a title line. Each topic page takes its heading
 * and record number from HelpTopics, prints the heading bold and underlined inside a frame, then
 * the record's text; the manual also prints the topic's page label at the foot. Record n is read
 * from records[n - 1] with its padding removed.
 */
#include "core/reports/HelpReport.h"

#include "core/help/HelpTopics.h"
#include "core/printing/PrintJob.h"
#include "core/store/RecordFile.h"

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr quint32 kManualFrame = 0x0000FF; // RGB(0, 0, 255)
constexpr quint32 kCoverFrame = 0x0000FA;  // RGB(0, 0, 250)
constexpr int kContentsRecord = 14;

void print(PrintJob &job, const QString &text)
{
    job.printItems({text});
}

// A record's text as it is printed: without the blanks that fill the record, followed by
// a line end (the text went through a scratch file once, written as a line).
QString printedText(const QStringList &records, int n)
{
    // A record beyond the list reads as an empty string, so only the line end is printed.
    return RecordFile::withoutPadding(records.value(n - 1)) + QStringLiteral("\r\n");
}

// An empty line, then the record's text in the font set before.
void printRecordText(PrintJob &job, const QStringList &records, int n)
{
    print(job, QString());
    print(job, printedText(records, n));
}

void printTopicPage(PrintJob &job, const HelpTopics::Topic &topic, const QStringList &records, quint32 frameColour)
{
    job.setY(1000);
    job.setBold(true);
    // The frame colour is the caller's: kManualFrame on manual pages, black for a single topic.
    job.box(1100, 350, 10000, 13000, frameColour);
    job.setFontSize(16);
    job.setPosition(1200, 1500);
    job.setUnderline(true);
    print(job, topic.manualHeading);
    job.setBold(false);
    job.setUnderline(false);
    job.setFontSize(12);
    printRecordText(job, records, topic.manualRecord);
}

} // namespace

namespace HelpReport {

QString manualQuestion()
{
    return QStringLiteral("This will print a 12 page Help Manual. Do you want to proceed?\n\r");
}

QString manualQuestionTitle()
{
    return QStringLiteral("Help Manual");
}

void printManual(PrintJob &job, const QStringList &records)
{
    // The cover with the table of contents.
    job.setX(2200);
    job.setFontFace(kArial);
    job.setBold(true);
    job.setFontSize(36);
    job.setY(5000);
    print(job, QStringLiteral("         Quorvale"));
    job.setPosition(2200, 6000);
    print(job, QStringLiteral("         Help Manual"));
    // Back up to y 1000 after the title lines at 5000 and 6000, for the frame and the contents
    // block.
    job.setY(1000);
    job.setBold(true);
    job.box(2600, 3000, 7000, 3700, kCoverFrame);
    job.setX(2200);
    job.setFontSize(14);
    print(job, QString());
    print(job, QString(59, QLatin1Char(' ')) + QStringLiteral("TABLE OF CONTENTS:"));
    job.setX(3200);
    job.setFontSize(12);
    print(job, QStringLiteral("         TOPIC") + QString(47, QLatin1Char(' ')) + QStringLiteral("Page")
                   + QString(8, QLatin1Char(' ')));
    const QString contents = printedText(records, kContentsRecord);
    job.setBold(false);
    job.setFontSize(10);
    print(job, contents);
    job.newPage();

    const QList<HelpTopics::Topic> &topics = HelpTopics::all();
    for (int i = 0; i < topics.size(); ++i) {
        job.setFontFace(kArial);
        printTopicPage(job, topics[i], records, kManualFrame);
        job.setPosition(5700, 14400);
        print(job, topics[i].manualPage);
        // No page break follows the last topic, so the document does not end on an empty page.
        if (i + 1 < topics.size())
            job.newPage();
    }
    job.endDocument();
}

void printTopic(PrintJob &job, int topic, const QStringList &records)
{
    job.setX(2200);
    job.setY(500);
    job.setFontFace(kArial);
    job.setBold(true);
    job.setFontSize(24);
    print(job, QStringLiteral("          Quorvale Help"));
    // find gives null for a topic without a manual page; then only the title line is printed.
    if (const HelpTopics::Topic *page = HelpTopics::find(topic))
        printTopicPage(job, *page, records, PrintColor::black);
    job.endDocument();
}

} // namespace HelpReport
