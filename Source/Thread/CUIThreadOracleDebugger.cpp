// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: CUIThreadOracleDebugger, the PL/SQL debugger thread (see the header).
#include "Thread/CUIThreadOracleDebugger.h"

void CUIThreadOracleDebugger::SetViews(CMyGridView* pGridView, CSampleView* pSourceView, AChildFrm* pFrame)
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    m_pGridView = pGridView;
    m_pSourceView = pSourceView;
    m_pSourceFrame = pFrame;
}

CMyGridView* CUIThreadOracleDebugger::GetGridView() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pGridView;
}

CSampleView* CUIThreadOracleDebugger::GetSourceView() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pSourceView;
}

AChildFrm* CUIThreadOracleDebugger::GetSourceFrame() const
{
    std::lock_guard<std::mutex> lock(m_viewsLock);
    return m_pSourceFrame;
}
