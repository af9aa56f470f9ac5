// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: FindFilesDlg (template 5244), the modal, resizable "Find in files" dialog of the
// main frame's command 8796 (Ctrl+Alt+F). The user names a folder, a name pattern, a size range
// in KB and a text (plain, whole word, match case or a regular expression), or asks for the open
// project's file nodes; the dialog runs its FileFinder, frames the hits in the find pane with a
// header and the summary "Find %i match(es) in %i file(s)", and lists the found files with their
// sizes and times: it replaces or extends its list, removes files from it, or adds them to a
// project folder. Button 1 reads "Cancel" while a search runs and stops it.
//
// The search runs in the user-interface thread; the finder's callback pumps the message queue,
// and while it runs every other top-level window is disabled, so only this dialog (its Cancel
// button, its controls) takes input and no other command can re-enter. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/AEdit.h"
#include "Tree/AProjectTreeCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacButton.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "FindInFiles/FileFinder.h"

#include "ui/CImageList.h"
#include "ui/CListCtrl.h"

#include <vector>

class FindFilesDlg : public ADialog
{
    DECLARE_DYNAMIC(FindFilesDlg)
public:
    enum : UINT
    {
        IDD = 5244,
        kHelpId = 25000,
        kFolderId = 1648,
        kFolderBrowseId = 1650,
        kFileMaskId = 1647,
        kTextId = 1649,
        kSubfoldersId = 1646,
        kProjectFilesId = 1394,
        kSizeId = 1652,
        kSizeFromId = 1653,
        kSizeToId = 1654,
        kWholeWordId = 1842,
        kMatchCaseId = 1843,
        kRegularExpressionId = 1844,
        kScriptPathId = 1845,
        kScriptBrowseId = 1846,
        kReplaceListId = 1656,
        kAddToListId = 1657,
        kRemoveFromListId = 1658,
        kAddToProjectId = 1090,
        kSearchId = 1,
        kStatusId = 1655,
        kProjectTreeId = 1711,
        kResultListId = 1651,
        kBrowseIcon = 5243,
        kRowIcon = 5246,
        kWindowIcon = 99,
        kNoTargetString = 1659,       // "Please select a tree element where to insert the export file."
        kHeaderString = 1671,         // "Search in files for%s%s"
        kCanceledString = 1672,       // "Search in files has been canceled by user"
        kSummaryString = 1673,        // "Find %i match(es) in %i file(s)"
        kInvalidPatternString = 8609, // "This regular expressions is not valid.\n%s"
    };
    // The result modes of a search.
    enum : int
    {
        kModeReplace = 0,
        kModeAddToProject = 1, // also "Add to list", which keeps the list
        kModeRemove = 2,
    };

    explicit FindFilesDlg(CWnd* pParent = nullptr);
    ~FindFilesDlg() override;

    // The finder's callback (pUserData is the dialog): lists or removes a found file, or adds it
    // to the project; shows the progress; then dispatches the pending window messages.
    static void FinderCallback(FileFinder* pFinder, int nCode, void* pUserData);

    // Appends a row for the path: name, folder, size ("%ld KB" above 9 KB, else "%ld B") and the
    // last write time in UTC ("%d-%m-%Y %I:%M %p"; empty when unknown).
    void AddFileToList(const CString& path);
    // The first row whose folder and name make the path (ASCII case ignored), or -1.
    int FindInList(const CString& path) const;
    // "(%d) - %s" with a folder, else "%d items found", in the status text 1655.
    void SetStatus(int nCount, LPCTSTR lpszFolder);
    // After a file with hits: one more file, nHits more hits.
    void AddHits(int nHits);

    // The row texts the list shows for a file of that size and last write time (0: unknown).
    static CString FormatSize(ULONGLONG size);
    static CString FormatTime(time_t time);

    FileFinder& GetFinder() { return m_finder; }
    CListCtrl& GetResultList() { return m_resultList; }
    AProjectTreeCtrl& GetProjectTree() { return m_projectTree; }
    BOOL IsSearching() const { return m_searching; }
    int GetHits() const { return m_hits; }
    int GetFilesWithHits() const { return m_filesWithHits; }

    BOOL m_sizeEnabled = FALSE;
    BOOL m_subfolders = TRUE;
    CString m_fileMask;
    CString m_folder;
    CString m_text;
    int m_sizeFrom = 0;
    int m_sizeTo = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter presses the search button.
    void OnOK() override;
    // Escape and the close box: ignored while a search runs.
    void OnCancel() override;
    const DWORD* GetHelpIDs() override;

    // The first size the dialog had in this program run is the smallest it can be dragged to.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    // The result list (and the project tree in its place) keeps its top-left corner; its right
    // and bottom margins equal its left one.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSearch();
    afx_msg void OnBrowseFolder();
    afx_msg void OnSizeClick();
    afx_msg void OnRegularExpressionsClick();
    afx_msg void OnProjectFilesClick();
    afx_msg void OnShowList();
    afx_msg void OnAddToProject();
    afx_msg void OnResultDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsChecked(UINT nId) const;
    // Reads the controls into the fields.
    void ReadControls();
    // Folder, mask, folder options, the archive rule, the text options and the size range of the
    // fields and controls; the text itself is set by the search.
    void MakeOptions(FileFinder::Options& options, BOOL bRegularExpression);
    // The found file's part of the callback (code 0).
    void OnFileFound(const CString& path);
    // The rectangle of the result list and the project tree.
    void PlaceResultArea(CWnd& wnd);
    // Disables (bDisable) every other enabled top-level window of the program, or enables again
    // those it disabled.
    void DisableOtherWindows(BOOL bDisable);

    int m_resultMode = kModeReplace;
    int m_filesWithHits = 0;
    int m_hits = 0;
    BOOL m_searching = FALSE;
    FileFinder m_finder;
    HTREEITEM m_targetItem = nullptr;
    HICON m_hIcon = nullptr;
    CImageList m_imageList;
    std::vector<HWND> m_disabledWindows;

    AEdit m_folderEdit;
    AEdit m_fileMaskEdit;
    AEdit m_textEdit;
    AEdit m_sizeFromEdit;
    AEdit m_sizeToEdit;
    AEdit m_scriptPath;
    CMacButton m_folderBrowse;
    CMacButton m_scriptBrowse;
    CMacButton m_searchButton;
    CMacCheckBox m_subfoldersBox;
    CMacCheckBox m_projectFilesBox;
    CMacCheckBox m_sizeBox;
    CMacCheckBox m_wholeWordBox;
    CMacCheckBox m_matchCaseBox;
    CMacCheckBox m_regularExpressionBox;
    CMacRadioButton m_replaceListRadio;
    CMacRadioButton m_addToListRadio;
    CMacRadioButton m_removeFromListRadio;
    CMacRadioButton m_addToProjectRadio;
    AProjectTreeCtrl m_projectTree;
    CListCtrl m_resultList;
};
