// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMySqlSessionDoc — the MySQL monitor's title (see AMySqlSessionDoc.h).
#include "Sessionmanagement/AMySqlSessionDoc.h"

#include "Dialogs/MySqlDialogs/AMySqlUsermanagerDoc.h"
#include "Sessionmanagement/ASessionMonitorView.h"

IMPLEMENT_DYNCREATE(AMySqlSessionDoc, CSampleDoc)

void AMySqlSessionDoc::SetTitle(LPCTSTR lpszTitle)
{
    ATreeElement* pNode = ASessionMonitorView::MonitoredNode();
    CDocument::SetTitle(pNode ? AMySqlUsermanagerDoc::BuildTitle(pNode).GetString() : lpszTitle);
}
