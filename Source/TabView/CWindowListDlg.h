// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls and window tabs: CWindowListDlg, the "Windows" dialog (template 285) of the window
// manager's command 301: lists the MDI child windows with their icons and activates, closes,
// minimizes, tiles or cascades the chosen ones. Modal, on the caller's stack; user-interface thread.
#pragma once

#include "ui/CDialog.h"
#include "ui/CListBox.h"

#include <vector>

class CMDIFrameWnd;

class CWindowListDlg : public CDialog
{
public:
    enum : UINT
    {
        IDD = 285,
        kListId = 294,
        kActivateId = 287,
        kCloseId = 288,
        kTileHorzId = 290,
        kMinimizeId = 291,
        kCascadeId = 292,
        kTileVertId = 293,
    };

    explicit CWindowListDlg(CMDIFrameWnd* pFrame);

    BOOL OnInitDialog() override;
    // Lists the MDI client's child windows by title (the list sorts), each item holding its window.
    void FillList();
    // Selects the item of the active child window alone.
    void SelectActive();
    // Enables the buttons for the number of selected items.
    void UpdateButtons();
    // Restores the selected windows, minimizes the others and sends message with wParam to the
    // MDI client (tiling or cascading). The list stays as it is.
    void ArrangeSelected(UINT message, WPARAM wParam);
    CListBox& GetList() { return m_list; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnActivate();
    afx_msg void OnCloseWindows();
    afx_msg void OnMinimize();
    afx_msg void OnTileHorz();
    afx_msg void OnTileVert();
    afx_msg void OnCascade();
    afx_msg void OnSelChange();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    // Refills the list, selects the active child and updates the buttons.
    void Refresh();
    // The indexes of the selected items, last first.
    std::vector<int> SelectedFromLast() const;
    HWND MdiClient() const;

    CMDIFrameWnd* m_pFrame;
    CListBox m_list;
};
