/*
 * Supplies the Help folder: ensureFiles writes a built-in copy of each missing file, and the read
 * functions take records back from the files on disk. A record file is its records laid end to
 * end, each cut or padded with blanks to one fixed length, so record n starts at byte (n-1) ×
 * length; builtIn assembles that form from one resource per record. Tutorial pages are stored and
 * read whole.
 */
#include "core/help/HelpFiles.h"

#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The compiled-in help texts live in the core library; a static library needs its
// resources brought in by name.
static void initHelpResources()
{
    // Q_INIT_RESOURCE may not be used inside a namespace, so the registration sits in this
    // file-scope function.
    Q_INIT_RESOURCE(help);
}

namespace {

struct RecordLayout
{
    QString folder; // folder of the record sources in the resources
    QString suffix;
    int recordLength = 0;
    int records = 0;
};

// Fills the layout for the three record files only; tutorial pages and unknown names give false,
// which builtIn and builtInRecordText both rely on.
bool recordLayout(const QString &fileName, RecordLayout &layout)
{
    if (fileName == HelpFiles::detailFileName())
        layout = {QStringLiteral("hlp"), QStringLiteral("rtf"), HelpFiles::DetailRecordLength, HelpFiles::DetailRecords};
    else if (fileName == HelpFiles::shortFileName())
        layout = {QStringLiteral("hlp2"), QStringLiteral("rtf"), HelpFiles::ShortRecordLength, HelpFiles::ShortRecords};
    else if (fileName == HelpFiles::manualFileName())
        layout = {QStringLiteral("manual"), QStringLiteral("txt"), HelpFiles::ManualRecordLength,
                  HelpFiles::ManualRecords};
    else
        return false;
    return true;
}

QByteArray resource(const QString &path)
{
    // The static's initializer runs the registration once, on the first resource lookup.
    static const bool ready = (initHelpResources(), true);
    Q_UNUSED(ready);
    QFile file(QStringLiteral(":/help/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace HelpFiles {

QString detailFileName() { return QStringLiteral("hlp.rtf"); }
QString shortFileName() { return QStringLiteral("hlp2.rtf"); }
QString manualFileName() { return QStringLiteral("23exp.txt"); }
QString tutorialFileName(int page) { return QStringLiteral("22expT%1.rtf").arg(page); }

QStringList fileNames()
{
    QStringList names{detailFileName(), shortFileName(), manualFileName()};
    for (int page = 1; page <= TutorialPages; ++page)
        names << tutorialFileName(page);
    return names;
}

QByteArray builtInRecordText(const QString &fileName, int n)
{
    RecordLayout layout;
    if (!recordLayout(fileName, layout) || n < 1 || n > layout.records)
        return {};
    // Records are numbered with two digits: record 7 of hlp2.rtf comes from ":/help/hlp2/07.rtf".
    return resource(QStringLiteral("%1/%2.%3").arg(layout.folder).arg(n, 2, 10, QLatin1Char('0')).arg(layout.suffix));
}

QByteArray builtIn(const QString &fileName)
{
    RecordLayout layout;
    if (recordLayout(fileName, layout)) {
        QByteArray bytes;
        for (int n = 1; n <= layout.records; ++n)
            bytes += builtInRecordText(fileName, n).left(layout.recordLength).leftJustified(layout.recordLength, ' ');
        return bytes;
    }
    // Tutorial pages are not records: their resource is returned as it is.
    for (int page = 1; page <= TutorialPages; ++page)
        if (fileName == tutorialFileName(page))
            return resource(QStringLiteral("tutorial/") + fileName);
    return {};
}

StoreFailure ensureFiles(const DataFolder &folder)
{
    const QString helpFolder = folder.path(QStringLiteral("Help"));
    if (!QDir().mkpath(helpFolder))
        return StoreError::failed(helpFolder, QStringLiteral("the help folder could not be created."));
    for (const QString &name : fileNames()) {
        const QString path = folder.help(name);
        // A file that is already there is never rewritten, whatever it holds.
        if (QFileInfo::exists(path))
            continue;
        // The first write that fails ends the loop; files written before it stay in place.
        if (StoreFailure error = FileBytes::replaceFile(path, builtIn(name)))
            return error;
    }
    return {};
}

StoreResult<QByteArray> readRecord(const DataFolder &folder, const QString &fileName, int recordLength, int n)
{
    const QString path = folder.help(fileName);
    StoreResult<QByteArray> file = FileBytes::readFile(path);
    if (!file.ok())
        return {{}, file.error};
    // Computed in 64 bits; record 3 of hlp.rtf starts at 2 × 3000 = 6000.
    const qint64 offset = qint64(n - 1) * recordLength;
    // A record only has to start inside the file: in a 5000-byte hlp.rtf, record 2 is the last
    // 2000 bytes padded with blanks, but record 3 fails.
    if (n < 1 || offset >= file.value.size())
        return {{}, StoreError::failed(path, QStringLiteral("record %1 does not exist.").arg(n))};
    return {file.value.mid(offset, recordLength).leftJustified(recordLength, ' '), {}};
}

StoreResult<QByteArray> readDetail(const DataFolder &folder, int n)
{
    return readRecord(folder, detailFileName(), DetailRecordLength, n);
}

StoreResult<QByteArray> readShort(const DataFolder &folder, int n)
{
    return readRecord(folder, shortFileName(), ShortRecordLength, n);
}

StoreResult<QByteArray> readTutorialPage(const DataFolder &folder, int page)
{
    return FileBytes::readFile(folder.help(tutorialFileName(page)));
}

StoreResult<QStringList> readManual(const DataFolder &folder)
{
    const QString path = folder.help(manualFileName());
    StoreResult<QByteArray> file = FileBytes::readFile(path);
    if (!file.ok())
        return {{}, file.error};
    // The last record must start inside the file, so the file needs at least 13 × 3350 + 1 = 43551
    // bytes.
    if (file.value.size() < qint64(ManualRecords - 1) * ManualRecordLength + 1)
        return {{}, StoreError::failed(path, QStringLiteral("it holds fewer than %1 records.").arg(ManualRecords))};
    QStringList records;
    for (int n = 1; n <= ManualRecords; ++n)
        records << Cp1252::decode(file.value.mid(qint64(n - 1) * ManualRecordLength, ManualRecordLength)
                                      .leftJustified(ManualRecordLength, ' '));
    return {records, {}};
}

} // namespace HelpFiles
