// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: AConfirmDlg (template 280), which lists the operations a command is about to
// carry out on the selected tree nodes ("Drop object: HR.EMP", "Remove file/clone: ...") or on
// the caller's strings, and lets the user take some out (Remove) before confirming. After IDOK
// the caller processes GetObject(i) for i below GetCount(), skipping null entries, or the strings
// left in its array. Modal, on its caller's stack; user-interface thread only.
#pragma once

#include "Tree/AConfirmList.h"

#include "ui/CDialog.h"
#include "ui/CListBox.h"

class AConfirmDlg : public CDialog
{
    DECLARE_DYNAMIC(AConfirmDlg)
public:
    enum : UINT
    {
        IDD = 280,
        kListId = 1087,
        kRemoveId = 1000,
        kCompileActiveSource = 32856,
    };

    explicit AConfirmDlg(CWnd* pParent = nullptr);
    ~AConfirmDlg() override;

    void SetOperationText(const CString& text) { m_list.SetOperationText(text); }
    void SetPreferName(BOOL bPreferName) { m_list.SetPreferName(bPreferName); }
    // List the work tree's selection, or (bUseSelection FALSE) the strings.
    void SetSource(BOOL bUseSelection, CStringArray* pStrings) { m_list.SetSource(bUseSelection, pStrings); }
    int GetCount() const { return m_list.GetCount(); }
    ATreeElement* GetObject(int nIndex) const { return m_list.GetObject(nIndex); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The work bar whose selection is listed; the application's by default.
    virtual ATreeHost* GetWorkBar();
    afx_msg void OnRemove();
    afx_msg void OnCompileActiveSource();
    DECLARE_MESSAGE_MAP()

    CListBox m_wndList;
    AConfirmList m_list;
};
