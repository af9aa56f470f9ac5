// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid: CMyGridView's SQL history command (see CMyGridView.h): 8751 (Ctrl+Alt+H in the
// result view) has the main frame show its SQL history window.
#include "ResultView/CMyGridView.h"

#include "Services/AMainFrameServices.h"

void CMyGridView::OnSqlHistory()
{
    if (AMainFrameServices* pMain = TarvikMainFrame())
        pMain->ShowSqlHistory();
}
