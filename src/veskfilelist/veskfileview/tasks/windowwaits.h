#pragma once

#include <QObject>

// What the window waits for, each by its kind, as a progress manager holds its tasks: the one
// owner of the window's busy state. Whatever a user's action has to wait for holds its kind while
// it is out, and the window shows the wait for as long as any kind is held, whatever order they
// end in: the pane and its rows take the busy pointer, and while a change of the disk or the
// company's word for a save is awaited, OK and New Directory, which would start it a second time,
// are disabled.
//
// Owned by the content pane; the questions to the disk, the navigation's looks, the open's
// download and the save's answers hold their kinds in it. GUI thread only.
class WindowWaits final : public QObject
{
    Q_OBJECT

public:
    enum Kind : int {
        DiskAnswer = 0x1,     // an action's question to the disk, or an action that waits for one
        DownloadReply = 0x2,  // the cloud's reply to an open's download
        PathLook = 0x4,       // the look at a local location that is opened
        FolderLook = 0x8,     // the navigation's look at the folders of the next location
        CompanyLimits = 0x10, // a save to the disk that waits for the company's limits
        CloudAnswer = 0x20,   // a save that waits for its cloud folder or for the service's word
    };

    using QObject::QObject;

    void hold(Kind kind, bool waiting);
    bool isWaiting() const { return m_kinds != 0; }
    bool isWaitingFor(Kind kind) const { return m_kinds & kind; }
    // A second OK or New Directory would start again what is awaited.
    bool holdsActions() const { return m_kinds & (DiskAnswer | CompanyLimits); }

signals:
    void changed();

private:
    int m_kinds = 0;
};
