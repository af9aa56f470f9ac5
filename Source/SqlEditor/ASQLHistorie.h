// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ASQLHistorie (template 30001), the modeless "SQL History" window. It lists the
// application's SQL history (AUtil::GetSqlHistory, newest first) with the icon of each entry's
// server kind; a double click (or "Execute statement") puts the statement into the active SQL
// editor, optionally emptying the editor first and running it afterwards; entries are deleted
// singly, by selection or all at once. "Show/Hide SQL" folds the window up to its button row and
// back to its full height. The main frame creates it on the first command 8751 and only shows it
// afterwards; closing hides it. It is destroyed with the main window and then deletes itself and
// clears the frame's pointer. While it exists every new history entry refills its list.
// User-interface thread only (AUtil::AddToSqlHistory carries other threads' entries there).
#pragma once

#include "Dialogs/ADialog.h"
#include "SqlEditor/ASQLListBox.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacMoreButton.h"

class CImageList;

class ASQLHistorie : public ADialog
{
    DECLARE_DYNAMIC(ASQLHistorie)
public:
    enum : UINT
    {
        IDD = 30001,
        kHelpId = 1300,
        kListId = 1087,
        kExecuteOptionId = 1394, // "Direct execute SQL statement": run after insert
        kClearOptionId = 279,    // "Clear browser on select": empty the editor first
        kShowHideId = 1000,
        kLineId = 1443,
        kExecuteCommand = 32911,
        kDeleteAllCommand = 1145,
        kDeleteSelectedCommand = 1131,
        kSelectAllCommand = 1146,
        kDeleteSelectedCaption = 1126, // "Delete selected SQL entries"
        kDeleteAllQuestion = 1128,     // "Are you sure, you want to delete all entries ?"
        kDeleteSelectedQuestion = 872, // "Are you sure, you want to delete all selected entries ?"
    };
    // The smallest size the user can drag the window to, in pixels.
    static constexpr int kMinWidth = 200;
    static constexpr int kMinHeight = 160;

    // pParent (the main frame) owns the window; the work bar's image list is taken now.
    explicit ASQLHistorie(CWnd* pParent);
    ~ASQLHistorie() override;

    // The modeless window from template 30001, hidden until shown. FALSE when it cannot be made.
    BOOL Create();

    // Empties the list and adds one item per history entry, in history order.
    void FillList();

    // The list item of history entry `entry`: its display text (the statement without its number
    // and "-", shortened around its first FROM) and its image number (the entry's leading digits).
    static void GetDisplayText(const CString& entry, CString& text, int& nImage);

    ASQLListBox& GetList() { return m_list; }
    CMacMoreButton& GetShowHideButton() { return m_btnShowHide; }
    // The window's screen rectangle when expanded, kept up to date by user resizes.
    const CRect& GetFullRect() const { return m_rcFull; }

    const DWORD* GetHelpIDs() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter and Escape (and the close button) only hide the window.
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnShowHide();
    afx_msg void OnExecute();
    afx_msg void OnDeleteAll();
    afx_msg void OnDeleteSelected();
    afx_msg void OnSelectAll();
    afx_msg void OnExecuteOption();
    afx_msg void OnClearOption();
    DECLARE_MESSAGE_MAP()

private:
    // The history listener: the window that exists refills its list and redraws.
    static void historyChanged();
    // Takes the window's rectangle (and its client height) as the full one.
    void rememberFullRect();

    CWnd* m_pParent;                    // not owned
    CImageList* m_pImageList = nullptr; // the work bar's; not owned
    ASQLListBox m_list;
    CMacCheckBox m_chkExecute;
    CMacCheckBox m_chkClear;
    CMacMoreButton m_btnShowHide;
    CRect m_rcFull;              // screen rectangle of the expanded window
    int m_nFullClientHeight = 0; // its client height
    BOOL m_bToggling = FALSE;    // set while the window changes its own height
    BOOL m_bSizeSeen = FALSE;    // a size notification has been seen
    CSize m_szLastClient;        // the client size of the last one
};
