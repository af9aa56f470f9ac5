// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: AMergeShellServices, reached through the main window.
#include "Merge/AMergeShellServices.h"

#include "ui/CWinApp.h"
#include "ui/CWnd.h"

AMergeShellServices* AMergeShellServices::Get()
{
    return dynamic_cast<AMergeShellServices*>(AfxGetMainWnd());
}
