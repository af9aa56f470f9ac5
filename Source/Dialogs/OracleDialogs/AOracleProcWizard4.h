// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard4 (template 324), the call wizard's page "Select entry point":
// the members of the package of the work tree's current node (one row per function and per
// procedure, an overloaded member once per overload), the first preselected. The chosen member
// is kept for the whole program and handed over to the values page through the application's
// hand-over text. Built on the stack of a package node's Execute; user-interface thread only
// (the list's statement runs on a worker).
#pragma once

#include "Dialogs/ADialog.h"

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

    // The list's statement for the package's schema and name (quotes doubled).
    static CString EntryPointStatement(const CString& schema, const CString& package);
    // The member chosen last.
    static CString* GetEntryPoint() { return &s_entryPoint; }

protected:
    // The members listed, the first selected; FALSE when the statement fails (its text goes to
    // the trace).
    BOOL OnInitDialog() override;
    afx_msg void OnSelectionChange();
    DECLARE_MESSAGE_MAP()

private:
    static CString s_entryPoint;
};
