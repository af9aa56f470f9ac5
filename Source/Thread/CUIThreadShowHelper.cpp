// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor workers: the describe worker.
#include "Thread/CUIThreadShowHelper.h"

CUIThreadShowHelper::CUIThreadShowHelper()
{
    m_bAutoDelete = TRUE;
}

void CUIThreadShowHelper::SetParameters(AConnection* pConnection, const CString& schema,
                                        const CString& object, int x, int y, CWnd* pParent)
{
    m_pConnection = pConnection;
    m_strSchema = schema;
    m_strObject = object;
    m_x = x;
    m_y = y;
    m_pParent = pParent;
}

int CUIThreadShowHelper::Run()
{
    return ExitInstance();
}
