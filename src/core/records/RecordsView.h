#pragma once

#include "core/store/StoreResult.h"

#include <QString>
#include <QStringList>

class DataFolder;

// The read-only view of saved Records: where they are, the date they were saved, and
// what the windows change while the view is on.
struct RecordsView
{
    QString directory; // real path of the saved Records, without a trailing "/"
    QString dateText;  // settings record 24 of the copy, as saved ("   05 March, 2026")

    // The captions of the toolbar button that enters and ends the view.
    static QString showCaption() { return QStringLiteral("Show Records"); }
    static QString exitCaption() { return QStringLiteral("Exit Records"); }

    // The files a directory must hold to be shown: every one the windows read in the view.
    static QStringList requiredFileNames();

    // Checks a typed entry for showing: a full path, not the data folder or inside it,
    // an existing directory on storage that is there, holding the saved Records' files.
    // The error's message is the program's words for what is wrong.
    static StoreResult<RecordsView> open(const DataFolder &folder, const QString &typed);
};
