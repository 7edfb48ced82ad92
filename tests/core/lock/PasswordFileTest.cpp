/*
 * Tests PasswordFile, which keeps a password as one Argon2id hash line in Entries/19exp.dat.
 * setPassword and remove return an optional failure that is empty on success. storedLine and check
 * return a StoreResult whose ok() reports read errors. check yields Matches, Differs or
 * NoPassword, and an empty file, a blank line and a missing file all mean no password. Each case
 * works in a fresh TempDataFolder.
 */
#include "TempDataFolder.h"

#include "core/lock/PasswordFile.h"
#include "core/lock/PasswordHash.h"

#include <QTest>

// Lets the Check enum serve as a QTest data column.
Q_DECLARE_METATYPE(PasswordFile::Check)

class PasswordFileTest : public QObject
{
    Q_OBJECT

private slots:
    void setPasswordStoresSaltedHashOnly();
    void noPasswordForms_data();
    void noPasswordForms();
    void removeLeavesOneEmptyLine();
    void unreadableFileIsReported();
};

// One hash and two checks: Argon2id is slow by design.
void PasswordFileTest::setPasswordStoresSaltedHashOnly()
{
    TempDataFolder data;
    const PasswordFile file(data.folder);
    // An empty failure means the password was stored.
    QVERIFY(!file.setPassword(QStringLiteral("abc")));

    const QByteArray stored = data.bytes(QStringLiteral("Entries/19exp.dat"));
    QVERIFY2(stored.startsWith("$argon2id$"), stored.constData());
    QVERIFY(stored.endsWith("\r\n"));
    // Exactly one CRLF: the file holds the hash and its line end and nothing more.
    QCOMPARE(stored.count("\r\n"), 1);
    QVERIFY(!stored.contains("abc"));
    // storedLine gives the line without its CRLF; appending the CRLF back must reproduce the
    // file's bytes.
    QCOMPARE(file.storedLine().value.toLatin1() + "\r\n", stored);

    QCOMPARE(file.check(QStringLiteral("abc")).value, PasswordFile::Check::Matches);
    // Matching is case-sensitive: one changed letter gives Differs.
    QCOMPARE(file.check(QStringLiteral("abC")).value, PasswordFile::Check::Differs);
    QCOMPARE(data.bytes(QStringLiteral("Entries/19exp.dat")), stored); // checking writes nothing

    // A fresh salt each time: the same password never gives the same file twice.
    const std::optional<QByteArray> again = PasswordHash::hash(QStringLiteral("abc"));
    QVERIFY(again);
    // The salt makes the hash output differ between calls even for the same password.
    QVERIFY(*again + "\r\n" != stored);
}

void PasswordFileTest::noPasswordForms_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::addColumn<PasswordFile::Check>("check");

    QTest::newRow("one empty line") << true << QByteArray("\r\n") << QString() << PasswordFile::Check::NoPassword;
    QTest::newRow("empty file") << true << QByteArray() << QString() << PasswordFile::Check::NoPassword;
    QTest::newRow("missing file") << false << QByteArray() << QString() << PasswordFile::Check::NoPassword;
    // Text that is not a well-formed hash is still read without error and returned by storedLine
    // as it is; check never matches it.
    QTest::newRow("text that is no hash never matches")
        << true << QByteArray("abc\r\n") << QStringLiteral("abc") << PasswordFile::Check::Differs;
    QTest::newRow("truncated hash never matches")
        << true << QByteArray("$argon2id$v=19$m=65536,t=2,p=1$\r\n") << QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$")
        << PasswordFile::Check::Differs;
}

void PasswordFileTest::noPasswordForms()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    QFETCH(PasswordFile::Check, check);

    TempDataFolder data;
    // The missing-file row writes nothing, so the file is absent rather than empty.
    if (present)
        data.put(QStringLiteral("Entries/19exp.dat"), bytes);
    const PasswordFile file(data.folder);
    const StoreResult<QString> stored = file.storedLine();
    QVERIFY(stored.ok());
    QCOMPARE(stored.value, line);
    const StoreResult<PasswordFile::Check> checked = file.check(QStringLiteral("abc"));
    QVERIFY(checked.ok());
    QCOMPARE(checked.value, check);
}

void PasswordFileTest::removeLeavesOneEmptyLine()
{
    TempDataFolder data;
    data.put(QStringLiteral("Entries/19exp.dat"), "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA\r\n");
    QVERIFY(!PasswordFile(data.folder).remove());
    // Removing the password rewrites the file as one empty line instead of deleting it, and that
    // line reads as NoPassword.
    QCOMPARE(data.bytes(QStringLiteral("Entries/19exp.dat")), QByteArray("\r\n"));
}

void PasswordFileTest::unreadableFileIsReported()
{
    TempDataFolder data;
    // A folder where the file should be cannot be read as a file.
    QDir(data.folder.path(QStringLiteral("Entries"))).mkdir(QStringLiteral("19exp.dat"));
    const PasswordFile file(data.folder);
    QVERIFY(!file.storedLine().ok());
    const StoreResult<PasswordFile::Check> checked = file.check(QStringLiteral("abc"));
    QVERIFY(!checked.ok());
    // A read error still gives Differs as the check value, so a caller that ignores ok() never
    // sees Matches or NoPassword for an unreadable file.
    QCOMPARE(checked.value, PasswordFile::Check::Differs);
    // remove on the blocked path reports a failure.
    QVERIFY(file.remove().has_value());
}

QTEST_GUILESS_MAIN(PasswordFileTest)
#include "PasswordFileTest.moc"
