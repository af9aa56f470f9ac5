// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: OpenDlg, the compare command's choice of two files or two folders.
#include "Merge/OpenDlg.h"

#include "DBUtilities/AUtil.h"
#include "Merge/DiffContext.h"
#include "Merge/coretools.h"
#include "Merge/paths.h"

#include "core/WinFile.h"
#include "ui/CWinApp.h"
#include "ui/DialogDataExchange.h"
#include "ui/MessageBox.h"

#include <cstring>

// Lets the user pick two files or two folders, by typing, from a history or by browsing, and
// enables OK only while both paths are of the same existing kind. Members and controls are kept in
// step by UpdateData, so each handler reads the controls before it changes a member and writes
// them back. Typing starts a timer that delays the check; the other handlers lead straight to
// UpdateButtonStates. OnOK checks once more, then tidies the paths, builds the extension pattern
// and saves the histories.
BEGIN_MESSAGE_MAP(OpenDlg, ADialog)
ON_BN_CLICKED(OpenDlg::kLeftBrowse, OnLeftBrowse)
ON_BN_CLICKED(OpenDlg::kRightBrowse, OnRightBrowse)
ON_CBN_SELCHANGE(OpenDlg::kLeftBox, OnSelchangeLeft)
ON_CBN_SELCHANGE(OpenDlg::kRightBox, OnSelchangeRight)
ON_CBN_EDITCHANGE(OpenDlg::kLeftBox, OnEditchange)
ON_CBN_EDITCHANGE(OpenDlg::kRightBox, OnEditchange)
ON_CBN_SELENDCANCEL(OpenDlg::kLeftBox, OnSelendcancel)
ON_CBN_SELENDCANCEL(OpenDlg::kRightBox, OnSelendcancel)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr const char* kLeftHistory = "Files\\Left";
constexpr const char* kRightHistory = "Files\\Right";
constexpr const char* kExtensionHistory = "Files\\Ext";
// Browse takes a chosen path with this file name to mean the folder that contains it.
constexpr const char* kDirectorySelection = "Directory Selection";
constexpr const char* kInvalidPair = "Please choose two existing files or two existing folders.";
constexpr UINT kOpenTitle = 1794; // "Open"
constexpr UINT kAllFilesFilter = 1416;
// The dot and the star are separators, so "*.cpp" and "cpp" yield the same token.
constexpr const char* kSeparators = "; |*%^&.,\\/<>:\"'`?\t\r\n";

constexpr DWORD kHelpIds[] = {110, 35001, 111, 35002, 112, 35003, 113, 35004,
                              114, 35005, 115, 35006, 1,   35007, 0,   0};

// Changes ASCII letters only, whatever the locale, so the bytes of multibyte characters pass
// through intact.
char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char AsciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

OpenDlg::OpenDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
}

OpenDlg::~OpenDlg() = default;

// Runs in both directions for all fields at once: UpdateData(TRUE) overwrites every member listed
// here, and UpdateData(FALSE) every control.
void OpenDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kExtensionBox, m_extensionBox);
    DDX_Control(pDX, IDOK, m_okButton);
    DDX_Control(pDX, kRecursive, m_recursiveBox);
    DDX_Control(pDX, kRightBox, m_rightBox);
    DDX_Control(pDX, kLeftBox, m_leftBox);
    DDX_CBStringExact(pDX, kLeftBox, m_strLeft);
    DDX_CBStringExact(pDX, kRightBox, m_strRight);
    DDX_Check(pDX, kRecursive, m_nRecursive);
    DDX_CBStringExact(pDX, kExtensionBox, m_strExtension);
}

const DWORD* OpenDlg::GetHelpIDs()
{
    return kHelpIds;
}

// The order matters: histories first, then the caller's paths, then the button check, and the
// recursion setting last.
BOOL OpenDlg::OnInitDialog()
{
    ADialog::OnInitDialog();
    if (CWinApp* pApp = AfxGetApp())
    {
        if (HICON hIcon = pApp->LoadIcon(kFolderIcon))
        {
            for (UINT nId : {kLeftBrowse, kRightBrowse})
                if (auto* pButton = static_cast<CButton*>(GetDlgItem(nId)))
                    pButton->SetIcon(hIcon);
        }
    }
    m_leftBox.LoadHistory(kLeftHistory, kHistoryCount);
    m_rightBox.LoadHistory(kRightHistory, kHistoryCount);
    m_extensionBox.LoadHistory(kExtensionHistory, kHistoryCount);
    // Without paths from the caller the newest entries stand; the caller's paths replace them.
    UpdateData(m_strLeft.IsEmpty() && m_strRight.IsEmpty());
    UpdateButtonStates();
    CWinApp* pApp = AfxGetApp();
    // Set after UpdateButtonStates, whose UpdateData(TRUE) would replace it with the state of the
    // check box. Only a stored 1 turns it on.
    m_nRecursive = pApp && pApp->GetProfileInt("Settings", "Recurse", 0) == 1 ? 1 : 0;
    UpdateData(FALSE);
    return TRUE;
}

// Two missing paths are of equal kind too, hence the separate test for PATH_NONE. A file paired
// with a folder is refused.
BOOL OpenDlg::IsValidPair(const CString& strLeft, const CString& strRight)
{
    const PathKind left = ClassifyPath(strLeft);
    const PathKind right = ClassifyPath(strRight);
    return left != PATH_NONE && left == right;
}

// Reads the controls afresh, so callers must have written any changed member back first. Killing
// the timer makes a pending check run just once.
void OpenDlg::UpdateButtonStates()
{
    UpdateData(TRUE);
    KillTimer(kCheckTimer);
    const BOOL bValid = IsValidPair(m_strLeft, m_strRight);
    m_okButton.EnableWindow(bValid);
    m_recursiveBox.EnableWindow(bValid && ClassifyPath(m_strLeft) == PATH_FOLDER);
}

// If no timer can be had, the check runs at once rather than not at all.
void OpenDlg::OnEditchange()
{
    // Setting the timer again starts the second anew: the check waits for a pause in typing.
    if (SetTimer(kCheckTimer, kCheckDelay, nullptr) == 0)
        UpdateButtonStates();
}

void OpenDlg::OnTimer(UINT nIDEvent)
{
    if (nIDEvent == kCheckTimer)
        UpdateButtonStates();
    ADialog::OnTimer(nIDEvent);
}

void OpenDlg::OnSelendcancel()
{
    UpdateButtonStates();
}

// strPath refers to m_strLeft or m_strRight. During a selection change the edit field may still
// show the old text, so the chosen entry is put there first; otherwise UpdateData(TRUE) would read
// the old path back.
void OpenDlg::TakeSelection(SuperComboBox& box, CString& strPath)
{
    const int nSelected = box.GetCurSel();
    if (nSelected != CB_ERR)
    {
        box.GetLBText(nSelected, strPath);
        box.SetWindowText(strPath);
        UpdateData(TRUE);
    }
    UpdateButtonStates();
}

void OpenDlg::OnSelchangeLeft()
{
    TakeSelection(m_leftBox, m_strLeft);
}

void OpenDlg::OnSelchangeRight()
{
    TakeSelection(m_rightBox, m_strRight);
}

void OpenDlg::OnLeftBrowse()
{
    // Browse ends by writing all members to the controls, so text typed elsewhere in the dialog
    // must be fetched first or it would be lost.
    UpdateData(TRUE);
    Browse(m_strLeft);
}

void OpenDlg::OnRightBrowse()
{
    UpdateData(TRUE);
    Browse(m_strRight);
}

void OpenDlg::Browse(CString& strPath)
{
    const DWORD dwAttributes = ::GetFileAttributes(strPath);
    // An existing folder is opened itself; for a file, or a path that does not exist, the dialog
    // starts in the folder part.
    const CString strStart = !strPath.IsEmpty() && dwAttributes != INVALID_FILE_ATTRIBUTES &&
                                     (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)
                                 ? strPath
                                 : FolderOfPath(strPath);
    CString strChosen;
    // Cancelling leaves the member and the boxes as they were.
    if (!ChooseFile(strChosen, strStart))
        return;
    CString strFolder;
    CString strName;
    SplitPathName(strChosen, &strFolder, &strName, nullptr);
    strPath = strName == kDirectorySelection ? strFolder + "/" : strChosen;
    // The new path must reach its box before UpdateButtonStates, which reads the boxes back into
    // the members.
    UpdateData(FALSE);
    UpdateButtonStates();
}

BOOL OpenDlg::ChooseFile(CString& strPath, const CString& strStartFolder)
{
    CString strTitle;
    strTitle.LoadString(kOpenTitle);
    return AUtil().ChooseFile(strPath, strStartFolder.IsEmpty() ? nullptr : strStartFolder.GetString(),
                              strTitle, kAllFilesFilter, TRUE);
}

// Turns "*.cpp; h" into "^.*\.(cpp|CPP|h|H)$". Each token appears in lower and upper case because
// the filter syntax is case-sensitive; a mixed form such as ".Cpp" does not match.
CString OpenDlg::BuildExtensionPattern(const CString& strExtension)
{
    CString strText = strExtension;
    strText.Trim();
    if (strText.GetLength() > static_cast<int>(kMaxExtensionText))
        strText = strText.Left(kMaxExtensionText);
    CString strTokens;
    const char* p = strText;
    while (*p)
    {
        p += std::strspn(p, kSeparators);
        const size_t nLength = std::strcspn(p, kSeparators);
        // Reached when only separators were left before the end of the text.
        if (nLength == 0)
            break;
        CString strLower;
        CString strUpper;
        for (size_t n = 0; n < nLength; ++n)
        {
            strLower += AsciiLower(p[n]);
            strUpper += AsciiUpper(p[n]);
        }
        if (!strTokens.IsEmpty())
            strTokens += "|";
        strTokens += strLower + "|" + strUpper;
        p += nLength;
    }
    // Without tokens, as for an empty text or "*.*", every name matches.
    return strTokens.IsEmpty() ? CString(".*") : "^.*\\.(" + strTokens + ")$";
}

void OpenDlg::OnOK()
{
    UpdateData(TRUE);
    // OK may still be enabled from before the latest typing, as the delayed check may not have run
    // yet. On a bad pair the dialog stays open.
    if (!IsValidPair(m_strLeft, m_strRight))
    {
        AfxMessageBox(kInvalidPair, MB_OK | MB_ICONERROR);
        return;
    }
    TidyPath(m_strRight);
    TidyPath(m_strLeft);
    // Puts the tidied paths into the boxes before their histories are saved.
    UpdateData(FALSE);
    KillTimer(kCheckTimer);
    m_strExtensionPattern = BuildExtensionPattern(m_strExtension);
    m_leftBox.SaveHistory(kLeftHistory, kHistoryCount);
    m_rightBox.SaveHistory(kRightHistory, kHistoryCount);
    m_extensionBox.SaveHistory(kExtensionHistory, kHistoryCount);
    ADialog::OnOK();
}
