// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the project file's writer and reader on the dialog's side — asking for a name, the
// header and machine records, the private-project password, the conversion of old files and the
// safe replacement of the file on disk (record layout in AWorkBar.h).
#include "AWorkBarDlg.h"

#include "Base/AProgramVersion.h"
#include "Windows/AStatusBar.h"
#include "Tree/ATreeElement.h"
#include "Windows/CDocManagerEx.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AProcessorInfo.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AProjectPasswordDlg.h"
#include "DockableWindow/AWorkBar.h"
#include "DockableWindow/AWorkBarTestHooks.h"
#include "Registry/TraceLog.h"

#include "core/Diagnostics.h"
#include "ui/CommDlg.h"
#include "ui/MessageBox.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace
{
AWORKBAR_MACHINE_QUERY g_machineQuery = nullptr;
AWORKBAR_WRITE_FUNCTION g_writeFunction = nullptr;

constexpr UINT kNewProjectCommand = 8720;

AMainFrameServices* MainFrameOf(AWorkBarDlg* pWorkBar)
{
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = pApp ? pApp->GetMainFrame() : nullptr;
    return pFrame && pFrame->GetWorkBarDlg() == pWorkBar ? pFrame : nullptr;
}

void Trace(LPCTSTR text)
{
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp && pApp->IsTraceActive())
        TraceLog(text);
}

CString CurrentVersion()
{
    CString product, file;
    AProgramVersion::GetVersionStrings(product, file);
    return file;
}

// A message box with the application's title and OK.
void ShowAppMessage(UINT nID)
{
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->ShowMessageBox(AfxLoadText(nID), MB_OK);
    else
        AfxMessageBox(AfxLoadText(nID), MB_OK);
}

ssize_t WriteSome(int fd, const void* pData, size_t nBytes)
{
    return g_writeFunction ? g_writeFunction(fd, pData, nBytes) : ::write(fd, pData, nBytes);
}

bool ReadWholeFile(const CString& strPath, std::string& data)
{
    std::ifstream in(strPath.GetString(), std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    data = buffer.str();
    return true;
}

// The header record: the signature and the scrambled project text, right-aligned in 200.
BOOL PutHeader(AWorkBar::Stream& file, int nType, const CString& strPasswordHash, const CString& strVersion)
{
    CString strProjectText;
    strProjectText.Format("%i_%s", nType, strPasswordHash.GetString());
    CString strHeader(std::string(AWorkBar::kSignature, AWorkBar::kSignatureLength));
    strHeader += AUtil().ScrambleValue(strProjectText, strVersion);
    return file.Put(strHeader, AWorkBar::kHeaderWidth);
}

BOOL PutMachine(AWorkBar::Stream& file, const CString& strVersion)
{
    return file.Put(AUtil().ScrambleValue(AWorkBarDlg::GetMachineText(), strVersion),
                    AWorkBar::kMachineWidth);
}
} // namespace

AWORKBAR_MACHINE_QUERY AWorkBarSetMachineQueryForTest(AWORKBAR_MACHINE_QUERY query)
{
    AWORKBAR_MACHINE_QUERY previous = g_machineQuery;
    g_machineQuery = query;
    return previous;
}

AWORKBAR_WRITE_FUNCTION AWorkBarSetWriteFunctionForTest(AWORKBAR_WRITE_FUNCTION function)
{
    AWORKBAR_WRITE_FUNCTION previous = g_writeFunction;
    g_writeFunction = function;
    return previous;
}

// ---- Helpers ----

CString AWorkBarDlg::GetMachineText()
{
    if (g_machineQuery)
        return g_machineQuery();
    char szHost[4096] = {};
    ::gethostname(szHost, sizeof szHost - 1);
    AProcessorInfo info;
    CString text;
    text.Format("%s%s%s%s%s%s%s%s", szHost, info.GetVendorId().GetString(), info.GetVendorName().GetString(),
                info.GetTypeText().GetString(), info.GetFamilyText().GetString(),
                info.GetModelText().GetString(), info.GetSteppingText().GetString(),
                info.GetName().GetString());
    return text;
}

BOOL AWorkBarDlg::IsOlderVersion(const CString& a, const CString& b)
{
    // The first component is a whole number; the ones after a dot are decimal fractions, so
    // "1.5" is 1.50 and newer than "1.41". Anything that is not a digit counts as 0.
    auto components = [](const CString& version)
    {
        std::vector<std::string> parts(1);
        for (const char c : version.str())
        {
            if (c == '.')
                parts.emplace_back();
            else
                parts.back() += (c >= '0' && c <= '9') ? c : '0';
        }
        return parts;
    };
    std::vector<std::string> partsA = components(a), partsB = components(b);
    const size_t nParts = std::max(partsA.size(), partsB.size());
    partsA.resize(nParts);
    partsB.resize(nParts);
    for (size_t i = 0; i < nParts; ++i)
    {
        std::string x = partsA[i], y = partsB[i];
        if (i == 0)
        {
            // Whole numbers: leading zeros do not count, then the longer one is larger.
            x.erase(0, std::min(x.find_first_not_of('0'), x.size()));
            y.erase(0, std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size())
                return x.size() < y.size();
        }
        else
        {
            // Fractions: padded with zeros on the right to the same length.
            const size_t nLength = std::max(x.size(), y.size());
            x.resize(nLength, '0');
            y.resize(nLength, '0');
        }
        if (x != y)
            return x < y;
    }
    return FALSE;
}

CString AWorkBarDlg::MakeProjectPath(const CString& strName)
{
    CString strEnd = strName.Right(4);
    strEnd.MakeUpper();
    if (strEnd == ".ALL")
        return strName;
    CString strPath;
    strPath.Format("%s.all", strName.GetString());
    return strPath;
}

BOOL AWorkBarDlg::WriteFileReplacing(const CString& strPath, const std::string& data, CString& strError)
{
    std::string temp = strPath.str() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
    {
        strError = std::strerror(errno);
        return FALSE;
    }
    // The new file gets the mode of the one it replaces, or the usual one for a new file.
    struct stat old = {};
    mode_t mode;
    if (::stat(strPath.GetString(), &old) == 0)
        mode = old.st_mode & 07777;
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0;
    for (size_t done = 0; ok && done < data.size();)
    {
        const ssize_t n = WriteSome(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            if (n == 0)
                errno = ENOSPC;
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    if (!ok)
        strError = std::strerror(errno);
    if (::close(fd) != 0 && ok)
    {
        ok = false;
        strError = std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), strPath.GetString()) != 0)
    {
        ok = false;
        strError = std::strerror(errno);
    }
    if (!ok)
        ::unlink(temp.c_str());
    return ok ? TRUE : FALSE;
}

// ---- Writer ----

int AWorkBarDlg::SaveProject()
{
    AUtil util;
    ATarvikAppServices* pApp = TarvikApp();
    AMainFrameServices* pFrame = MainFrameOf(this);
    if (!m_nProjectFile || m_strProjectName.IsEmpty() || (pFrame && pFrame->IsSaveProjectAsMode()))
    {
        CDocManagerEx* pDocManager = pApp ? pApp->GetDocManagerEx() : nullptr;
        CString strName = AfxLoadText(996);
        if (pDocManager == nullptr ||
            !pDocManager->DoPromptFileNameForProject(strName, 995, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                                     FALSE, nullptr) ||
            strName.IsEmpty())
            return 0;
        m_strProjectName = MakeProjectPath(strName);
        m_nProjectFile = 1;
    }
    const CString strPath = m_strProjectName;
    const HTREEITEM hRoot = m_projectElement.GetTreeItem();
    if (hRoot == nullptr || !GetWorkTree()->GetSafeHwnd())
        return 0;

    // The whole file is made in memory first: a text too wide for its field is found before
    // anything on disk changes.
    const CString strVersion = CurrentVersion();
    AWorkBar::Stream file;
    AWorkBar writer(this);
    CString strTooLong;
    int nTooLongWidth = 0;
    BOOL bFits =
        PutHeader(file, m_projectElement.IsPrivate(), m_projectElement.GetPasswordHash(), strVersion);
    if (!bFits)
        nTooLongWidth = AWorkBar::kHeaderWidth;
    else if (!PutMachine(file, strVersion))
    {
        bFits = FALSE;
        nTooLongWidth = AWorkBar::kMachineWidth;
    }
    const CString strRootLabel = GetWorkTree()->GetItemText(hRoot);
    if (bFits && !file.Put(strRootLabel, AWorkBar::kRootLabelWidth))
    {
        bFits = FALSE;
        strTooLong = strRootLabel;
        nTooLongWidth = AWorkBar::kRootLabelWidth;
    }
    if (bFits)
    {
        SetItemCounter(0);
        CountItems(hRoot);
        int nLevel = 0, nCreate = 0;
        CString strSkip;
        if (GetWorkTree()->GetChildItem(hRoot) &&
            !writer.PutOrGetAllElementsIntoProjectFile(0, nLevel, GetWorkTree(), hRoot, file, nullptr,
                                                       nCreate, strSkip))
        {
            bFits = FALSE;
            strTooLong = writer.GetTooLong();
            nTooLongWidth = writer.GetTooLongWidth();
        }
    }
    if (!bFits)
    {
        CString strMessage;
        strMessage.Format(AfxLoadText(61201), strTooLong.GetString(), nTooLongWidth);
        util.ShowError(strMessage);
        return 0;
    }

    CString strError;
    if (!WriteFileReplacing(strPath, file.data, strError))
    {
        util.ShowErrorById(997);
        return 0;
    }
    CString strLine;
    strLine.Format(AfxLoadText(5181), strPath.GetString(),
                   AfxLoadText(m_projectElement.IsPrivate() == 1 ? 5221 : 5222).GetString());
    if (pFrame)
        pFrame->ShowOutput(&strLine);
    SetProjectSaved(TRUE);
    util.AddRecentProject(strPath);
    return 1;
}

// ---- New project ----

void AWorkBarDlg::NewProject()
{
    const HTREEITEM hRoot = GetWorkTree()->GetSafeHwnd() ? GetWorkTree()->GetRootItem() : nullptr;
    if (ATreeElement* pRoot = hRoot ? GetElement(hRoot) : nullptr)
        RemoveElement(pRoot, FALSE, TRUE);
    if (AMainFrameServices* pFrame = MainFrameOf(this))
        pFrame->ClearOutput();
    if (hRoot)
        GetWorkTree()->SetItemText(hRoot, AfxLoadText(381));
    ResetProject();
    m_projectElement.SetPrivate(0);
    m_projectElement.SetPassword(CString());
    AUtil().UpdateMainTitle();
    SelectProjectNode();
}

// ---- Reader ----

int AWorkBarDlg::CheckProjectVersion(const CString& strPath, const CString& strStoredVersion,
                                     const CString& strCurrentVersion, BOOL bOldFormat)
{
    // Only a file of the layout before 1.40 is converted; a newer file is read as it is.
    if (!bOldFormat || !IsOlderVersion(strStoredVersion, "1.40") || IsOlderVersion(strCurrentVersion, "1.40"))
        return 1;
    AUtil util;
    CString strQuestion;
    strQuestion.Format(AfxLoadText(1926), strCurrentVersion.GetString());
    if (util.AskQuestion(strQuestion, FALSE) != IDYES)
        return 0;
    if (!ConvertProjectFile(strPath))
        return 0;
    if (AMainFrameServices* pFrame = MainFrameOf(this))
        pFrame->ShowOutputText(AfxLoadText(1928));
    return 1;
}

int AWorkBarDlg::ConvertProjectFile(const CString& strPath)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    auto fail = [&]()
    {
        util.SetCursor(IDC_ARROW);
        if (GetWorkTree()->GetSafeHwnd())
            GetWorkTree()->SetRedraw(TRUE);
        util.ShowErrorById(1927);
        return 0;
    };
    std::string old;
    if (!ReadWholeFile(strPath, old) || old.size() < AWorkBar::kSignatureLength)
        return fail();
    const CString strVersion = CurrentVersion();
    AWorkBar::Stream file;
    file.data.append(old, 0, AWorkBar::kSignatureLength);
    // The old signature opens the new header.
    CString strHeader(std::string(old, 0, AWorkBar::kSignatureLength));
    CString strProjectText;
    strProjectText.Format("%i_", m_projectElement.IsPrivate());
    strHeader += util.ScrambleValue(strProjectText, strVersion);
    file.data.clear();
    if (!file.Put(strHeader, AWorkBar::kHeaderWidth) || !PutMachine(file, strVersion))
        return fail();
    file.data.append(old, AWorkBar::kSignatureLength, std::string::npos);

    // The copy is checked on disk before it replaces anything; the original stays as ".bak".
    CString strCopy;
    strCopy.Format("%s_BCK_", strPath.GetString());
    CString strBackup;
    strBackup.Format("%s.bak", strPath.GetString());
    CString strError;
    std::string written;
    if (!WriteFileReplacing(strCopy, file.data, strError) || !ReadWholeFile(strCopy, written) ||
        written != file.data)
    {
        ::unlink(strCopy.GetString());
        return fail();
    }
    ::unlink(strBackup.GetString());
    const bool bBackup = ::link(strPath.GetString(), strBackup.GetString()) == 0 ||
                         WriteFileReplacing(strBackup, old, strError);
    if (!bBackup || ::rename(strCopy.GetString(), strPath.GetString()) != 0)
    {
        ::unlink(strCopy.GetString());
        return fail();
    }
    util.SetCursor(IDC_ARROW);
    return 1;
}

BOOL AWorkBarDlg::AskToSaveBeforeOpening()
{
    if (IsProjectSaved())
        return TRUE;
    CString strQuestion;
    strQuestion.Format(AfxLoadText(1512), m_strProjectName.GetString());
    const int nAnswer = AUtil().AskQuestion(strQuestion, TRUE);
    if (nAnswer == IDCANCEL)
        return FALSE;
    if (nAnswer == IDYES)
        SaveProject();
    return TRUE;
}

int AWorkBarDlg::ReadProjectHeader(const CString& strPath, AWorkBar::Stream& file, CString& strProjectText,
                                   CString& strStoredVersion)
{
    AUtil util;
    const CString strCurrentVersion = CurrentVersion();
    for (int nPass = 0;; ++nPass)
    {
        file = AWorkBar::Stream();
        if (!ReadWholeFile(strPath, file.data))
            return 5017;
        std::string header;
        file.Read(AWorkBar::kHeaderWidth, header);
        CString strHeader(header);
        strHeader.Trim();
        const std::string signature(AWorkBar::kSignature, AWorkBar::kSignatureLength);
        if (strHeader.str().compare(0, AWorkBar::kSignatureLength, signature) != 0)
            return 5018;
        const CString strRest = strHeader.Mid(AWorkBar::kSignatureLength);
        const BOOL bRead =
            !strRest.IsEmpty() && util.UnscrambleValue(strRest, strProjectText, strStoredVersion);
        if (bRead && strStoredVersion == strCurrentVersion)
            return 0;
        // Before 1.40 the file began with the signature, with no header of its own.
        const BOOL bOldFormat = !bRead && file.data.compare(0, AWorkBar::kSignatureLength, signature) == 0;
        if (!bRead && !bOldFormat)
            return 5018;
        if (nPass > 0 || !CheckProjectVersion(strPath, bRead ? strStoredVersion : CString(),
                                              strCurrentVersion, bOldFormat))
            return -1;
        if (bRead)
            return 0; // another version of the current layout
        // Converted: read the new file from its start.
    }
}

void AWorkBarDlg::TakeProjectText(const CString& strProjectText)
{
    // The project text: the type digit, "_", the password's hash.
    const int nType = strProjectText.IsEmpty() ? 0 : strProjectText[0] - '0';
    const CString strPassword = strProjectText.GetLength() > 2 ? strProjectText.Mid(2) : CString();
    m_projectElement.SetPrivate(nType);
    if (strPassword.Left(7) == "$argon2")
        m_projectElement.SetPasswordHash(strPassword);
    else
        m_projectElement.SetPassword(strPassword);
}

BOOL AWorkBarDlg::UnlockPrivateProject(AWorkBar::Stream& file, const CString& strStoredVersion,
                                       UINT& nRefusal)
{
    AUtil util;
    AWorkTree* pTree = GetWorkTree();
    std::string machine;
    file.Read(AWorkBar::kMachineWidth, machine);
    CString strMachine(machine);
    strMachine.Trim();
    CString strExpected = util.ScrambleValue(GetMachineText(), strStoredVersion);
    strExpected.Trim();
    if (strMachine == strExpected || m_projectElement.IsPrivate() != 1)
        return TRUE;
    if (!m_projectElement.HasPassword())
    {
        nRefusal = 1923;
        return FALSE;
    }
    util.SetCursor(IDC_ARROW);
    pTree->SetRedraw(TRUE);
    for (int nTry = 1;; ++nTry)
    {
        AProjectPasswordDlg dialog(nullptr);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        if (m_projectElement.CheckPassword(dialog.GetPassword()))
            break;
        util.SetCursor(IDC_WAIT);
        util.ShowInformationById(1924, FALSE);
        if (nTry == 3)
        {
            util.ShowInformationById(1925, FALSE);
            return FALSE;
        }
    }
    util.SetCursor(IDC_WAIT);
    pTree->SetRedraw(FALSE);
    return TRUE;
}

int AWorkBarDlg::OpenProject(const CString& strPath)
{
    AUtil util;
    AMainFrameServices* pFrame = MainFrameOf(this);
    AWorkTree* pTree = GetWorkTree();
    SOFT_ASSERT(pTree->GetSafeHwnd(), return 0);

    if (!AskToSaveBeforeOpening())
        return 0;
    const BOOL bMerge = pFrame && pFrame->IsMergeProjectMode();
    if (!bMerge)
    {
        SetProjectSaved(TRUE);
        if (pFrame)
            pFrame->SendMessage(WM_COMMAND, kNewProjectCommand);
        else
            NewProject();
    }

    Trace("AWorkBar::PutOrGetAllElementsIntoProjectFile -> Start getting projectfile");
    SetLoadingProject(TRUE);
    pTree->SetRedraw(FALSE);
    util.SetCursor(IDC_WAIT);
    const HTREEITEM hPrevious = pTree->GetSelectedItem();
    AWorkBar reader(this);
    // Every way out: arrow cursor, redrawing on, the loading flag off.
    auto finish = [&](BOOL bReselect)
    {
        if (bReselect && hPrevious && GetElement(hPrevious))
            pTree->SelectItem(hPrevious);
        if (reader.OwnsProgress() && pFrame)
            pFrame->GetStatusBar()->EndProgress();
        util.SetCursor(IDC_ARROW);
        pTree->SetRedraw(TRUE);
        SetLoadingProject(FALSE);
        return 0;
    };

    AWorkBar::Stream file;
    CString strProjectText, strStoredVersion;
    const int nHeader = ReadProjectHeader(strPath, file, strProjectText, strStoredVersion);
    if (nHeader != 0)
    {
        finish(FALSE);
        if (nHeader > 0)
            ShowAppMessage(nHeader);
        return 0;
    }
    TakeProjectText(strProjectText);
    UINT nRefusal = 0;
    if (!UnlockPrivateProject(file, strStoredVersion, nRefusal))
    {
        finish(TRUE);
        if (nRefusal != 0)
            util.ShowInformationById(nRefusal, FALSE);
        return 0;
    }

    const HTREEITEM hRoot = m_projectElement.GetTreeItem();
    std::string label;
    if (file.Read(AWorkBar::kRootLabelWidth, label) == 1 && hRoot)
    {
        CString strLabel(label);
        strLabel.Trim();
        pTree->SetItemText(hRoot, strLabel);
    }

    int nLevel = 0, nCreate = 1;
    CString strSkip;
    if (!hRoot ||
        !reader.PutOrGetAllElementsIntoProjectFile(1, nLevel, pTree, hRoot, file, nullptr, nCreate, strSkip))
    {
        CString strLine;
        strLine.Format(AfxLoadText(5182), strPath.GetString());
        finish(TRUE);
        if (pFrame)
            pFrame->ShowOutputText(strLine);
        return 0;
    }
    FinishOpenedProject(strPath, hRoot, hPrevious, bMerge);
    finish(FALSE);
    util.UpdateMainTitle();
    util.AddRecentProject(strPath);
    for (ATreeElement* pClone : reader.GetClones())
        if (FindElement(pClone))
            RelinkClone(pClone, TRUE);
    return 1;
}

void AWorkBarDlg::FinishOpenedProject(const CString& strPath, HTREEITEM hRoot, HTREEITEM hPrevious,
                                      BOOL bMerge)
{
    RelinkClones(hRoot);
    DeleteErrorItems(hRoot);
    if (hPrevious && GetElement(hPrevious))
        GetWorkTree()->SelectItem(hPrevious);
    if (bMerge)
        SetProjectSaved(FALSE);
    else
    {
        m_strProjectName = strPath;
        m_nProjectFile = 1;
        SetProjectSaved(TRUE);
    }
    SelectProjectNode();
}
