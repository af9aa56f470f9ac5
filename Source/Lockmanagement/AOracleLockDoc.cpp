// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Lock monitor: AOracleLockDoc — the lock monitor's title (see AOracleLockDoc.h).
#include "Lockmanagement/AOracleLockDoc.h"

#include "Sessionmanagement/AOracleSessionDoc.h"
#include "Sessionmanagement/ASessionMonitorView.h"

IMPLEMENT_DYNCREATE(AOracleLockDoc, ADocument)

void AOracleLockDoc::SetTitle(LPCTSTR lpszTitle)
{
    ATreeElement* pNode = ASessionMonitorView::MonitoredNode();
    ADocument::SetTitle(pNode ? AOracleSessionDoc::BuildTitle(pNode).GetString() : lpszTitle);
}
