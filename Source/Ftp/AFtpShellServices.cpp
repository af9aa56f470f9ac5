// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: AFtpShellServices, reached through the main window.
#include "Ftp/AFtpShellServices.h"

#include "ui/CWinApp.h"
#include "ui/CWnd.h"

AFtpShellServices* AFtpShellServices::Get()
{
    return dynamic_cast<AFtpShellServices*>(AfxGetMainWnd());
}
