#pragma once

#include "savenames.h"

#include <QMetaType>

// What a save needs to know of the disk, gathered in one look on a worker, so that the checks of
// the save run on the GUI thread against it without touching a file system. Each look blocks for
// as long as the file system does; any thread.

// Of the name that the user confirmed, before any question is asked.
struct SaveNameFacts
{
    bool isFolder = false; // a local folder has the name: the save enters it
    WriteTarget target = WriteTarget::Writable;
    TakenNames taken;        // among the names that the caller saves beside the file
    bool isTaken = false;    // the name itself
    DuplicateName duplicate; // the first free numbered name, where one may be needed
};

// Of the folder and the final name, just before the name is handed back.
struct SaveFolderFacts
{
    bool isReady = false;    // a folder that takes files, the cloud's cache made where it lacked
    bool isWritable = false; // for a local folder
    WriteTarget target = WriteTarget::Writable;
    bool isTaken = false;
    bool isWriteDenied = false; // a file could not be made there
};

Q_DECLARE_METATYPE(SaveNameFacts)
Q_DECLARE_METATYPE(SaveFolderFacts)

struct SaveQuestion
{
    QString folder;
    QString fileName;
    bool isLocal = true;
    bool isCacheFolder = false; // the local cache of the host's cloud, made where it lacks
    bool asksOverwrite = false;
    QString besideNames; // those that the caller saves beside the file, joined by ","
    NameTest isTaken;    // must own all that it reads
};

SaveNameFacts lookAtSaveName(const SaveQuestion &question);
// Makes the cloud's cache folder and a file in the folder to test it, unless the test says that
// the save has been given up on.
SaveFolderFacts lookAtSaveFolder(const SaveQuestion &question,
                                 const std::function<bool()> &isCancelled);
