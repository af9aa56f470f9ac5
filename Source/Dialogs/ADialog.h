// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: ADialog, the common base of nearly every dialog and dialog page (property
// and tool dialogs, login dialogs, the message dialogs, the tab pages). On top of the resizable
// base it adds: context help by help id (F1, Shift+F1 and WM_HELP, through WinHelp or HTML help,
// with the "HelpID" boxes first when the program runs with SHOWHELP); the per-dialog switch
// "Save Dialogparameter" (popup command 1144) that makes the dialog remember its placement; a
// pin for dialogs that hide when they lose activation; and the script hot keys served before any
// dialog key handling. No Qt; user-interface thread only.
//
// Registry values under HKEY_LOCAL_MACHINE\Software\Tarvik\Dialogs (N = the dialog's template id):
//   "DialogParameter_N"  "TRUE" or "FALSE" (only exactly "TRUE" switches remembering on)
//   "DialogValues_N"     the placement, see ResizableDialog.h
//
// The pin: desktops on Linux do not hand title-bar icon clicks to the program, so the pin is the
// second item of the dialog's popup menu (command kPinCommand); the window icon shows the pinned
// (5197) or unpinned (5198) push pin.
#pragma once

#include "AMenu/AMenu.h"
#include "Dialogs/ResizableDialog.h"

#include "ui/HtmlHelp.h"

class AControlBinding;

class ADialog : public ResizableDialog
{
    DECLARE_DYNAMIC(ADialog)
public:
    enum : UINT
    {
        kRememberCommand = 1144, // "Save Dialogparameter"
        kRememberString = 1124,
        kPinCommand = 30990, // pin or unpin the dialog (dialogs with title icons)
        kPinString = 30990,
        kPinnedIcon = 5197,
        kUnpinnedIcon = 5198,
        kShowHelpIdString = 1368, // "HelpID : %i"
        kNoHelpIdString = 1369,   // "No HelpID found !!!!!!"
    };

    ADialog();
    explicit ADialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~ADialog() override;

    // Before OnInitDialog: whether the dialog shows the pin and hides when it loses activation.
    void EnableTitleIcons(BOOL bEnable) { m_bTitleIcons = bEnable; }
    BOOL IsPinned() const { return m_bPinned; }
    // Sets the big and small window icon to the pinned or unpinned push pin.
    void UpdateTitleIcon();

    // FALSE when remembering is not allowed or the key cannot be read; TRUE when the dialog's
    // "DialogParameter_N" holds exactly "TRUE".
    BOOL IsPlacementRemembered();
    // With the switch on: turns placement saving on and applies the stored placement; TRUE.
    BOOL RestoreWindowPlacement();
    // Stores the switch in the registry; on: remembers (and applies at once) the placement,
    // off: stops saving it.
    void SetRememberPlacement(BOOL bRemember);
    BOOL GetRememberPlacement() const { return m_bRemembered; }
    // FALSE keeps the dialog from ever reading the switch (tab pages).
    void AllowRememberPlacement(BOOL bAllow) { m_bAllowRemember = bAllow; }

    // Copies the control's text into text; returns its length.
    int GetItemText(int nControlId, CString& text);
    void SetModifyMode(BOOL bModify) { m_bModifyMode = bModify; }
    BOOL GetModifyMode() const { return m_bModifyMode; }

    void SetHelpContextId(int nId) { m_nHelpContextId = nId; }
    int GetHelpContextId() const { return m_nHelpContextId; }
    UINT GetDialogId() const { return m_nDialogId; }
    AMenu& GetPopupMenu() { return m_menu; }

    // The help table: (control id, help id) pairs ending with a zero control id; null in the base.
    virtual const DWORD* GetHelpIDs();
    // Context menu of a list control of the dialog (screen coordinates); nothing in the base.
    virtual void OnControlContextMenu(int nControlId, int x, int y);
    virtual void SetBinding(AControlBinding* pBinding) { m_pBinding = pBinding; }
    AControlBinding* GetBinding() const { return m_pBinding; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Forwards to the application's help (CWinApp::WinHelp).
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;

    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnRememberPlacement();
    afx_msg void OnUpdateRememberPlacement(CCmdUI* pCmdUI);
    afx_msg void OnPin();
    DECLARE_MESSAGE_MAP()

    int m_nHelpContextId = 0;
    UINT m_nDialogId = 0;

private:
    void togglePin();
    CString placementEntry() const;
    CString parameterName() const;

    BOOL m_bTitleIcons = FALSE;
    HICON m_hPinnedIcon = nullptr;
    HICON m_hUnpinnedIcon = nullptr;
    BOOL m_bPinned = FALSE;
    BOOL m_bRemembered = FALSE;
    BOOL m_bAllowRemember = TRUE;
    AControlBinding* m_pBinding = nullptr;
    AMenu m_menu;
    BOOL m_bModifyMode = FALSE;
};
