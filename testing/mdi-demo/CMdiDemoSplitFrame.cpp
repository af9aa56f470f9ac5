// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MDI demonstration (testing only): CMdiDemoSplitFrame (see CMdiDemoSplitFrame.h).
#include "CMdiDemoSplitFrame.h"

#include "ui/CCreateContext.h"

IMPLEMENT_DYNCREATE(CMdiDemoSplitFrame, CMDIChildWnd)

BOOL CMdiDemoSplitFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_split.CreateStatic(this, 1, 2))
        return FALSE;
    return m_split.CreateView(0, 0, pContext->m_pNewViewClass, CSize(220, 0), pContext) &&
           m_split.CreateView(0, 1, pContext->m_pNewViewClass, CSize(0, 0), pContext);
}
