// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: AWorkBarProject, the Project page (dialog 5317) of the work bar's tab control. It
// carries the work tree (control 4) under a row of buttons and the tree-filter chooser, hands
// every notification of the tree to the work bar dialog before the tree's own handling, shows
// the context menu the tree's nodes filled, and keeps the main frame's keyboard shortcuts
// (accelerator table 99) working while it has the focus, except while a label is edited.
// UI thread only.
#pragma once

#include "Tree/AWorkTree.h"
#include "Dialogs/Controls/CTabPageSSL.h"

#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CStatic.h"

#include <memory>

class COleDropTarget;

class AWorkBarProject : public CTabPageSSL
{
    DECLARE_DYNAMIC(AWorkBarProject)
public:
    enum : UINT
    {
        IDD = 5317,
        kIdWorkTree = 4,
        kIdMoveUp = 1631,
        kIdMoveDown = 1632,
        kIdMoveOut = 1633,
        kIdMoveIn = 1634,
        kIdFilterBrowser = 1635,
        kIdFilterChooser = 1093,
        kIdSeparator = 1890,
        kAccelerators = 99,
    };

    AWorkBarProject();
    ~AWorkBarProject() override;

    AWorkTree* GetWorkTree() { return &m_wndWorkTree; }
    CComboBox* GetFilterChooser() { return &m_wndFilter; }
    // The screen point of the last context-menu request (0, 0 before the first).
    CPoint GetContextMenuPoint() const { return m_ptContextMenu; }
    void SetContextMenuPoint(CPoint point) { m_ptContextMenu = point; }
    // TRUE when the page's own drop target is registered.
    BOOL HasDropTarget() const { return m_pDropTarget != nullptr; }

    // The move buttons, on the work tree's first selected item (nothing without one):
    // up past its previous sibling, down past its next sibling, out to its grandparent (last
    // there) and into the next folder among its following siblings (last there).
    void MoveUp();
    void MoveDown();
    void MoveOut();
    void MoveIn();

    // Key presses go through accelerator table 99 for the main frame first (not while the work
    // tree edits a label).
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Shows the work bar's context menu at the point with the main frame as target.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // Commands of the main frame that reach the page go on to the frame.
    afx_msg BOOL OnFrameCommand(UINT nID);
    afx_msg void OnEditText();
    afx_msg void OnUpdateAddObject(CCmdUI* pCmdUI);
    afx_msg void OnDestroy();
    // A filter chosen in the chooser is applied through the active node.
    afx_msg void OnSelchangeFilter();
    // Button 1635: the filter browser; afterwards the chooser is filled again with the choice
    // kept, and applied again when the browser ended with OK.
    afx_msg void OnFilterBrowser();
    DECLARE_MESSAGE_MAP()

private:
    AWorkTree m_wndWorkTree;
    CButton m_wndMoveUp;
    CButton m_wndMoveDown;
    CButton m_wndMoveOut;
    CButton m_wndMoveIn;
    CButton m_wndFilterBrowser;
    CComboBox m_wndFilter;
    CStatic m_wndSeparator;
    std::unique_ptr<COleDropTarget> m_pDropTarget; // accepts drops without acting on them
    HACCEL m_hAccel = nullptr;
    CPoint m_ptContextMenu{0, 0};
};
