// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Dialog framework: CTabPageSSL, a page of a CTabCtrlSSL: a modeless child dialog on ADialog made
// from a child template. It does not close on Enter or Escape, never restores a remembered
// placement, can shrink to nothing, lays out its anchored controls when resized, and passes its
// commands and notifications on to its parent, the tab control (which passes them to the dialog
// that holds it). User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

class CTabPageSSL : public ADialog
{
    DECLARE_DYNCREATE(CTabPageSSL)
public:
    // No template: CTabCtrlSSL::AddPage makes the page from one with Create.
    CTabPageSSL();
    CTabPageSSL(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~CTabPageSSL() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
