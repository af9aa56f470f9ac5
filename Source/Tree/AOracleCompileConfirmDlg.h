// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AOracleCompileConfirmDlg (template 30023), the confirmation of a compile of
// Oracle objects: the objects (or the Oracle folders, schemas and the database) to compile with
// Remove, as in AConfirmDlg, and the compile options. "Compile dependent objects" (1091) offers
// the dependent-object switches 279 and 1394; "Do not compile dependent objects" (1090) the
// switches 1395 and 280; 281 compiles with debug information. The caller reads the objects and
// the seven results after IDOK. Modal; user-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Tree/AConfirmList.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"

#include "ui/CListBox.h"

class AOracleCompileConfirmDlg : public ADialog
{
    DECLARE_DYNAMIC(AOracleCompileConfirmDlg)
public:
    enum : UINT
    {
        IDD = 30023,
        kListId = 1087,
        kRemoveId = 1000,
        kDependentId = 1091,
        kNotDependentId = 1090,
        kSystemObjectsId = 280,
        kOnlyInvalidId = 1395,
        kDependentSystemId = 279,
        kOnlyInvalidDependentId = 1394,
        kDebugInfoId = 281,
        kCompileActiveSource = 32856,
    };

    explicit AOracleCompileConfirmDlg(CWnd* pParent = nullptr);
    ~AOracleCompileConfirmDlg() override;

    void SetOperationText(const CString& text) { m_list.SetOperationText(text); }
    void SetPreferName(BOOL bPreferName) { m_list.SetPreferName(bPreferName); }
    void SetSource(BOOL bUseSelection, CStringArray* pStrings) { m_list.SetSource(bUseSelection, pStrings); }
    void SetCompileDependent(BOOL bDependent) { m_bCompileDependent = bDependent; }
    int GetCount() const { return m_list.GetCount(); }
    ATreeElement* GetObject(int nIndex) const { return m_list.GetObject(nIndex); }

    // The line of an Oracle folder, schema or database node; FALSE for other nodes.
    BOOL FolderLine(ATreeElement* pNode, CString& line) const;

    // Results, read after IDOK.
    BOOL m_bCompileDependent = FALSE;
    BOOL m_bNotCompileDependent = FALSE;
    BOOL m_bDebugInfo = FALSE;              // 281
    BOOL m_bOnlyInvalidDependent = FALSE;   // 1394
    BOOL m_bDependentSystemObjects = FALSE; // 279
    BOOL m_bOnlyInvalid = FALSE;            // 1395
    BOOL m_bSystemObjects = FALSE;          // 280

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual ATreeHost* GetWorkBar();
    afx_msg void OnRemove();
    afx_msg void OnDependent();
    afx_msg void OnNotDependent();
    afx_msg void OnSwitchClicked(UINT nId);
    afx_msg void OnCompileActiveSource();
    DECLARE_MESSAGE_MAP()

    CListBox m_wndList;
    AConfirmList m_list;

private:
    CMacRadioButton m_dependent;
    CMacRadioButton m_notDependent;
    CMacCheckBox m_switches[5]; // 280, 1395, 279, 1394, 281
};
