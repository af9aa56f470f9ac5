// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AMSSQLSessionDoc — the SQL Server monitor's title (see AMSSQLSessionDoc.h).
#include "Sessionmanagement/AMSSQLSessionDoc.h"

#include "Tree/ATreeElement.h"
#include "Sessionmanagement/ASessionMonitorView.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AMSSQLSessionDoc, CSampleDoc)

CString AMSSQLSessionDoc::BuildTitle(ATreeElement* pNode)
{
    CString server = pNode->GetConnectionInfo4(), user = pNode->GetConnectionInfo1(),
            database = pNode->GetConnectionInfo3();
    if (server.IsEmpty())
        server = "localhost";
    if (user.IsEmpty())
        user = AfxLoadText(389); // "(Defaultuser)"
    CString at;
    if (!database.IsEmpty())
        at.Format("%s %s", AfxLoadText(390).GetString(), database.GetString()); // "at"
    CString title;
    title.Format(AfxLoadText(1370), server.GetString(), user.GetString(), at.GetString());
    return title;
}

void AMSSQLSessionDoc::SetTitle(LPCTSTR lpszTitle)
{
    ATreeElement* pNode = ASessionMonitorView::MonitoredNode();
    CDocument::SetTitle(pNode ? BuildTitle(pNode).GetString() : lpszTitle);
}
