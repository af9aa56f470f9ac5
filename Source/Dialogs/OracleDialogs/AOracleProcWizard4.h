// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard4 (template 324), the call wizard's page "Select entry point":
// the members of the package of the work tree's current node (one row per function and per
// procedure, an overloaded member once per overload, each row keeping its overload number), the
// first preselected. The chosen member and its overload belong to the page (one run of the
// wizard); the member is handed over to the values page through the application's hand-over
// text. Built on the stack of a package node's Execute; user-interface thread only (the list's
// statement runs on a worker).
#pragma once

#include "Dialogs/ADialog.h"

#include <vector>

class AOracleProcWizard4 : public ADialog
{
public:
    enum : UINT
    {
        IDD = 324,
        kMembersId = 1223,
    };

    // The hand-over text emptied.
    explicit AOracleProcWizard4(CWnd* pParent = nullptr);

    // The list's statement for the package's schema and name (quotes doubled): the member's name
    // and its overload number (empty for a member that is not overloaded).
    static CString EntryPointStatement(const CString& schema, const CString& package);
    // The member chosen last; empty before and with an empty list.
    CString* GetEntryPoint() { return &m_entryPoint; }
    // The overload number of the chosen member; empty when it is not overloaded.
    const CString& GetOverload() const { return m_overload; }

protected:
    // The members listed, the first selected; FALSE when the statement fails (its text goes to
    // the trace).
    BOOL OnInitDialog() override;
    afx_msg void OnSelectionChange();
    DECLARE_MESSAGE_MAP()

private:
    CString m_entryPoint;
    CString m_overload;
    std::vector<CString> m_overloads; // of the rows in the order read; a line's item data indexes it
};
