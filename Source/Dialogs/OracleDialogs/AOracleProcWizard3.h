// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard3 (template 323), the call wizard's page "Define values": the
// values of the unit's named IN and IN OUT arguments. So far the page and HasInArguments, which
// the tree nodes ask before they build the wizard; the value list stays empty. Built on the stack
// of a tree node's Execute; user-interface thread only (HasInArguments runs its statement on a
// worker).
#pragma once

#include "Dialogs/ADialog.h"

#include "core/CStringArray.h"

class AConnection;

class AOracleProcWizard3 : public ADialog
{
public:
    enum : UINT
    {
        IDD = 323,
        kArgumentsId = 1093,
        kVariableTitle = 452,
        kTypeTitle = 453,
        kValueTitle = 454,
    };

    // The value list emptied, the package flag cleared.
    explicit AOracleProcWizard3(CWnd* pParent = nullptr);

    // Whether sys.all_arguments lists a named argument whose direction holds IN for the unit
    // (outside a package), or with bPackage for any member of the package of that name. FALSE
    // also when the statement fails (no message). The schema and name as stored (quotes doubled).
    static BOOL HasInArguments(AConnection* pConnection, const CString* pSchema, const CString* pName,
                               BOOL bPackage);
    // The statement HasInArguments runs.
    static CString InArgumentsStatement(const CString& schema, const CString& name, BOOL bPackage);
    // One text per argument row, in position order.
    static CStringArray* GetValues() { return &s_values; }
    static BOOL IsPackage() { return s_bPackage; }

protected:
    BOOL OnInitDialog() override;

private:
    static CStringArray s_values;
    static BOOL s_bPackage;
};
