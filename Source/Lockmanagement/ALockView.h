// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Lock monitor: ALockView, the view of the Oracle lock monitor (document template 8). It lists
// every lock of the instance (v$lock with its session and locked object) in sixteen columns,
// each row inserted at the top: a lock that another session waits for carries the plus box and
// the red cross on light red, a waiting session the red cross on light yellow, any other held
// lock the check mark. A double click on a blocking row inserts the requested locks of its
// waiters below it as detail rows (tree branch images, the lowest the tree end) and a second one
// removes them; Refresh reads the list again, every row collapsed. From the shared session monitor
// view it takes the kills of one or all selected sessions (column 4, the SID), from the session
// monitor the "Session Info" sheet; Release current lock frees the user lock (type UL) of the
// selected row through DBMS_LOCK. Every statement runs through the statement runner; the numbers
// put into the statements are the server's own and are sent only when they are whole numbers.
// The view keeps the connection of the node that was active when it was first shown.
// User-interface thread only.
#pragma once

#include "Sessionmanagement/ASessionMonitorView.h"

class ALockView : public ASessionMonitorView
{
    DECLARE_DYNCREATE(ALockView)
public:
    enum : UINT
    {
        kReleaseLock = 1183,
    };
    // The images of bitmap 259.
    enum LockImage : int
    {
        kEmpty = 0,
        kCross = 1,     // a lock that blocks or waits
        kCheck = 2,     // any other held lock
        kPlus = 3,      // a blocking row that can be expanded
        kMinus = 4,     // an expanded blocking row
        kBranch = 5,    // a detail row
        kBranchEnd = 6, // the lowest detail row of its group
    };
    static constexpr UINT kLockBitmap = 259;
    static constexpr UINT kDetailState = 0x04; // the state bit of a detail row
    static constexpr int kColumns = 16;
    static constexpr int kSidColumn = 4;
    static constexpr int kLockTypeColumn = 6;
    static constexpr int kResource1Column = 12;
    static constexpr int kResource2Column = 13;
    // The palette entries every refresh sets.
    static constexpr COLORREF kBlockingColor = RGB(255, 128, 128);
    static constexpr COLORREF kWaitingColor = RGB(255, 255, 128);

    // ---- Statements (without a window) ----
    static const char* const kLockList;
    // The requested locks of one session; empty for a SID that is no whole number.
    static CString RequestedLocksStatement(const CString& sid);
    // The waiter test and the waiting sessions of one resource; empty unless both ids are whole
    // numbers.
    static CString WaiterTestStatement(const CString& id1, const CString& id2);
    static CString WaitingSessionsStatement(const CString& id1, const CString& id2);
    // The owner, name and type of an object; empty for an id that is no whole number.
    static CString ObjectLookupStatement(const CString& objectId);
    // The DBMS_LOCK release block for a lock id; empty for an id that is no whole number.
    static CString ReleaseLockStatement(const CString& lockId);
    // TRUE for a text of decimal digits only (blanks around them allowed), at most 20 of them.
    static BOOL IsWholeNumber(const CString& text);

    // ---- The list ----
    // Fills the emptied list from the lock list statement (redrawing off meanwhile).
    void RefreshLocks();
    // Inserts the requested locks of the waiters of the blocking lock at display row iRow below
    // it; the count inserted, -1 after an error, 0 when there is no such row.
    int ExpandItem(int iRow) override;
    // Removes the detail rows below the first selected row and shows its plus box again.
    void CollapseItem(int iRow) override;
    // Whether the selected row is a user lock the release command frees.
    BOOL CanReleaseSelectedLock();

    // ---- Commands ----
    afx_msg void OnShowInformation();
    afx_msg void OnReleaseLock();
    afx_msg void OnUpdateReleaseLock(CCmdUI* pCmdUI);
    // A separator, Release current lock, Kill process and Show information.
    void AddContextMenuItems(AMenu* pMenu) override;

protected:
    ALockView() = default;

    UINT GetTabTitleId(BOOL& bDefaultWhenEmpty) const override;
    CString GetTabTitle(BOOL& bDefaultWhenEmpty) const override;
    std::vector<CString> GetCaptions() const override;
    std::vector<int> GetColumnWidths() const override;
    int GetImageColumnCount() const override { return 2; }
    int GetSessionColumn() const override { return kSidColumn; }
    UINT GetBitmapId() const override { return kLockBitmap; }
    UINT GetRefreshCaptionId() const override { return 535; }
    void PrepareListing(AStatementRunner& runner) const override;
    int GetStateImage(const AStatementRunner::Row& row) const override;
    BOOL KillSession(AConnection* pConnection, int nId) override;
    void FillList() override { RefreshLocks(); }
    // The extra row's texts.
    void AfterSetUp() override;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnNothing() {}
    afx_msg void OnUpdateSaveCommands(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Runs a lock statement (fifteen columns); each row gets its object looked up and, with
    // bWaiterTest, a sixteenth cell "1" when another session waits for its resource. FALSE after
    // a failure (a failed waiter test's text went to the output bar); the rows read stay in rows.
    BOOL readLocks(const CString& statement, BOOL bWaiterTest, std::vector<AStatementRunner::Row>& rows);
    // Inserts a lock row at item iItem: its kind's images and colour, columns 2 to 15.
    void insertRow(int iItem, const AStatementRunner::Row& row, int nImage0, int nImage1, int iColor,
                   UINT nState);
};
