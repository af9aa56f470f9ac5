// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Session monitors: AOracleSessionDoc — the Oracle monitor's title (see AOracleSessionDoc.h).
#include "Sessionmanagement/AOracleSessionDoc.h"

#include "Tree/ATreeElement.h"
#include "Sessionmanagement/ASessionMonitorView.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(AOracleSessionDoc, ADocument)

CString AOracleSessionDoc::BuildTitle(ATreeElement* pNode)
{
    CString title;
    title.Format(AfxLoadText(498), pNode->GetConnectionInfo3().GetString(),
                 pNode->GetConnectionInfo1().GetString());
    return title;
}

void AOracleSessionDoc::SetTitle(LPCTSTR lpszTitle)
{
    ATreeElement* pNode = ASessionMonitorView::MonitoredNode();
    ADocument::SetTitle(pNode ? BuildTitle(pNode).GetString() : lpszTitle);
}
