// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the document side of CWinApp — templates through the document manager, File
// New and Open, the recent-file list in the profile, and help (see CWinApp.h).
#include "ui/CWinApp.h"

#include "core/AfxRes.h"
#include "core/CCmdUI.h"
#include "ui/CDocManager.h"
#include "ui/CMenu.h"
#include "ui/WinMenu.h"
#include "ui/CWnd.h"

#include <algorithm>

// Joins the application object to a document manager and keeps the list of recent files. The
// manager is made on first need by adding a template, prompting for a file name or File Open; the
// other calls give a neutral answer while there is none. The recent list lives in memory, newest
// first: LoadStdProfileSettings fills it and sets its limit, and SaveStdProfileSettings writes it
// back. A menu command stands for a list position, so OnUpdateRecentFileMenu and OnOpenRecentFile
// must count from the same first ID.
void CWinApp::deleteDocManager()
{
    delete m_pDocManager;
    // The null pointer makes later calls take their no-manager path, and lets AddDocTemplate start
    // again with a new manager.
    m_pDocManager = nullptr;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_pDocManager ? m_pDocManager->GetFirstDocTemplatePosition() : nullptr;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    return m_pDocManager ? m_pDocManager->GetNextDocTemplate(pos) : nullptr;
}

int CWinApp::GetOpenDocumentCount()
{
    return m_pDocManager ? m_pDocManager->GetOpenDocumentCount() : 0;
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    return m_pDocManager ? m_pDocManager->OpenDocumentFile(lpszFileName) : nullptr;
}

BOOL CWinApp::SaveAllModified()
{
    // With no manager there is nothing to save, so the answer is TRUE and the caller may go on.
    return m_pDocManager ? m_pDocManager->SaveAllModified() : TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    if (m_pDocManager)
        m_pDocManager->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    // Without templates there is still a manager to ask.
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

void CWinApp::OnFileNew()
{
    if (m_pDocManager)
        m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen()
{
    if (!m_pDocManager)
        m_pDocManager = new CDocManager;
    m_pDocManager->OnFileOpen();
}

void CWinApp::OnAppExit()
{
    // Exit goes through the main window's own WM_CLOSE handling; without a live main window the
    // command does nothing.
    if (m_pMainWnd != nullptr && m_pMainWnd->GetSafeHwnd() != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// ---- Recent files ------------------------------------------------------------------------------

namespace
{
const char kRecentSection[] = "Recent File List";
} // namespace

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    // A limit of 0 switches the list off.
    if (m_nMaxMRU == 0 || !lpszPathName || !*lpszPathName)
        return;
    // The copy is taken before the list changes, as the caller's pointer may lead into one of its
    // entries.
    const CString path = lpszPathName;
    // An equal entry goes first, so a reopened file moves up instead of standing twice: adding C
    // to A, B, C gives C, A, B.
    m_recentFiles.erase(std::remove(m_recentFiles.begin(), m_recentFiles.end(), path), m_recentFiles.end());
    m_recentFiles.insert(m_recentFiles.begin(), path);
    if (m_recentFiles.size() > m_nMaxMRU)
        m_recentFiles.resize(m_nMaxMRU);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // A request for 20 entries is cut to 16.
    m_nMaxMRU = std::min<UINT>(nMaxMRU, 16);
    m_recentFiles.clear();
    for (UINT i = 1; i <= m_nMaxMRU; ++i)
    {
        CString entry;
        entry.Format("File%u", i);
        const CString path = GetProfileString(kRecentSection, entry, "");
        // Gaps close up here: with only File1 and File3 stored, the list gets two entries, and the
        // next save numbers them 1 and 2.
        if (!path.IsEmpty())
            m_recentFiles.push_back(path);
    }
}

void CWinApp::SaveStdProfileSettings()
{
    // A null entry name removes the whole section, so that names from a longer, earlier list do
    // not stay behind.
    WriteProfileString(kRecentSection, nullptr, nullptr);
    for (size_t i = 0; i < m_recentFiles.size(); ++i)
    {
        CString entry;
        entry.Format("File%u", static_cast<UINT>(i + 1));
        WriteProfileString(kRecentSection, entry, m_recentFiles[i]);
    }
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    // This check also keeps the unsigned subtraction below from wrapping around.
    if (nID < ID_FILE_MRU_FIRST || nID > ID_FILE_MRU_LAST)
        return FALSE;
    const size_t index = nID - ID_FILE_MRU_FIRST;
    if (index >= m_recentFiles.size())
        return FALSE;
    // A copy, because opening the document may reorder the list; for the same reason the removal
    // below searches by value and not by index.
    const CString path = m_recentFiles[index];
    // A file that can no longer be opened leaves the list.
    if (!OpenDocumentFile(path))
    {
        auto it = std::find(m_recentFiles.begin(), m_recentFiles.end(), path);
        if (it != m_recentFiles.end())
            m_recentFiles.erase(it);
    }
    // A failed open still counts as handled, since the ID did belong to an entry.
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_recentFiles.empty())
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    // The list goes where the first entry is: in the menu, or in the popup the item opens.
    CMenu* pMenu = pCmdUI->m_pSubMenu ? pCmdUI->m_pSubMenu : pCmdUI->m_pMenu;
    if (!pMenu)
        return;
    UINT nIndex = pCmdUI->m_pSubMenu ? 0 : pCmdUI->m_nIndex;
    // Entries from the last update go out first, together with the item that marks the place, so
    // repeated updates do not pile up.
    for (UINT nID = ID_FILE_MRU_FIRST; nID <= ID_FILE_MRU_LAST; ++nID)
        pMenu->DeleteMenu(nID, MF_BYCOMMAND);
    for (size_t i = 0; i < m_recentFiles.size(); ++i)
    {
        CString name = m_recentFiles[i];
        // A single ampersand would mark a shortcut letter; "R&D.sql" must become "R&&D.sql" to
        // show as written.
        name.Replace("&", "&&");
        CString text;
        text.Format("&%u %s", static_cast<UINT>(i + 1), static_cast<LPCTSTR>(name));
        pMenu->InsertMenu(nIndex++, MF_STRING | MF_BYPOSITION, ID_FILE_MRU_FIRST + i, text);
    }
    if (!pCmdUI->m_pSubMenu)
    {
        // Three entries put in from position 5 take 5 to 7 and leave nIndex at 8, so the walk is
        // set to 7.
        pCmdUI->m_nIndex = nIndex - 1; // the walk goes on after the last entry
        pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    }
    pCmdUI->m_bEnableChanged = TRUE; // the entries are enabled as inserted
}

// ---- Help --------------------------------------------------------------------------------------

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    ::WinHelp(pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr, m_pszHelpFilePath, nCmd, dwData);
}

void CWinApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    ::HtmlHelp(pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr, m_pszHelpFilePath, nCmd, dwData);
}
