/*
 * Finds and starts helper desktop programs. findCommand picks a command from an environment
 * variable, or else the first candidate found on PATH. startCalculator keeps each calculator it
 * starts as a child QProcess, so endCalculators (also run by the destructor) can stop it.
 * openNotes starts the editor detached and does not track it. Both starters return an empty string
 * on success, otherwise a message for the user.
 */
#include "ui/frame/DesktopTools.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
// Tried in order; each entry is a program name followed by its leading arguments.
const QList<QStringList> kCalculators = {
    {QStringLiteral("gnome-calculator")}, {QStringLiteral("kcalc")},        {QStringLiteral("galculator")},
    {QStringLiteral("mate-calc")},        {QStringLiteral("qalculate-qt")}, {QStringLiteral("qalculate-gtk")},
    {QStringLiteral("speedcrunch")},      {QStringLiteral("xcalc")}};

const QList<QStringList> kEditors = {
    {QStringLiteral("libreoffice"), QStringLiteral("--writer")}, {QStringLiteral("abiword")},
    {QStringLiteral("gedit")},    {QStringLiteral("kate")},  {QStringLiteral("mousepad")},
    {QStringLiteral("pluma")},    {QStringLiteral("xed")},   {QStringLiteral("featherpad")}};
} // namespace

DesktopTools::DesktopTools(QObject *parent)
    : QObject(parent)
{
}

DesktopTools::~DesktopTools()
{
    // Stops the calculators that still run before their QProcess children are destroyed with this
    // object.
    endCalculators();
}

QStringList DesktopTools::findCommand(const QList<QStringList> &candidates, const char *overrideVariable)
{
    const QString chosen = qEnvironmentVariable(overrideVariable).trimmed();
    if (!chosen.isEmpty())
        return QProcess::splitCommand(chosen);
    for (const QStringList &command : candidates)
        if (!QStandardPaths::findExecutable(command.first()).isEmpty())
            return command;
    return {};
}

QString DesktopTools::startCalculator()
{
    const QStringList command = findCommand(kCalculators, "QUORVALE_CALCULATOR");
    if (command.isEmpty())
        return QStringLiteral("No calculator program was found on this computer. "
                              "Install one, for example gnome-calculator or galculator.");
    auto *process = new QProcess(this);
    process->start(command.first(), command.mid(1));
    // Waits up to 5 s. A failed start deletes the process at once, so it never enters
    // m_calculators.
    if (!process->waitForStarted(5000)) {
        const QString error = process->errorString();
        delete process;
        return QStringLiteral("The calculator could not be started: ") + error;
    }
    // A finished calculator deletes its own QProcess; its QPointer in m_calculators then reads
    // null.
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    m_calculators.append(process);
    return {};
}

QString DesktopTools::openNotes(const QString &notesFile)
{
    const QStringList command = findCommand(kEditors, "QUORVALE_NOTES_EDITOR");
    if (command.isEmpty())
        return QStringLiteral("No word processor or text editor was found on this computer. "
                              "Install one, for example LibreOffice Writer or gedit, to keep notes.");
    // The notes file becomes the last argument, after the command's own arguments.
    if (!QProcess::startDetached(command.first(), command.mid(1) << notesFile))
        return QStringLiteral("The notes editor \"%1\" could not be started.").arg(command.first());
    return {};
}

void DesktopTools::endCalculators()
{
    for (const QPointer<QProcess> &process : std::as_const(m_calculators)) {
        // Skips calculators whose QProcess is already gone or that have exited.
        if (!process || process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        // Asks the calculator to terminate, then kills it if it is still running after 2 s; this
        // can block up to 2 s per calculator.
        if (!process->waitForFinished(2000))
            process->kill();
    }
    m_calculators.clear();
}

int DesktopTools::runningCalculators() const
{
    int n = 0;
    for (const QPointer<QProcess> &process : m_calculators)
        if (process && process->state() != QProcess::NotRunning)
            ++n;
    return n;
}
