// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PL/SQL debugger: AOracleBreakpoints, one breakpoint of a stored unit. Made with new, it adds
// itself at the head of the application's breakpoint list; deleted, it takes itself out of the
// list when it is still there. Both under the list's lock, so any thread may make or delete one.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class CView;

class AOracleBreakpoints : public CObject
{
    DECLARE_DYNAMIC(AOracleBreakpoints)

public:
    AOracleBreakpoints();
    ~AOracleBreakpoints() override;

    // Fills the fields: the editor view it was set in (not owned), the unit's owner and name,
    // its DBMS_DEBUG namespace ("1", "2", "3"), the line (decimal text), the server's breakpoint
    // number ("-1" while not set on the server), the object kind and the set-on-server flag.
    void Set(CView* pView, const CString& owner, const CString& name, const CString& nameSpace,
             const CString& line, const CString& number, int nKind, int nSet);

    // The server's number as the last sending gave it ("%i"; 0: refused) and the set flag with it.
    void SetNumber(int nNumber);

    const CString& GetOwner() const { return m_strOwner; }
    const CString& GetName() const { return m_strName; }
    const CString& GetLine() const { return m_strLine; }
    const CString& GetNumber() const { return m_strNumber; }
    const CString& GetNamespace() const { return m_strNamespace; }
    int GetKind() const { return m_nKind; }
    int IsSetOnServer() const { return m_nSet; }
    CView* GetView() const { return m_pView; }

private:
    CString m_strOwner;
    CString m_strName;
    CString m_strLine;
    CString m_strNumber;
    CString m_strNamespace;
    int m_nKind = 0;
    int m_nSet = 0;           // 1 when the server accepted the breakpoint
    CView* m_pView = nullptr; // not owned
};
