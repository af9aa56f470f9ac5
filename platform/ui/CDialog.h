// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDialog, a window made from a dialog template (DIALOG/DIALOGEX in the program's
// resource scripts, see CResourceScript.h), modal (DoModal) or modeless (Create). The base of the
// program's dialogs, property pages and tab pages.
//
// Creation: the dialog window (class "#32770", DefDlgProc behind the message map) is made hidden
// at the template's size in dialog units of the template's font, the controls are made in template
// order (AfxCreateDlgItems), then WM_INITDIALOG runs OnInitDialog, which fills the controls from
// the members (UpdateData(FALSE)); when it returns TRUE the first tab stop gets the focus.
// Keys: PreTranslateMessage passes keys to IsDialogMessage, so Tab, arrows, Enter (the default
// button, else IDOK), Escape (IDCANCEL) and mnemonics work in modal and modeless dialogs alike.
// IDOK runs OnOK (UpdateData(TRUE), then EndDialog(IDOK)); IDCANCEL and WM_CLOSE run OnCancel.
// DoModal disables the owner for the dialog's life and runs CWnd::RunModalLoop (tests drive it
// through AfxSetModalLoopHook); it returns the EndDialog result, -1 when the dialog cannot be made.
#pragma once

#include "ui/CResourceScript.h"
#include "ui/CWnd.h"
#include "ui/WinDialog.h"

#include <memory>

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: makes the dialog from the template and shows it when the template has WS_VISIBLE.
    // FALSE when the template is unknown, a control cannot be made or OnInitDialog destroyed it.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Modeless from a template in memory.
    virtual BOOL CreateIndirect(const CResourceScript::Dialog& dialogTemplate, CWnd* pParentWnd = nullptr);
    // A later DoModal uses this template instead of a resource.
    BOOL InitModalIndirect(const CResourceScript::Dialog& dialogTemplate, CWnd* pParentWnd = nullptr);

    // Runs the dialog modally; returns what EndDialog was given, -1 when it cannot be made.
    virtual INT_PTR DoModal();
    // Ends a modal dialog with nResult (a modeless one is hidden).
    void EndDialog(int nResult);

    // ---- Controls and focus ----
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    // MAKELONG(id, DC_HASDEFID), or 0 without a default button.
    DWORD GetDefID() const;
    // Dialog units to pixels with this dialog's font.
    void MapDialogRect(LPRECT lpRect) const;
    void SetHelpID(UINT nIDR) { m_nIDHelp = nIDR; }

    // ---- Overridables ----
    // Default: UpdateData(FALSE); TRUE gives the focus to the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnSetFont(CFont* pFont);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCTSTR m_lpszTemplateName = nullptr; // MAKEINTRESOURCE(id) or a name (copied)
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    virtual void OnOK();
    virtual void OnCancel();
    // Makes the window and controls of a template (both creation paths, modal and modeless).
    BOOL CreateDlgIndirect(const CResourceScript::Dialog& dialogTemplate, CWnd* pParentWnd);
    // Adjusts a template before it is made (property pages make theirs child windows).
    virtual void PrepareTemplate(CResourceScript::Dialog& dialogTemplate);
    // The template of this dialog: the one given indirectly, else the resource.
    BOOL LoadTemplate(CResourceScript::Dialog& dialogTemplate) const;
    void SetTemplateName(LPCTSTR lpszTemplateName);

    afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT HandleSetFont(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CString m_strTemplateName; // holds a named template's name for m_lpszTemplateName
    std::unique_ptr<CResourceScript::Dialog> m_pIndirect;
    INT_PTR m_nDialogResult = -1;
};
