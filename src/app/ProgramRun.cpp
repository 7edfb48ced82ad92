#include "app/ProgramRun.h"

#include "app/HeapPolicy.h"
#include "app/TerminationWatcher.h"
#include "core/help/HelpFiles.h"
#include "core/import/ImportFiles.h"
#include "core/store/DataFolder.h"
#include "core/store/DiskFlusher.h"
#include "core/store/FirstRun.h"
#include "core/store/FolderLock.h"
#include "core/store/SettingsFile.h"
#include "core/store/StoreStartup.h"
#include "ui/frame/FrameStyle.h"
#include "ui/frame/MainFrame.h"
#include "ui/kit/Clock.h"
#include "ui/kit/Prompter.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>

int runProgram()
{
    HeapPolicy::keepFreedMemory();
    FrameStyle::install();
    // The windows ask for "MS Sans Serif"; its usual stand-in on Linux is much wider, so
    // labels would clip. Arial's metric-compatible stand-in keeps the design's sizes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"));
    SystemClock clock;
    MessageBoxPrompter prompter;
    // A logout or a kill ends the program as Exit does: the names and an open month are
    // saved. The signals are caught before the folder is locked, so none ends the
    // program outright once it holds the folder. Nobody answers a message box then:
    // what could not be saved is reported without waiting, and a box already shown goes.
    TerminationWatcher termination;
    QPointer<MainFrame> running;
    bool terminated = false;
    QObject::connect(&termination, &TerminationWatcher::terminationRequested, qApp, [&] {
        terminated = true;
        prompter.setUnattended(true);
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
        if (running)
            running->close();
    });
    const DataFolder folder(DataFolder::defaultRoot());
    // One program per data folder: a second start is told which one holds it and ends
    // without touching a file.
    FolderLock lock(folder);
    // Ends before the lock is given up: the last change's files reach the disk and its
    // journal goes while this program still holds the folder.
    struct FlushBeforeUnlock {
        ~FlushBeforeUnlock() { DiskFlusher::waitIdle(); }
    } flushBeforeUnlock;
    const FolderLock::Outcome locked = lock.tryLock();
    if (!lock.message().isEmpty())
        prompter.tell(lock.message(), Prompter::appTitle(), Prompter::Icon::Exclamation);
    if (locked != FolderLock::Outcome::Locked)
        return 1;
    // A change cut off by a crash is completed or rolled back, leftovers go, and damaged
    // files are put aside with a word to the user, before anything reads a file.
    const StoreStartup::Report startup = StoreStartup::run(folder, clock.today(), ImportFiles::checks());
    if (startup.failure) {
        prompter.tell(startup.failure->message, Prompter::appTitle(), Prompter::Icon::Critical);
        return 1;
    }
    for (const QString &damaged : startup.damaged)
        prompter.tell(damaged, Prompter::appTitle(), Prompter::Icon::Exclamation);
    // A folder that held settings before this start should hold an undo history too.
    const bool historyExpected = QFileInfo::exists(folder.entries(SettingsFile::fileName()));
    if (const StoreFailure problem = FirstRun::ensureFiles(folder)) {
        prompter.tell(QStringLiteral("Quorvale cannot start: its data folder %1 is not usable.\n%2")
                          .arg(folder.root(), problem->message),
                      QStringLiteral("Quorvale"), Prompter::Icon::Critical);
        return 1;
    }
    // Without its help texts the program still runs; the help window says what is missing.
    if (const StoreFailure problem = HelpFiles::ensureFiles(folder))
        prompter.tell(problem->message, Prompter::appTitle(), Prompter::Icon::Exclamation);
    if (terminated)
        return 0;
    MainFrame frame(folder, prompter, clock);
    frame.setHistoryExpected(historyExpected);
    prompter.setParent(&frame);
    running = &frame;
    // So does the desktop session ending while the program runs.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &frame, [&frame, &prompter] {
        prompter.setUnattended(true);
        frame.endProgram();
        prompter.setUnattended(false);
    });
    frame.startUp();
    return terminated ? 0 : QApplication::exec();
}
