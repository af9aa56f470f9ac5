// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleBreakpoints, a breakpoint record in the application's list.
#include "DBUtilities/Base/AOracleBreakpoints.h"

#include "Services/ATarvikAppServices.h"

#include <mutex>

// Ties a breakpoint record to the application's list for its whole life: the constructor enters it
// and the destructor removes it. Set and SetNumber write the fields without taking the list's
// lock.
IMPLEMENT_DYNAMIC(AOracleBreakpoints, CObject)

AOracleBreakpoints::AOracleBreakpoints()
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        // Once listed, the record can be found by other threads before Set has filled it; its
        // texts are then empty and its kind 0.
        std::lock_guard<std::recursive_mutex> lock(pApp->GetBreakpointListLock());
        pApp->GetBreakpointList()->AddHead(this);
    }
}

AOracleBreakpoints::~AOracleBreakpoints()
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        std::lock_guard<std::recursive_mutex> lock(pApp->GetBreakpointListLock());
        CObList* pList = pApp->GetBreakpointList();
        if (POSITION pos = pList->Find(this))
            pList->RemoveAt(pos);
    }
}

void AOracleBreakpoints::Set(CView* pView, const CString& owner, const CString& name,
                             const CString& nameSpace, const CString& line, const CString& number, int nKind,
                             int nSet)
{
    m_pView = pView;
    m_strOwner = owner;
    m_strName = name;
    m_strNamespace = nameSpace;
    m_strLine = line;
    m_strNumber = number;
    m_nKind = nKind;
    m_nSet = nSet;
}

void AOracleBreakpoints::SetNumber(int nNumber)
{
    // Text and flag change together: 7 stores "7" with flag 1, 0 stores "0" with flag 0.
    m_strNumber.Format("%i", nNumber);
    m_nSet = nNumber != 0 ? 1 : 0;
}
