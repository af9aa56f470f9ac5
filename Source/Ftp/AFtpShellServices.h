// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: AFtpShellServices, what the FTP window needs of the main window, which owns the
// program's one FTP session and carries out every FTP command: connecting, disconnecting, the
// list's registration, uploads of dropped files, the start and the end of a label edit and the
// frame's own handlers of the FTP commands. The shell's main frame implements it; the FTP window
// reaches it through the main window. User-interface thread only.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"
#include "ui/WinListView.h"

class CFtpListView;
struct AFX_CMDHANDLERINFO;

class AFtpShellServices
{
public:
    virtual ~AFtpShellServices() = default;

    // The main window's services; null without a main window (or one of another kind).
    static AFtpShellServices* Get();

    // A saved site's name or a host with its login; nulls: the site manager chooses. TRUE when
    // connected.
    virtual BOOL ConnectFtp(const char* pszServer, const char* pszUser, const char* pszPassword) = 0;
    virtual void FtpDisconnect() = 0;
    virtual void SetFtpListView(CFtpListView* pView) = 0;
    // Queues an upload into the current remote folder: a local file as strRemoteName, or a local
    // folder (a path ending in "/") created as strRemoteName (ending in "/").
    virtual void UploadFtpFile(const CString& strLocalPath, const CString& strRemoteName) = 0;
    // The start of a label edit of the list: the row's name is what a rename renames.
    virtual void StartFtpLabelEdit(NMLVDISPINFO* pInfo) = 0;
    // The end of the list's label edit (a rename, or the name of a new folder); item.pszText is
    // null when the edit was cancelled. The list keeps its label: the frame renames the row.
    virtual void FinishFtpLabelEdit(NMLVDISPINFO* pInfo) = 0;
    // The frame's own handler of an FTP command or of its update; FALSE when it has none.
    virtual BOOL RouteFtpCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) = 0;
};
