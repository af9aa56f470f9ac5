// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ATutorial (template 919), the modal "Start or download tutorials" window of the
// main frame's command 32982. It lists the tutorials of the local index with marks and status
// pictures (bitmap 921), starts a tutorial's "<name>_viewlet.html" page through the desktop's URL
// handler, looks for new and updated tutorials on the tutorial server (the setting
// ViewletServer, read by AUtil::DownloadViewletList), downloads and installs the marked ones
// (AUtil::DownloadViewlet) and deletes installed ones. The tutorial folder is the setting
// Viewlet. User-interface thread only; the transfers block the window and poll for Escape.
//
// The index "installedviewlet.ivl" of the tutorial folder (the server's has the same layout),
// one tutorial per line, each line ended by a line feed; lines are read with at most 79 bytes:
//   byte 0       status: 'I' installed, 'N' new on the server, 'U' update on the server
//   bytes 1-10   date; an install writes the UTC date, year over 1-4, month over 6-7, day over
//                9-10, keeping the separators at 5 and 8
//   bytes 11-28  viewlet name, left-aligned, filled with blanks
//   bytes 29-    description
// Written as "%s%s%-18s%s\n" (status, date, name, description). A new index is written to
// "installedviewlet.new" beside it and renamed over the old one in one step.
// A tutorial is three files in the folder: <name>.html, <name>.viewlet and <name>_viewlet.html;
// a download writes each as <file>BAK first and installs the tutorial only when all three came.
#pragma once

#include "ReportCtrl/CReportCtrl.h"
#include "Dialogs/ADialog.h"

#include "core/CStringArray.h"
#include "ui/CImageList.h"

#include <cstdio>
#include <functional>

class ATutorial : public ADialog
{
    DECLARE_DYNAMIC(ATutorial)
public:
    enum : UINT
    {
        IDD = 919,
        kHelpId = 1100,
        kListId = 1372,
        kListFrameId = 1373, // where the list is made
        kStartId = 1369,
        kDeleteId = 1371,
        kLookForNewId = 1000,
        kDownloadId = 3,
        kStatusId = 1508,
        kImagesBitmap = 921,
        kSelectAllCommand = 1135,
        kSelectNewCommand = 1136,
        kSelectUpdateCommand = 1137,
        kUnselectAllCommand = 1138,
    };
    // Images of bitmap 921.
    enum Image : int
    {
        kImageInstalled = 0, // empty
        kImageUpdate = 1,
        kImageNew = 2,
        kImageUnmarked = 3,
        kImageMarked = 4,
    };
    static constexpr int kListRows = 100000; // the list's fixed row count
    static constexpr int kMaxLine = 79;      // bytes of an index line that are read
    static constexpr const char* kIndexName = "installedviewlet.ivl";
    static constexpr const char* kNewIndexName = "installedviewlet.new";

    ATutorial();
    ~ATutorial() override;

    const DWORD* GetHelpIDs() override;

    // ---- The index ----
    // Reads the index into the rows (the marks stay); asks whether to create a missing one.
    void LoadIndex();
    // An empty index file; FALSE when it cannot be made.
    BOOL CreateEmptyIndex();
    // Writes the server's lines as the new index: each tutorial keeps its local status when the
    // server's date is not later than the local one, else "U"; one the local index lacks gets
    // "N". Lines shorter than 30 bytes, lines holding a NUL byte and names that are no plain file
    // name are dropped. TRUE when some line got "U" or "N".
    BOOL MergeServerIndex(const CStringArray& serverLines);
    // Moves the downloaded files of the tutorial in row nRow to their names and marks its line
    // installed today. FALSE after an error box.
    BOOL InstallTutorial(const CString& name, const CString files[3], int nRow);
    // The marked rows through the confirmation list; FALSE when none is marked or on Cancel.
    BOOL DeleteMarkedTutorials();
    // Removes the row's tutorial from the index and, unless it was only new on the server, its
    // files; with bAsk after question 929. Nothing for row -2 or an empty description.
    void DeleteTutorial(int nRow, BOOL bAsk);
    // The index without the lines of the name. FALSE after error box 931.
    BOOL RemoveFromIndex(const CString& name);
    // "installedviewlet.new" renamed over the index. FALSE after error box 931.
    BOOL ReplaceIndex();
    // Deletes the tutorial's three files (a missing one is passed over); status line 938.
    void DeleteTutorialFiles(const CString& name);

    // ---- Pure helpers ----
    // TRUE for a name that can be part of a file name in the folder: not empty, no '/', '\\',
    // ':' and no "..".
    static BOOL IsPlainName(const CString& name);
    // The index line with status 'I' and the date written over bytes 1-10, padded with blanks
    // to 29 bytes first when it is shorter, and ended by one line feed.
    static CString StampInstalled(const CString& line, int nYear, int nMonth, int nDay);
    // "%s%s%-18s%s\n".
    static CString FormatIndexLine(const CString& status, const CString& date, const CString& name,
                                   const CString& description);
    // The three file names of a tutorial.
    static void TutorialFiles(const CString& name, CString files[3]);

    // ---- State, for the window's parts and for tests ----
    const CString& GetFolder() const { return m_strFolder; }
    const CString& GetIndexPath() const { return m_strIndexPath; }
    int GetIndexRowCount() const { return m_nRows; }
    int GetMark(int nRow) const;        // kImageUnmarked or kImageMarked
    int GetStatusImage(int nRow) const; // kImageInstalled, kImageUpdate or kImageNew
    CString GetStatusText(int nRow) const { return cell(m_statusTexts, nRow); }
    CString GetDescription(int nRow) const { return cell(m_descriptions, nRow); }
    CString GetDate(int nRow) const { return cell(m_dates, nRow); }
    CString GetName(int nRow) const { return cell(m_names, nRow); }
    int GetSelectedRow() const { return m_nSelected; }
    void SetSelectedRow(int nRow) { m_nSelected = nRow; }
    // Flips the mark of a row as a double click does (rows with status image 0 keep theirs).
    void ToggleMark(int nRow);
    CString GetStatusLine() const;
    CReportCtrl& GetList() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnStart();
    afx_msg void OnDelete();
    afx_msg void OnLookForNew();
    afx_msg void OnDownload();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNew();
    afx_msg void OnSelectUpdate();
    afx_msg void OnUnselectAll();
    DECLARE_MESSAGE_MAP()

private:
    static CString cell(const CStringArray& list, int nRow);
    // The cell request of the list.
    void fillCell(REPORTITEM& item) const;
    void showContextMenu(CPoint screenPoint);
    // Every row whose status image is nImage (-1: every row) gets the mark.
    void markRows(int nImage, int nMark);
    void setStatus(const CString& text);
    void setStatusById(UINT nId);
    // Reads the folder setting and forms the index paths.
    void readFolder();
    CString folderFile(const CString& name) const;
    // Enables "Look for new" and "Download" when a server is set and the machine is online.
    void enableServerButtons();
    // Writes the index's lines, each as edit leaves it (whole, with its line feed) when it returns
    // TRUE, to "installedviewlet.new"; FALSE (and no new file) when a file cannot be opened or
    // written.
    BOOL copyIndex(const std::function<BOOL(int nLine, CString& line)>& edit);
    // The downloads of the marked new and updated tutorials.
    void downloadMarked();
    // One tutorial's three files; FALSE (its BAK files removed) when one did not arrive.
    BOOL downloadFiles(const CString files[3]);
    // "Ready", or the text that no tutorial server is set.
    void showReady();

    CReportCtrl m_list;
    CImageList m_images;
    CStringArray m_marks;        // "3" or "4", per row; survives reloads
    CStringArray m_statusImages; // "0", "1" or "2"
    CStringArray m_statusTexts;
    CStringArray m_descriptions;
    CStringArray m_dates;
    CStringArray m_names;
    int m_nRows = 0;      // rows read from the index
    int m_nSelected = -2; // -2 none
    CString m_strFolder;
    CString m_strIndexPath;
    CString m_strNewIndexPath;
    BOOL m_bIndexUnusable = FALSE; // creating the index failed: the four buttons stay disabled
    BOOL m_bNoServer = FALSE;      // the setting ViewletServer is empty
};
