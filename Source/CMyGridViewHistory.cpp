// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CMyGridView's SQL history command (see CMyGridView.h): 8751 (Ctrl+Alt+H in the
// result view) has the main frame show its SQL history window.
#include "CMyGridView.h"

#include "CMainFrame.h"
#include "CTarvikApp.h"

void CMyGridView::OnSqlHistory()
{
    CTarvikApp* pApp = TarvikGetApp();
    if (CMainFrame* pMain = pApp ? pApp->GetMainFrame() : nullptr)
        pMain->ShowSqlHistory();
}
