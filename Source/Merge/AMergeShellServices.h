// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: AMergeShellServices, what the compare window needs of the main window
// — the checks before a side is written (read-only target, backup copy), the save-as target,
// opening a pair of files, copying a file over the other side's and rewriting a folder row's result, and the
// references to the open compare window's panes and document that the main window keeps. The shell's main
// frame implements it; the compare window reaches it through the main window. User-interface thread only.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

class CDocument;
class CView;

class AMergeShellServices
{
public:
    virtual ~AMergeShellServices() = default;

    // A read-only target asks for another name (the file dialog may change strPath); FALSE when
    // the user declines or cancels.
    virtual BOOL CheckWritableTarget(CString& strPath) = 0;
    // Copies the file aside before it is overwritten (when backups are on); FALSE stops the save.
    virtual BOOL MakeBackupCopy(const char* pszPath) = 0;
    // Opens the two files in the file compare window (the folder window's double click on a
    // different pair); FALSE when the window could not show them.
    virtual BOOL ShowMergeDoc(const char* pszLeftPath, const char* pszRightPath) = 0;
    // Copies one side's file over the other's (the folder window's copy commands): the target's
    // write check and backup first; FALSE with a one-line text naming the target and the reason.
    virtual BOOL SyncFiles(const char* pszSource, const char* pszTarget, CString& strError) = 0;
    // Stores a new result for the item of a folder window row and rewrites the row with the
    // times read from the files again.
    virtual void UpdateItemStatus(int nResult, int nRow) = 0;

    // The folder or file the compare tool saves into instead of a side's own path; empty: none.
    const CString& GetSaveAsPath() const { return m_strSaveAsPath; }
    void SetSaveAsPath(const CString& strPath) { m_strSaveAsPath = strPath; }

    // The panes of the open compare window (its frame sets them, closing clears them) and its
    // document (cleared when it goes). Not owned.
    CView* m_pLeftMergePane = nullptr;
    CView* m_pRightMergePane = nullptr;
    CDocument* m_pMergeDoc = nullptr;

    // The main window's services, or null.
    static AMergeShellServices* Get();

protected:
    CString m_strSaveAsPath;
};
