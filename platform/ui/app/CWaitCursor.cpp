// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWaitCursor (see CWaitCursor.h).
#include "ui/CWaitCursor.h"

#include "ui/CWinApp.h"

CWaitCursor::CWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(1);
}

CWaitCursor::~CWaitCursor()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(-1);
}

void CWaitCursor::Restore()
{
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(0);
}
