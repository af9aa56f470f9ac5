// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: services of the main frame that other parts call — the status text that
// outlasts the idle message and the backup copy the compare tool makes before it writes a file.
#include "CMainFrame.h"

#include "CTarvikApp.h"
#include "DBUtilities/AUtil.h"
#include "core/FileNames.h"
#include "core/WinFile.h"
#include "ui/MessageBox.h"

LRESULT CMainFrame::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    // A text shown by anyone becomes the text the pane keeps when the program is idle again.
    // lParam may be the status text's own buffer (SetStatusText), which the copy replaces: the
    // pane is given the new one.
    if (lParam == 0)
        return CMDIFrameWnd::OnSetMessageString(wParam, lParam);
    m_strStatusText = CString(reinterpret_cast<LPCTSTR>(lParam)).Left(255);
    return CMDIFrameWnd::OnSetMessageString(wParam,
                                            reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_strStatusText)));
}

CString CMainFrame::MakeBackupName(const CString& strPath)
{
    CString strName;
    CString strExtension;
    AUtil().SplitPath(strPath, nullptr, &strName, &strExtension);
    // The backup stays in the file's own folder, separator included: a name without a folder
    // keeps its backup beside it, and a file of the root folder keeps it there.
    const CString strFolder = strPath.Left(AfxFileNameStart(strPath));
    CString strBackup;
    if (strExtension.IsEmpty())
        strBackup.Format("%s%s.bak", static_cast<LPCTSTR>(strFolder), static_cast<LPCTSTR>(strName));
    else
        strBackup.Format("%s%s.%s.bak", static_cast<LPCTSTR>(strFolder), static_cast<LPCTSTR>(strName),
                         static_cast<LPCTSTR>(strExtension));
    return strBackup;
}

BOOL CMainFrame::MakeBackupCopy(const char* pszPath)
{
    if (!m_bBackup || pszPath == nullptr || ::GetFileAttributes(pszPath) == INVALID_FILE_ATTRIBUTES)
        return TRUE;
    // The backup is a copy that replaces the older backup in one step; the file itself stays
    // under its name until its new text replaces it, so a failed save never loses it.
    if (::CopyFile(pszPath, MakeBackupName(pszPath), FALSE))
        return TRUE;
    CString strQuestion;
    strQuestion.Format("No backup copy of %s could be made.\nWould you like to go on without a backup ?",
                       pszPath);
    return MessageBox(strQuestion, "TarvikSQL Question", MB_ICONQUESTION | MB_YESNO) == IDYES;
}

BOOL CMainFrame::CheckWritableTarget(CString& strPath)
{
    for (;;)
    {
        const DWORD dwAttributes = ::GetFileAttributes(strPath);
        if (dwAttributes == INVALID_FILE_ATTRIBUTES || !(dwAttributes & FILE_ATTRIBUTE_READONLY))
            return TRUE;
        CString strQuestion;
        strQuestion.Format("%s is read-only.\nWould you like to save it under another name?",
                           static_cast<LPCTSTR>(strPath));
        if (AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return FALSE;
        CString strChosen;
        if (!AUtil().ChooseFile(strChosen, strPath, "Save As", 1416, FALSE))
            return FALSE;
        strPath = strChosen;
    }
}
