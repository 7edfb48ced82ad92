/*
 * Decides whether a data file's bytes are damaged and, at start-up, keeps a copy of each damaged
 * file. The function damage picks a checker from the bare file name: month records, the budget
 * file, settings, scrambled or plain line files, or repeating items. The checkers test the size
 * against the record length, look for stray control bytes, and check field syntax against number
 * limits. checkAndKeepCopies builds a check list for the folder's files plus any extra ones, reads
 * the settings to learn which month files must not be empty, and passes each damaged, readable
 * file to keepCopy.
 */
#include "core/store/DamagedFiles.h"

#include "core/store/Cp1252.h"
#include "core/store/FileBytes.h"
#include "core/store/MonthExpenseFiles.h"
#include "core/store/MonthlyBudgetFile.h"
#include "core/store/RepeatingItemsFile.h"
#include "core/store/Scrambler.h"
#include "core/store/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace {

enum class Kind { None, MonthRecords, BudgetRecords, Settings, ScrambledLines, Lines, RepeatingItems };

Kind kindOf(const QString &fileName)
{
    // The pattern takes a single digit, 10 or 11, so month files run from 0exp.dat to 11exp.dat,
    // and 12exp.dat falls through to the grid-file test.
    static const QRegularExpression month(QStringLiteral("^([0-9]|1[01])exp\\.dat$"));
    if (month.match(fileName).hasMatch() || fileName == MonthExpenseFiles::templateFileName())
        return Kind::MonthRecords;
    if (fileName == MonthlyBudgetFile::fileName())
        return Kind::BudgetRecords;
    if (fileName == SettingsFile::fileName())
        return Kind::Settings;
    if (fileName == QLatin1String("12exp.dat") || fileName == QLatin1String("13exp.dat")
        || fileName == QLatin1String("17exp.dat"))
        return Kind::ScrambledLines;
    if (fileName == QLatin1String("19exp.dat") || fileName == QLatin1String("20exp.dat"))
        return Kind::Lines;
    if (fileName == RepeatingItemsFile::fileName())
        return Kind::RepeatingItems;
    // Any name not matched above gives None, and damage then returns an empty text.
    return Kind::None;
}

// A control character other than TAB, CR and LF, or a NUL. Windows-1252 keeps the
// bytes below 0x20 as those characters, so the bytes tell without decoding.
QString badCharacter(const QByteArray &bytes)
{
    // A year's month files are over a megabyte: a first pass without branches finds
    // whether any byte is out of place, and only then is the first one looked for.
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    // suspect collects a 1 for any byte below 0x20 other than TAB, CR and LF, NUL included. The
    // loop combines booleans with & so that it has no early exit.
    unsigned char suspect = 0;
    for (qsizetype i = 0, n = bytes.size(); i < n; ++i) {
        const unsigned char b = data[i];
        suspect |= (unsigned char)((b < 0x20) & (b != '\t') & (b != '\r') & (b != '\n'));
    }
    if (suspect == 0)
        return {};
    // The first out-of-place byte decides the message: a NUL found before any other control byte
    // gives the NUL text.
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20)
            continue;
        if (b == 0)
            return QStringLiteral("it holds NUL bytes where text belongs");
        if (b != '\t' && b != '\r' && b != '\n')
            return QStringLiteral("it holds control characters where text belongs");
    }
    return {};
}

// Applies the same rule to decoded characters; it is used on unscrambled text, whose control
// characters are not visible in the stored bytes.
QString badCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() == 0)
            return QStringLiteral("it holds NUL bytes where text belongs");
        if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return QStringLiteral("it holds control characters where text belongs");
    }
    return {};
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number as the program writes it: optional sign, digits with at most one point,
// an optional exponent (E or D); blanks around it. Read from the field's bytes: no byte
// of a number lies above 0x7F, so Windows-1252 needs no decoding for it.
bool isNumber(QByteArrayView field, double limit, double *value = nullptr)
{
    // Only blanks are trimmed, so a TAB or any other whitespace left in the field makes it fail at
    // the end test.
    qsizetype at = 0, end = field.size();
    while (at < end && field[at] == ' ')
        ++at;
    while (end > at && field[end - 1] == ' ')
        --end;
    QByteArray text;
    text.reserve(end - at);
    if (at < end && (field[at] == '-' || field[at] == '+'))
        text += field[at++];
    // The count of digits covers both sides of the point, so ".5" has one digit and passes this
    // test, while a lone "." or "-" has none and fails.
    int digits = 0;
    for (; at < end && isDigit(field[at]); ++at, ++digits)
        text += field[at];
    if (at < end && field[at] == '.') {
        text += field[at++];
        for (; at < end && isDigit(field[at]); ++at, ++digits)
            text += field[at];
    }
    if (digits == 0)
        return false;
    if (at < end && (field[at] == 'E' || field[at] == 'e' || field[at] == 'D' || field[at] == 'd')) {
        text += 'E';
        ++at;
        if (at < end && (field[at] == '-' || field[at] == '+'))
            text += field[at++];
        int exponentDigits = 0;
        for (; at < end && isDigit(field[at]); ++at, ++exponentDigits)
            text += field[at];
        // An exponent marker without digits, as in "12E", is not a number.
        if (exponentDigits == 0)
            return false;
    }
    // Anything left after the number, such as "12abc" or an inner blank, makes the field fail,
    // whereas parseAmount would stop there and keep 12.
    if (at != end)
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    // The limit is exclusive. With AmountLimit, 9999999999 passes and 10000000000 fails, and
    // overflow to infinity fails as well.
    if (!ok || !std::isfinite(v) || std::fabs(v) >= limit)
        return false;
    if (value)
        *value = v;
    return true;
}

bool isBlank(QByteArrayView field)
{
    for (const char c : field)
        if (c != ' ')
            return false;
    return true;
}

bool isWholeIn(QByteArrayView field, int low, int high)
{
    double v = 0;
    // "3.0" counts as the whole number 3, but "3.5" does not, and neither does any value outside
    // [low, high].
    return isNumber(field, 1e9, &v) && v == std::floor(v) && v >= low && v <= high;
}

constexpr double AmountLimit = 1e10; // ten digits: the widest field that holds an amount

QString recordSizeDamage(qsizetype size, int recordLength)
{
    // For example, 250 bytes of 100-byte records leave 50 bytes over, and the file is reported.
    if (size % recordLength != 0)
        return QStringLiteral("its size of %1 bytes is not a whole number of %2-byte records")
            .arg(size)
            .arg(recordLength);
    return {};
}

QString settingsDamage(const QByteArray &bytes)
{
    const int length = SettingsFile::RecordLength;
    // The size and character checks run before any record is sliced. The count test then requires
    // at least `allowance` records before any record is read.
    if (QString size = recordSizeDamage(bytes.size(), length); !size.isEmpty())
        return size;
    if (QString bad = badCharacter(bytes); !bad.isEmpty())
        return bad;
    // Records are numbered from 1, so record n starts at byte (n - 1) * length.
    const auto record = [&](int n) { return QByteArrayView(bytes).sliced((n - 1) * length, length); };
    const int records = int(bytes.size() / length);
    if (records < SettingRecord::allowance)
        return QStringLiteral("it holds %1 of its %2 settings records").arg(records).arg(SettingRecord::allowance);
    // The twelve records starting at monthRatio may each be blank or a number below 1e15.
    for (int n = SettingRecord::monthRatio; n < SettingRecord::monthRatio + 12; ++n)
        if (!isBlank(record(n)) && !isNumber(record(n), 1e15)) // a month's ratio of balance to budget
            return QStringLiteral("settings record %1 is not a number").arg(n);
    if (!isWholeIn(record(SettingRecord::periodStartMonth), 0, 11))
        return QStringLiteral("the period's start month is not a month");
    // The latest month may be 12, one above the highest start month allowed.
    if (!isWholeIn(record(SettingRecord::latestMonth), 0, 12))
        return QStringLiteral("the latest month is not a month");
    if (!isWholeIn(record(SettingRecord::entriesMade), 0, 1))
        return QStringLiteral("settings record %1 is neither 0 nor 1").arg(SettingRecord::entriesMade);
    if (!isWholeIn(record(SettingRecord::skipGetStarted), 0, 1))
        return QStringLiteral("settings record %1 is neither 0 nor 1").arg(SettingRecord::skipGetStarted);
    // The allowance is stored as the income sheet shows it: blank when it shows none.
    const QByteArrayView allowance = record(SettingRecord::allowance);
    if (!isBlank(allowance) && !isNumber(allowance, AmountLimit))
        return QStringLiteral("the monthly allowance is not an amount");
    return {};
}

QString budgetDamage(const QByteArray &bytes)
{
    const int width = MonthlyBudgetFile::FieldWidth;
    // Each record is three fields of FieldWidth bytes. The file must hold exactly RecordCount
    // records, so a cut-short file is damaged even when its size is a whole number of records.
    if (QString size = recordSizeDamage(bytes.size(), 3 * width); !size.isEmpty())
        return size;
    if (bytes.size() != MonthlyBudgetFile::RecordCount * 3 * width)
        return QStringLiteral("it holds %1 of its %2 records")
            .arg(bytes.size() / (3 * width))
            .arg(MonthlyBudgetFile::RecordCount);
    if (QString bad = badCharacter(bytes); !bad.isEmpty())
        return bad;
    // Every field is checked in turn. The record number in the message is the field's offset
    // divided by the record size, plus 1: with a width of 10, offset 70 is in record 3.
    for (int at = 0; at < bytes.size(); at += width) {
        const QByteArrayView field = QByteArrayView(bytes).sliced(at, width);
        if (!isBlank(field) && !isNumber(field, AmountLimit))
            return QStringLiteral("record %1 holds \"%2\" where an amount belongs")
                .arg(at / (3 * width) + 1)
                .arg(Cp1252::decode(field.toByteArray()).trimmed());
    }
    return {};
}

QString monthDamage(const QByteArray &bytes, bool isTemplate)
{
    const int length = MonthExpenseFiles::RecordLength;
    if (QString size = recordSizeDamage(bytes.size(), length); !size.isEmpty())
        return size;
    // A month file may hold fewer than Categories records, but the template must hold exactly that
    // many, and neither may hold more.
    const int full = MonthExpenseFiles::Categories * length;
    if (bytes.size() > full || (isTemplate && bytes.size() != full))
        return QStringLiteral("it holds %1 of its %2 records").arg(bytes.size() / length).arg(MonthExpenseFiles::Categories);
    // Month fields are not parsed; only the character rule applies to them.
    return badCharacter(bytes);
}

QString linesDamage(const QByteArray &bytes, bool scrambled)
{
    if (bytes.isEmpty())
        return QStringLiteral("it is empty");
    // This test comes after the empty test so that an empty file gets its own message.
    if (!bytes.endsWith("\r\n"))
        return QStringLiteral("it is cut off before its end");
    if (!scrambled)
        return badCharacter(bytes);
    // For scrambled files the character rule is applied to the unscrambled text, not to the stored
    // bytes.
    const QString text = Cp1252::decode(bytes);
    return badCharacter(Scrambler::unscrambleText(text, text.size()));
}

// The month indexes the budget period has opened, start month .. latest month - 1, as
// the sound settings file holds them; none when the period is not running or the
// settings cannot tell.
QList<int> openMonths(const DataFolder &folder)
{
    const StoreResult<QByteArray> bytes = FileBytes::readFile(folder.entries(SettingsFile::fileName()));
    // A settings file that is damaged or cannot be read gives no opened months, so no month file
    // is blamed for being empty.
    if (!bytes.ok() || !settingsDamage(bytes.value).isEmpty())
        return {};
    const QString text = Cp1252::decode(bytes.value);
    const auto month = [&](int n) {
        return int(text.mid((n - 1) * SettingsFile::RecordLength, SettingsFile::RecordLength).trimmed().toDouble());
    };
    QList<int> months;
    // For example, a start of 3 and a latest of 6 open months 3, 4 and 5. A latest month not above
    // the start opens none.
    for (int m = month(SettingRecord::periodStartMonth); m < month(SettingRecord::latestMonth); ++m)
        months << m;
    return months;
}

// keepCopy uses this to reuse an existing copy that holds the same bytes. A copy that cannot be
// read counts as different.
bool sameBytes(const QString &path, const QByteArray &bytes)
{
    const StoreResult<QByteArray> existing = FileBytes::readFile(path);
    return existing.ok() && existing.value == bytes;
}

} // namespace

namespace DamagedFiles {

QString damage(const QString &fileName, const QByteArray &bytes)
{
    switch (kindOf(fileName)) {
    case Kind::MonthRecords:
        return monthDamage(bytes, fileName == MonthExpenseFiles::templateFileName());
    case Kind::BudgetRecords:
        return budgetDamage(bytes);
    case Kind::Settings:
        return settingsDamage(bytes);
    case Kind::ScrambledLines:
        return linesDamage(bytes, true);
    case Kind::Lines:
        return linesDamage(bytes, false);
    case Kind::RepeatingItems:
        return RepeatingItemsFile::damage(bytes);
    case Kind::None:
        break;
    }
    return {};
}

QString copyPath(const QString &path, const QDate &day)
{
    return path + QStringLiteral(".damaged-") + day.toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList checkAndKeepCopies(const DataFolder &folder, const QDate &today, const QList<Check> &more)
{
    QList<Check> checks;
    // The wrapper passes damage the bare file name, because kindOf matches names without their
    // folder.
    const auto own = [](const QString &relative) {
        const QString name = QFileInfo(relative).fileName();
        return Check{relative, [name](const QByteArray &bytes) { return damage(name, bytes); }};
    };
    // There is one check for each month index from 0 to 11, whether or not the period has opened
    // that month.
    for (int m = 0; m <= 11; ++m)
        checks << own(QStringLiteral("Entries/") + MonthExpenseFiles::monthFileName(m));
    for (const char *name : {"12exp.dat", "13exp.dat", "16exp.dat", "17exp.dat", "18exp.dat", "19exp.dat"})
        checks << own(QStringLiteral("Entries/") + QLatin1String(name));
    checks << own(QStringLiteral("Entries/") + RepeatingItemsFile::fileName());
    // Files passed in `more` are checked after the store's own files, in the order given.
    checks << own(QStringLiteral("System/20exp.dat")) << own(QStringLiteral("System/21exp.dat")) << more;

    // An unopened month's file is empty; one the period has opened holds its records.
    QStringList opened;
    for (int m : openMonths(folder))
        opened << QStringLiteral("Entries/") + MonthExpenseFiles::monthFileName(m);

    QStringList messages;
    for (const Check &check : checks) {
        const QString path = folder.path(check.relative);
        // Missing paths are skipped here, and so are folders standing where a file should be.
        if (!QFileInfo(path).isFile())
            continue; // missing files are made by FirstRun; a folder in the way is reported there
        const StoreResult<QByteArray> bytes = FileBytes::readFile(path);
        // A failed read counts as damage and uses the error's message, but no copy is made of it
        // below.
        QString why = bytes.ok() ? check.damage(bytes.value) : bytes.error->message;
        // The empty-month rule applies only when the checker found nothing else. An empty file for
        // an opened month index gets this message; the same file before its month opens gets none.
        if (why.isEmpty() && bytes.value.isEmpty() && opened.contains(check.relative))
            why = QStringLiteral("it is empty, though the budget period has opened its month");
        if (why.isEmpty())
            continue;
        if (!bytes.ok()) {
            messages << why; // FirstRun reports it again at its check
            continue;
        }
        // Each damaged file that could be read is copied aside and gives exactly one message.
        messages << keepCopy(path, bytes.value, why, today);
    }
    return messages;
}

QString keepCopy(const QString &path, const QByteArray &bytes, const QString &why, const QDate &today)
{
    QString copy = copyPath(path, today);
    // Names are tried in order: the dated name, then "-2", "-3" and so on. The loop stops at the
    // first free name or at one that already holds the same bytes.
    for (int n = 2; QFileInfo::exists(copy) && !sameBytes(copy, bytes); ++n)
        copy = copyPath(path, today) + QLatin1Char('-') + QString::number(n);
    // If the chosen name still exists, it holds the same bytes, so nothing is written and the copy
    // is reported as kept.
    const StoreFailure kept = QFileInfo::exists(copy) ? StoreFailure() : FileBytes::replaceFileOnDisk(copy, bytes);
    const QString native = QDir::toNativeSeparators(path);
    if (kept)
        return QStringLiteral("The file %1 is damaged: %2. A copy of it could not be kept: %3")
            .arg(native, why, kept->message);
    return QStringLiteral("The file %1 is damaged: %2. A copy of it as it was is kept as %3.")
        .arg(native, why, QDir::toNativeSeparators(copy));
}

// Gives files checked through Check, which kindOf does not know, the same rule as the plain line
// files.
QString lineFileDamage(const QByteArray &bytes)
{
    return linesDamage(bytes, false);
}

} // namespace DamagedFiles
