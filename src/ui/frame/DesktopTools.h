#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QProcess;

// The desktop programs the program starts for the user: a calculator, which it ends
// again when it ends itself, and a word processor on the notes file.
class DesktopTools : public QObject
{
    Q_OBJECT
public:
    explicit DesktopTools(QObject *parent = nullptr);
    ~DesktopTools() override;

    // Each returns an empty text on success, otherwise a message for the user.
    QString startCalculator();
    QString openNotes(const QString &notesFile);

    // Ends every calculator this program started and that still runs.
    void endCalculators();
    int runningCalculators() const;

    // The first program of the list found on PATH; the environment variable, when set,
    // names the program (and its leading arguments) instead.
    static QStringList findCommand(const QList<QStringList> &candidates, const char *overrideVariable);

private:
    QList<QPointer<QProcess>> m_calculators;
};
