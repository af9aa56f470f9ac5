// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: the compare tool's services of the main frame — the compare command, opening
// a folder or file comparison, counting a folder comparison's results, copying a file over the
// other side's for the folder window and rewriting one of its rows.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "Merge/CDirDoc.h"
#include "Merge/CDirFrame.h"
#include "Merge/CDirView.h"
#include "Merge/CMergeChildFrm.h"
#include "Merge/CMergeDoc.h"
#include "Merge/CMergeEditView.h"
#include "Merge/DiffContext.h"
#include "Merge/OpenDlg.h"
#include "Merge/coretools.h"
#include "Merge/paths.h"
#include "Windows/ViewContainer.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MessageBox.h"

namespace
{
constexpr UINT kFileNotFound = 1749; // "File not found: %1"
constexpr int kMergeSourceType = 1;  // the language the compare panes' editor takes

// The counter of each CompareResult code.
constexpr int kCounterOfResult[] = {CMainFrame::kCountLeftFile,        CMainFrame::kCountRightFile,
                                    CMainFrame::kCountDifferent,       CMainFrame::kCountSame,
                                    CMainFrame::kCountError,           CMainFrame::kCountBinarySame,
                                    CMainFrame::kCountBinaryDifferent, CMainFrame::kCountLeftFolder,
                                    CMainFrame::kCountRightFolder};

// "name.extension" of a path; a file without extension keeps the point.
CString PaneTitle(const CString& strPath)
{
    CString strName;
    CString strExtension;
    SplitPathName(strPath, nullptr, &strName, &strExtension);
    CString strTitle;
    strTitle.Format("%s.%s", strName.GetString(), strExtension.GetString());
    return strTitle;
}

// The folder joined with the name of the file that the other path names.
CString FileInFolder(const CString& strFolder, const CString& strFile)
{
    CString strName;
    SplitPathName(strFile, nullptr, &strName, nullptr);
    return HasTrailingSeparator(strFolder) ? strFolder + strName : strFolder + "/" + strName;
}

// The folder compare window's frame, or null.
CDirFrame* FolderFrame()
{
    CDirDoc* pDoc = FolderCompareState().m_pFolderDoc;
    CView* pView = pDoc ? pDoc->GetListView() : nullptr;
    return pView ? dynamic_cast<CDirFrame*>(pView->GetParentFrame()) : nullptr;
}
} // namespace

// ---- Counting ------------------------------------------------------------------------------------

CMainFrame::CompareCounter::CompareCounter(CMainFrame* pFrame) : m_pFrame(pFrame)
{
    for (int& nCount : m_pFrame->m_nCompareCounters)
        nCount = 0;
}

void CMainFrame::CompareCounter::ReportResult(unsigned char result)
{
    const int nCounter = result <= ResultRightFolderOnly ? kCounterOfResult[result] : kCountError;
    ++m_pFrame->m_nCompareCounters[nCounter];
    if (CDirFrame* pFolderFrame = FolderFrame(); pFolderFrame && pFolderFrame->GetStatusBar().GetSafeHwnd())
    {
        CStatusBar& bar = pFolderFrame->GetStatusBar();
        bar.SetPaneText(1, FormatCompareCounters(m_pFrame->m_nCompareCounters));
        bar.UpdateWindow();
    }
}

CString CMainFrame::FormatCompareCounters(const int* pCounters)
{
    CString strText;
    strText.Format("s:%d bs:%d d:%d bd:%d lf:%d ld:%d rf:%d rd:%d e:%d", pCounters[kCountSame],
                   pCounters[kCountBinarySame], pCounters[kCountDifferent], pCounters[kCountBinaryDifferent],
                   pCounters[kCountLeftFile], pCounters[kCountLeftFolder], pCounters[kCountRightFile],
                   pCounters[kCountRightFolder], pCounters[kCountError]);
    return strText;
}

// ---- The command and opening a comparison -----------------------------------------------------------

void CMainFrame::OnCompareFiles()
{
    if (auto* pDoc = dynamic_cast<CMergeDoc*>(m_pMergeDoc))
    {
        if (!pDoc->AskSaveModified())
            return;
        // The question is answered: opening the next pair in the window does not ask it again.
        m_bMergeSaveAsked = TRUE;
    }
    DoFileOpen(nullptr, nullptr, FALSE);
    m_bMergeSaveAsked = FALSE;
}

BOOL CMainFrame::DoFileOpen(LPCTSTR pszLeftPath, LPCTSTR pszRightPath, BOOL bRecurse)
{
    CString strLeft = pszLeftPath ? pszLeftPath : "";
    CString strRight = pszRightPath ? pszRightPath : "";
    CString strFilter;
    if (!pszLeftPath || !pszRightPath || ClassifyPath(strLeft) == PATH_NONE ||
        ClassifyPath(strRight) == PATH_NONE)
    {
        OpenDlg dlg(nullptr);
        dlg.m_strLeft = strLeft;
        dlg.m_strRight = strRight;
        dlg.m_nRecursive = bRecurse ? 1 : 0;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        strLeft = dlg.m_strLeft;
        strRight = dlg.m_strRight;
        bRecurse = dlg.m_nRecursive != 0;
        strFilter = dlg.m_strExtensionPattern;
    }
    PathKind leftKind = ClassifyPath(strLeft);
    PathKind rightKind = ClassifyPath(strRight);
    if (leftKind == PATH_FOLDER && rightKind == PATH_FILE)
    {
        strLeft = FileInFolder(strLeft, strRight);
        leftKind = PATH_FILE;
    }
    else if (rightKind == PATH_FOLDER && leftKind == PATH_FILE)
    {
        strRight = FileInFolder(strRight, strLeft);
        rightKind = PATH_FILE;
    }
    if (leftKind != PATH_FOLDER || rightKind != PATH_FOLDER)
    {
        m_bRecurse = FALSE;
        ShowMergeDoc(strLeft, strRight);
        return TRUE;
    }
    m_bRecurse = bRecurse;
    CDirDoc* pDoc = FolderCompareState().m_pFolderDoc;
    if (!pDoc)
    {
        CTarvikApp* pApp = TarvikGetApp();
        if (pApp && pApp->OpenDirCompareTemplate())
        {
            CMDIChildWnd* pChild = MDIGetActive();
            pDoc = pChild ? dynamic_cast<CDirDoc*>(pChild->GetActiveDocument()) : nullptr;
            FolderCompareState().m_pFolderDoc = pDoc;
        }
    }
    else if (CDirFrame* pFrame = FolderFrame())
        MDIActivate(pFrame);
    if (pDoc)
    {
        // The sink lives for this comparison only: later rescans of the window count nothing.
        CompareCounter counter(this);
        auto* pContext = new DiffContext(strLeft, strRight, &counter);
        pDoc->SetContext(pContext);
        pContext->SetFilter(strFilter);
        pDoc->RunCompare();
        pContext->statusSink = nullptr;
    }
    return TRUE;
}

BOOL CMainFrame::ShowMergeDoc(const char* pszLeftPath, const char* pszRightPath)
{
    auto* pDoc = dynamic_cast<CMergeDoc*>(m_pMergeDoc);
    const BOOL bNew = pDoc == nullptr;
    if (bNew)
    {
        CTarvikApp* pApp = TarvikGetApp();
        if (!pApp)
            return FALSE;
        // The panes take the language; it must not stay behind for the next editor window.
        pApp->SetNextSourceType(kMergeSourceType);
        const BOOL bOpened = pApp->OpenMergeTemplate();
        pApp->SetNextSourceType(-1);
        CMDIChildWnd* pChild = bOpened ? MDIGetActive() : nullptr;
        pDoc = pChild ? dynamic_cast<CMergeDoc*>(pChild->GetActiveDocument()) : nullptr;
        if (!pDoc)
            return FALSE;
        m_pMergeDoc = pDoc;
    }
    else if (!m_bMergeSaveAsked && !pDoc->AskSaveModified())
        return FALSE; // Cancel keeps the open pair, changes and all
    pDoc->leftPath = pszLeftPath;
    pDoc->rightPath = pszRightPath;
    pDoc->leftBuffer.FreeAll();
    pDoc->rightBuffer.FreeAll();
    CString strMissing;
    if (!pDoc->leftBuffer.LoadFromFile(pDoc->leftPath))
    {
        pDoc->leftBuffer.InitNew(0, TRUE);
        strMissing = pDoc->leftPath;
    }
    if (!pDoc->rightBuffer.LoadFromFile(pDoc->rightPath))
    {
        pDoc->rightBuffer.InitNew(0, TRUE);
        strMissing = pDoc->rightPath;
    }
    if (!strMissing.IsEmpty())
    {
        CString strText;
        strText.LoadString(kFileNotFound);
        strText.Replace("%1", strMissing);
        pDoc->UpdateAllPanes();
        AfxMessageBox(strText, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (!pDoc->Recompare())
    {
        m_pLeftMergePane = nullptr;
        m_pRightMergePane = nullptr;
        pDoc->OnCloseDocument();
        m_pMergeDoc = nullptr;
        return FALSE;
    }
    pDoc->UpdateAllPanes();
    CView* pLeftPane = pDoc->GetPane(0);
    auto* pFrame = pLeftPane ? dynamic_cast<CMergeChildFrm*>(pLeftPane->GetParentFrame()) : nullptr;
    if (pFrame)
    {
        MDIActivate(pFrame);
        pFrame->SetPaneHeader(0, pDoc->leftPath);
        pFrame->SetPaneHeader(1, pDoc->rightPath);
        for (int nPane = 0; nPane < 2; ++nPane)
            if (CMergeEditView* pPane = pFrame->GetMergePane(nPane))
                if (ViewContainer* pContainer = pPane->GetViewTag().GetContainer())
                    pContainer->SetTitle(PaneTitle(nPane == 0 ? pDoc->leftPath : pDoc->rightPath));
    }
    return TRUE;
}

// ---- The folder window's copies and rows -------------------------------------------------------------

BOOL CMainFrame::SyncFiles(const char* pszSource, const char* pszTarget, CString& strError)
{
    CString strTarget = pszTarget ? pszTarget : "";
    CString strReason;
    if (!CheckWritableTarget(strTarget))
        strReason = "the file may not be written";
    else if (!MakeBackupCopy(strTarget))
        strReason = "no backup copy could be made";
    else if (!AUtil().CopyFileOver(pszSource, strTarget, strReason))
    {
    }
    else
        return TRUE;
    strError.Format("%s was not replaced: %s", strTarget.GetString(), strReason.GetString());
    return FALSE;
}

void CMainFrame::UpdateItemStatus(int nResult, int nRow)
{
    CDirDoc* pDoc = FolderCompareState().m_pFolderDoc;
    CDirView* pView = pDoc ? pDoc->GetView() : nullptr;
    DiffContext* pContext = pDoc ? pDoc->GetContext() : nullptr;
    if (!pView || !pContext)
        return;
    const POSITION key = pView->GetItemKey(nRow);
    if (!key)
        return;
    pContext->SetItemResult(key, static_cast<unsigned char>(nResult));
    pDoc->RefreshRow(nRow);
}
