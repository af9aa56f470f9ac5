// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: CFtpListView, the file list of the FTP window (document template 60): four columns
// (Name, Size, Type, Created) whose texts are given on demand, the desktop's file icons, sorting
// by a heading click with folders grouped, the busy animation while a listing runs, in-place
// label edits, the context menus 1743, 1756 and 1757, files and folders dropped from the desktop
// queued as uploads. The window holds no connection: it registers with the main frame, which
// fills it and carries out every FTP command (the view passes its commands on). UI thread only.
#pragma once

#include "Frames/AListView.h"
#include "Ftp/CFtpFileFind.h"

#include "core/CStringArray.h"
#include "ui/CAnimateCtrl.h"

class CFtpFileFind;
class CFtpWandererDoc;

// The record behind one row, owned by the row: made when the row is inserted, freed when the
// list reports the row's deletion.
struct CFtpListItem
{
    CString m_strName;
    ULONGLONG m_nSize = 0;  // bytes; 0 for a folder row made by AddFolderItem
    CString m_strType;      // "Folder" for folders, else the type text of the name
    LONGLONG m_nTimeMs = 0; // last write, milliseconds since 1970 UTC (now for rows made here)
    BOOL m_bFolder = FALSE;
};

class CFtpListView : public AListView
{
    DECLARE_DYNCREATE(CFtpListView)
public:
    enum : UINT
    {
        kIdAnimation = 88,
        kBusyAnimation = 1759,
        kHelpId = 30000,
        kMenuNoSelection = 1743,
        kMenuFolder = 1756,
        kMenuFile = 1757,
        kCloseCommand = 32952,
    };
    enum
    {
        kColumnName,
        kColumnSize,
        kColumnType,
        kColumnCreated,
        kColumnCount
    };

    ~CFtpListView() override;

    // ---- Rows (the main frame fills the list through these) ----
    // A row for the finder's entry (or a listed entry); the new row's index.
    int AddFileFindItem(int nIndex, CFtpFileFind* pFinder);
    // The finder's current entry (name, length, last write in milliseconds since 1970, folder flag).
    static CFtpFileFind::Entry EntryOf(const CFtpFileFind& finder);
    int AddEntryItem(int nIndex, const CFtpFileFind::Entry& entry);
    // A folder row: size 0, time now, type "Folder".
    int AddFolderItem(int nIndex, LPCTSTR lpszName);
    // A file row (time now, type by name); -1 when a row of that name exists in any letter case.
    int AddFileItem(int nIndex, LPCTSTR lpszName, ULONGLONG nSize);
    void RenameItem(int nIndex, LPCTSTR lpszName);
    BOOL IsFolderItem(int nIndex) const;
    ULONGLONG GetItemSize(int nIndex) const;
    CFtpListItem* GetItem(int nIndex) const;
    // The row whose name equals the text in any letter case; -1 when none.
    int FindItemByName(LPCTSTR lpszName) const;

    // ---- Texts ----
    // The size in KB, rounded up and at least 1, digits grouped by ",", then " KB".
    static CString FormatKBSize(DWORD dwLow, DWORD dwHigh);
    // "%d/%0.2d/%0.2d(%d:%0.2d%c)": month, day, two-digit year, hour on the 12-hour clock, minute,
    // 'a' before noon and 'p' from noon on; of the local time given.
    static CString FormatLocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute);
    // The same of a time in milliseconds since 1970 UTC, converted to local time.
    static CString FormatItemTime(LONGLONG nTimeMs);
    // The desktop's description of the name's kind of file; when it has none: the extension
    // upper-cased and " File" ("TXT File"), or "File" for a name without an extension.
    static CString GetTypeName(const CString& strName);
    // The index of the desktop's icon for a folder, or for a file of the name's extension.
    static int IconIndex(const CString& strName, BOOL bFolder);

    // ---- Sorting ----
    // Sorts by the column (0 to 3; -1 the current one) in the current direction; neither the
    // direction nor the current column changes.
    void SortList(int nColumn);
    // A heading click: the current column flips its direction, another column sorts ascending
    // and becomes the current one; then the rows are sorted.
    void ClickColumn(int nColumn);
    int GetSortColumn() const { return m_nSortColumn; }
    static BOOL IsSortAscending() { return s_bAscending; }
    // Negative, zero or positive by the column's rule in the current direction: Name and Size put
    // folders first (last when descending), Type puts them first either way, Created does not
    // group them.
    static int CompareItems(const CFtpListItem* pA, const CFtpListItem* pB, int nColumn);

    // Shows the busy animation over the list (its redraw suspended) or removes it.
    void ShowBusyAnimation(BOOL bShow);
    BOOL IsBusy() const { return m_bBusy; }
    BOOL IsEditing() const { return m_bEditing; }

    CFtpWandererDoc* GetDocument() const;

    // The window's normal placement and show state become the FTP window's saved placement.
    static void WritePlacement(CWnd* pWnd);

    // ---- Dropped files ----
    // Entries "file name|folder path" of a folder: first the folder itself (empty file name), then
    // its files in the order the search returns them, then each sub-folder the same way. Links
    // are not followed: a link to a folder is left out with a trace line.
    static void CollectFolderFiles(const CString& strFolder, CStringArray& entries);
    // Queues the dropped paths as uploads into the current remote folder (folders with their tree).
    void DropPaths(const CStringArray& paths);

    // The frame's handlers for the FTP commands; the base's routing for the others.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // While a label edit is open its keys go straight to the edit control.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;

protected:
    CFtpListView();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnDropFiles(HDROP hDropInfo);
    DECLARE_MESSAGE_MAP()

private:
    int InsertRow(int nIndex, CFtpListItem* pItem);
    static int CALLBACK CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

    CAnimateCtrl* m_pAnimation = nullptr; // made on demand, owned
    int m_nSortColumn = kColumnName;
    BOOL m_bBusy = FALSE;
    BOOL m_bEditing = FALSE;
    static BOOL s_bAscending; // shared by all FTP lists; every new list sets it
};
