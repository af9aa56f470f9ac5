// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlUsermanagerView, the view of the MySQL user manager (document template 33):
// one report row per account of mysql.user (its Host, User and privilege columns) with its
// fourteen global privileges as cell images: 1 granted, 2 not granted, 3 to be granted, 4 to be
// revoked. A double click flips one cell, the context menu all cells of the selected rows. Save
// sends one GRANT or REVOKE ... ON *.* of the cell's privilege per changed cell (the Grant column
// is the grant option), writes each refusal's text to the output bar and 824 only when every
// change went through; Delete drops the selected accounts (DROP USER). Every statement goes
// through the statement runner, the connection held. The document is modified while changes are
// pending. User-interface thread only.
#pragma once

#include "ReportCtrl/CReportView.h"

#include "ui/CImageList.h"

class AConnection;

class AMySqlUsermanagerView : public CReportView
{
    DECLARE_DYNCREATE(AMySqlUsermanagerView)
public:
    enum CellImage
    {
        kUserImage = 0,
        kGranted = 1,
        kNotGranted = 2,
        kToGrant = 3,
        kToRevoke = 4,
    };
    enum : UINT
    {
        kRevokeAll = 1128,
        kGrantAll = 1129,
        kToggleAll = 1130,
        kDeleteEntries = 1131,
        kSaveObject = 32851,
        kRefresh = 32848,
    };
    static constexpr int kColumnCount = 17;
    static constexpr int kFirstPrivilegeColumn = 3;
    static constexpr int kGrantColumn = 13;

    // ---- Without a window ----
    // The statement the grid is read with: Host, User and the fourteen privilege columns of
    // mysql.user, in the grid's order.
    static CString BuildUsersSelect();
    // The image a cell gets from a double click (nCommand 0) or from a whole-row command; a cell
    // without privilege image is left as it is.
    static int FlipImage(int nImage, UINT nCommand);
    // The mysql.user column of a privilege column ("select_priv" ...), empty for any other column.
    static CString GetPrivilegeColumn(int nColumn);
    // The statement of one changed cell: GRANT or REVOKE of the column's privilege ON *.* TO or
    // FROM 'user'@'host' (the Grant column: WITH GRANT OPTION, REVOKE GRANT OPTION); empty for a
    // cell that is not pending.
    static CString ChangeStatement(int nColumn, int nImage, const CString& user, const CString& host);

    // ---- The grid ----
    // Reads mysql.user into the grid (redrawing off); FALSE with the server's text in a box.
    BOOL FillUsers();
    // Cells with image 3 or 4 over all rows and the shown columns.
    int CountChanges();
    // Sends the pending changes (Algorithms of Save); TRUE when every one went through.
    BOOL SaveChanges();
    BOOL IsModified() const { return m_bModified; }
    AConnection* GetConnection() const { return m_pConnection; }

    void OnInitialUpdate() override;

    afx_msg void OnRefresh();
    afx_msg void OnRevokeAll();
    afx_msg void OnGrantAll();
    afx_msg void OnToggleAll();
    afx_msg void OnDeleteEntries();
    afx_msg void OnSaveObject();
    // Flips the cell a double click hit.
    void FlipCell(int iItem, int iColumn);

protected:
    AMySqlUsermanagerView() = default;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void setUp();
    void setModified(BOOL bModified);
    void setCellImage(int iItem, int iColumn, int nImage);
    void wholeRows(UINT nCommand, UINT nQuestion);
    void reload();

    AConnection* m_pConnection = nullptr; // the node's, at first show; not owned
    CImageList m_images;
    BOOL m_bModified = FALSE;
    BOOL m_bSetUp = FALSE;
};
