/*
 * Reads an OFX or QFX statement in two passes over the same file. ofxScan first finds each
 * <STMTTRN> and <INVTRAN> in the decoded text and keeps its line, its raw DTPOSTED and TRNAMT
 * texts, and a FITID index into that list. libofx then parses the file from its path and calls
 * ofxTransaction once per transaction. That callback matches the call to a scanned entry by FITID,
 * or else by order, and checks the raw texts against libofx's values. read runs the header checks,
 * the scan and then libofx, in that order. Afterwards, scanned entries libofx never handed over
 * become problems.
 */
#include "core/import/OfxReader.h"

#include "core/import/StatementAmount.h"
#include "core/import/StatementText.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <libofx/libofx.h>

#include <cmath>

// libofx writes its findings to stderr unless these switches are off.
extern int ofx_ERROR_msg;
extern int ofx_WARNING_msg;
extern int ofx_INFO_msg;
extern int ofx_STATUS_msg;
extern int ofx_PARSER_msg;

namespace {

// The texts of one <STMTTRN> element as the file writes them.
struct OfxRawTransaction
{
    // 1-based line of the element's opening tag, counted by ofxScan.
    int line = 0;
    bool investment = false; // an <INVTRAN>: a trade, dividend or the like of a broker's account
    QString posted; // DTPOSTED
    QString amount; // TRNAMT
};

// State shared between read and the libofx callback through the context pointer: filled by
// ofxScan, updated by each ofxTransaction call, and read back by read.
struct OfxCollect
{
    QList<OfxRawTransaction> raw; // in file order
    QHash<QString, int> byFitId;  // FITID -> index into raw
    QList<bool> delivered;        // which raw transactions libofx handed over
    int next = 0;                 // the raw transaction libofx hands over next
    Statement statement;
};

// 1 plus the newlines before `offset`. For example, an offset on the third line has two newlines
// before it, which gives 3. read passes the text's size to get the number of the last line.
int ofxLineAt(const QString &text, int offset)
{
    return int(QStringView(text).left(offset).count(QLatin1Char('\n'))) + 1;
}

// The text after <TAG> up to the next tag or line end, within [from, to).
QString ofxElement(const QString &text, QLatin1String tag, int from, int to)
{
    // Searches only the element's own span, so a tag of the next transaction is never taken. Only
    // the first match in the span is used.
    const QStringView range = QStringView(text).mid(from, to - from);
    const qsizetype at = range.indexOf(tag, 0, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    qsizetype end = at + tag.size();
    // The value stops at '<' or a line end, so both the SGML form "<TRNAMT>-12.50" and the XML
    // form "<TRNAMT>-12.50</TRNAMT>" give "-12.50".
    while (end < range.size() && range[end] != QLatin1Char('<') && range[end] != QLatin1Char('\r')
           && range[end] != QLatin1Char('\n'))
        ++end;
    return range.mid(at + tag.size(), end - at - tag.size()).trimmed().toString();
}

// Records one OfxRawTransaction per opening tag, in file order. Each span runs up to the next
// opening tag or the end of the text.
void ofxScan(const QString &text, OfxCollect &collect)
{
    // Bank transactions and investment transactions, in the order libofx hands them over.
    static const QRegularExpression start(QStringLiteral("<(STMTTRN|INVTRAN)>"),
                                          QRegularExpression::CaseInsensitiveOption);
    QList<int> starts;
    QList<bool> investment;
    // All starts are collected first, so each span can end at the following start.
    for (auto it = start.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        starts << int(match.capturedStart());
        investment << (match.capturedView(1).compare(QLatin1String("INVTRAN"), Qt::CaseInsensitive) == 0);
    }
    int counted = 0; // the lines before `counted` are in `line`
    int line = 1;
    for (int i = 0; i < starts.size(); ++i) {
        const int from = starts[i];
        const int to = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
        line += int(QStringView(text).mid(counted, from - counted).count(QLatin1Char('\n')));
        counted = from;
        OfxRawTransaction raw;
        raw.line = line;
        raw.investment = investment[i];
        raw.posted = ofxElement(text, QLatin1String("<DTPOSTED>"), from, to);
        raw.amount = ofxElement(text, QLatin1String("<TRNAMT>"), from, to);
        const QString fitId = ofxElement(text, QLatin1String("<FITID>"), from, to);
        // The first transaction with a given FITID keeps it. A repeated FITID then maps to that
        // first one, and an empty FITID is never indexed.
        if (!fitId.isEmpty() && !collect.byFitId.contains(fitId))
            collect.byFitId.insert(fitId, int(collect.raw.size()));
        collect.raw << raw;
    }
    // One flag per scanned transaction, all unset until ofxTransaction marks them.
    collect.delivered = QList<bool>(collect.raw.size(), false);
}

QString ofxQuoted(const QString &text)
{
    // Quotes at most the first 40 characters of a text, for use in messages.
    return QLatin1Char('"') + text.left(40) + QLatin1Char('"');
}

// libofx's transaction callback. Returning 0 lets the parse go on, whether the transaction is
// taken, counted or made a problem.
int ofxTransaction(const struct OfxTransactionData data, void *context)
{
    OfxCollect &collect = *static_cast<OfxCollect *>(context);
    const QString fitId = data.fi_id_valid ? QString::fromUtf8(data.fi_id).trimmed() : QString();
    // With a known FITID, the scanned index is used. With no FITID or an unknown one, the index is
    // the one after the last match. For example, a match at index 2 makes the next transaction
    // without a FITID take index 3.
    const int index = fitId.isEmpty() ? collect.next : collect.byFitId.value(fitId, collect.next);
    collect.next = index + 1;
    // An index beyond the scan is not marked. `raw` then comes back default with an empty
    // `posted`, so the transaction becomes a "no date" problem.
    if (index < collect.delivered.size())
        collect.delivered[index] = true;
    const OfxRawTransaction raw = collect.raw.value(index);
    // Either the scan saw an <INVTRAN>, or libofx reports an investment type other than a bank
    // transaction inside an investment statement.
    if (raw.investment || (data.invtransactiontype_valid && data.invtransactiontype != OFX_INVBANKTRAN)) {
        ++collect.statement.investments; // counted, never listed: it is no spending
        return 0;
    }
    StatementProblem problem{raw.line, {}};

    // The date is the first eight digits; what follows is the time and zone.
    static const QRegularExpression dateForm(QStringLiteral("^(\\d{8})(\\d{4,6}(\\.\\d{1,3})?)?(\\[[^\\]]*\\])?$"));
    // The pattern requires exactly eight leading digits, then an optional time, fraction and
    // bracketed zone. "20240131120000[-5:EST]" gives "20240131". Any other text gives an invalid
    // date.
    const QRegularExpressionMatch date = dateForm.match(raw.posted);
    const QDate posted = date.hasMatch() ? QDate::fromString(date.captured(1), QStringLiteral("yyyyMMdd")) : QDate();
    const std::optional<StatementAmount::Rounded> amount = StatementAmount::parseOfx(raw.amount);
    // The NAME is used, or the MEMO when libofx has no NAME.
    const QString payee = StatementText::cleanPayee(
        data.name_valid ? QString::fromUtf8(data.name) : data.memo_valid ? QString::fromUtf8(data.memo) : QString());
    // The checks run in order, and only the first failing one is reported.
    if (raw.posted.isEmpty())
        problem.reason = QStringLiteral("the transaction has no date (DTPOSTED)");
    else if (!posted.isValid())
        problem.reason = QStringLiteral("the date %1 is not a date").arg(ofxQuoted(raw.posted));
    else if (raw.amount.isEmpty() || !data.amount_valid)
        problem.reason = QStringLiteral("the transaction has no amount (TRNAMT)");
    // libofx's own reading must agree to the half cent, or one of the two misread it.
    else if (!amount || !(std::fabs(data.amount * 100.0 - double(amount->cents)) <= 0.5 + 1e-6))
        problem.reason = QStringLiteral("the amount %1 is not a number").arg(ofxQuoted(raw.amount));
    else if (payee.isEmpty())
        problem.reason = QStringLiteral("the transaction has no payee (NAME)");
    // A transaction with a problem is listed with its line and is not taken.
    if (!problem.reason.isEmpty()) {
        collect.statement.problems << problem;
        return 0;
    }
    StatementTransaction t;
    t.date = posted;
    t.payee = payee;
    // `amount` is set here, because the amount check above leaves the reason empty only when the
    // amount parsed.
    t.cents = amount->cents;
    t.exactAmount = amount->exact;
    t.fitId = fitId; // empty: told by date, amount and payee as in a QIF or CSV file
    t.account = data.account_id_valid ? QString::fromUtf8(data.account_id).simplified() : QString();
    t.line = raw.line;
    collect.statement.transactions << t;
    return 0;
}

} // namespace

namespace OfxReader {

// Order matters. The cheap text checks end the read early with `error`. The scan must finish
// before libofx starts calling back.
Statement read(const QByteArray &bytes, const QString &path, const QString &fileName)
{
    OfxCollect collect;
    Statement &out = collect.statement;
    const QString text = StatementText::decode(bytes).text;
    // Only the first 4096 characters are trimmed and uppercased. This makes the prefix checks
    // ignore case and leading blanks.
    const QString head = text.left(4096).trimmed().toUpper();
    if (head.isEmpty()) {
        out.error = QStringLiteral("%1 is empty.").arg(fileName);
        return out;
    }
    if (!head.startsWith(QLatin1String("OFXHEADER:")) && !head.startsWith(QLatin1String("<?XML"))
        && !head.startsWith(QLatin1String("<?OFX")) && !head.startsWith(QLatin1String("<OFX>"))) {
        // The message quotes the file's actual first line, untrimmed by the 4096-character cut.
        out.error = QStringLiteral("%1 is not an OFX statement: line 1 should start with OFXHEADER: or <?xml but "
                                   "reads %2.")
                        .arg(fileName, ofxQuoted(text.section(QLatin1Char('\n'), 0, 0).trimmed()));
        return out;
    }
    if (!text.contains(QLatin1String("</OFX>"), Qt::CaseInsensitive)) {
        out.error = QStringLiteral("%1 is cut off: it ends on line %2 before its closing </OFX>.")
                        .arg(fileName)
                        .arg(ofxLineAt(text, int(text.size())));
        return out;
    }
    ofxScan(text, collect);

    // These switches must be set before libofx parses the file.
    ofx_ERROR_msg = ofx_WARNING_msg = ofx_INFO_msg = ofx_STATUS_msg = ofx_PARSER_msg = 0;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, ofxTransaction, &collect);
    // libofx opens the file itself by `path`, so `bytes` must be that file's content for the
    // FITIDs and the order to match.
    const int result = libofx_proc_file(context, QFile::encodeName(path).constData(), OFX);
    libofx_free_context(context);
    // A scanned transaction libofx never handed over is reported at its line, not silently
    // dropped.
    for (int i = 0; i < collect.raw.size(); ++i)
        if (!collect.delivered[i])
            out.problems << StatementProblem{collect.raw[i].line, QStringLiteral("the transaction could not be read")};
    // `error` is set only when nothing at all came out. If libofx failed, the file is damaged.
    // Otherwise, if the scan found non-investment transactions that yielded nothing, for example 5
    // scanned with 2 investments, the message says "none of its 3".
    if (result != 0 && out.transactions.isEmpty() && out.problems.isEmpty())
        out.error = QStringLiteral("%1 is damaged: its OFX could not be read.").arg(fileName);
    else if (out.transactions.isEmpty() && out.problems.isEmpty() && collect.raw.size() > out.investments)
        out.error = QStringLiteral("%1 is damaged: none of its %2 transactions could be read.")
                        .arg(fileName)
                        .arg(collect.raw.size() - out.investments);
    return out;
}

} // namespace OfxReader
