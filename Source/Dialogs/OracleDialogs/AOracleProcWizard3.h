// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle forms: AOracleProcWizard3 (template 323), the call wizard's page "Define values": the
// named IN and IN OUT arguments of the unit of the work tree's current node (or of the package
// member chosen on the entry-point page, by its overload when it has one) in position order, one
// row each in a three-column combo box ("Variable", "Type", "Value"), and the value list the
// test-block generator reads: one text per row, in row order, empty until a value is typed (at
// most 4000 characters). A typed value goes to the row selected last; before any row is
// selected, to the first. The list, the current row and the package flag belong to the page,
// that is to one run of the wizard. Built on the stack of a tree node's Execute; user-interface
// thread only (the statements run on a worker).
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/CFuncWizardComboBox.h"

#include "core/CStringArray.h"

class AConnection;
class AOracleProcWizard4;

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
        kMaxValueLength = 4000,
    };

    // The value list emptied, the package flag cleared, the current row 0.
    explicit AOracleProcWizard3(CWnd* pParent = nullptr);

    // Whether sys.all_arguments lists a named argument whose direction holds IN for the unit
    // (outside a package), or with bPackage for any member of the package of that name; the
    // package flag becomes bPackage. FALSE also when the statement fails (no message).
    BOOL HasInArguments(AConnection* pConnection, const CString* pSchema, const CString* pName,
                        BOOL bPackage);
    // The statement HasInArguments runs (quotes doubled).
    static CString InArgumentsStatement(const CString& schema, const CString& name, BOOL bPackage);
    // The argument list's statement: of a unit outside a package, or of the member of a package
    // (overload: the member's overload number, empty for one that is not overloaded).
    static CString ArgumentsStatement(const CString& schema, const CString& name, BOOL bPackage,
                                      const CString& member, const CString& overload);
    // The page the chosen member's overload is read from (not owned; null for a unit).
    void SetEntryPointPage(AOracleProcWizard4* pEntryPoint) { m_pEntryPoint = pEntryPoint; }
    // Lists the arguments of the current node again (the member from the hand-over text for a
    // package), the value list anew with one empty text per row and the current row 0. Nothing
    // before the page has its window.
    void FillArguments();
    // The argument list of the entry point chosen on the entry-point page again (FillArguments);
    // nothing before the page has its window.
    void ReloadArguments() { FillArguments(); }
    // One text per argument row, in position order.
    CStringArray* GetValues() { return &m_values; }
    BOOL IsPackage() const { return m_bPackage; }
    int GetCurrentRow() const { return m_nCurrentRow; }
    CFuncWizardComboBox& GetArgumentCombo() { return m_arguments; }

protected:
    BOOL OnInitDialog() override;
    // The typed text becomes the current row's value (nothing for a row outside the list).
    afx_msg void OnEditChange();
    afx_msg void OnSelectionChange();
    DECLARE_MESSAGE_MAP()

private:
    // The edit part's text as typed (the combo's own reading would give a row's name for its value).
    CString typedText();

    CFuncWizardComboBox m_arguments;
    CStringArray m_values;
    BOOL m_bPackage = FALSE;
    int m_nCurrentRow = 0;
    AOracleProcWizard4* m_pEntryPoint = nullptr;
};
