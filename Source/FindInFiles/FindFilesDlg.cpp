// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: FindFilesDlg, the Find in Files dialog (see FindFilesDlg.h).
#include "FindInFiles/FindFilesDlg.h"

#include "Tree/AWorkTree.h"
#include "Tree/ATreeElement.h"
#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "DockableWindow/AOutputBar.h"
#include "DockableWindow/AWorkBarDlg.h"
#include "RegularExpression/Regexp.h"

#include "core/StringTable.h"
#include "ui/CResourceManager.h"
#include "ui/CWaitCursor.h"
#include "ui/DialogDataExchange.h"
#include "ui/ShellApi.h"
#include "ui/ShellBrowse.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace
{
// Pairs of a control id and its help id, handed out by GetHelpIDs; the pair 0, 0 ends the table,
// so new pairs go before it.
const DWORD kHelpIds[] = {
    FindFilesDlg::kFolderId,
    25001,
    FindFilesDlg::kFolderBrowseId,
    25002,
    FindFilesDlg::kFileMaskId,
    25003,
    FindFilesDlg::kTextId,
    25004,
    FindFilesDlg::kSubfoldersId,
    25005,
    FindFilesDlg::kSizeId,
    25006,
    FindFilesDlg::kSizeFromId,
    25007,
    FindFilesDlg::kSizeToId,
    25008,
    FindFilesDlg::kWholeWordId,
    25009,
    FindFilesDlg::kMatchCaseId,
    25010,
    FindFilesDlg::kRegularExpressionId,
    25011,
    FindFilesDlg::kScriptPathId,
    25012,
    FindFilesDlg::kScriptBrowseId,
    25013,
    FindFilesDlg::kReplaceListId,
    25014,
    FindFilesDlg::kAddToListId,
    25015,
    FindFilesDlg::kRemoveFromListId,
    25016,
    FindFilesDlg::kAddToProjectId,
    25017,
    FindFilesDlg::kProjectTreeId,
    25018,
    FindFilesDlg::kResultListId,
    25019,
    FindFilesDlg::kProjectFilesId,
    25020,
    FindFilesDlg::kSearchId,
    25021,
    0,
    0,
};

// The place of the result list and the project tree, client pixels.
const CRect kResultRect(5, 388, 417, 545);

// The size the dialog first had in this program run: the smallest it can be dragged to.
CSize g_minimumSize(0, 0);

AMainFrameServices* MainFrame()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp != nullptr ? pApp->GetMainFrame() : nullptr;
}

// The leading decimal digits of the text; 0 when it starts with none.
int LeadingNumber(const CString& text)
{
    // "20 KB" gives 20; "-5" and " 5" give 0, because their first character is no digit. Larger
    // numbers are capped at 2147483647, and as the cap is tested after each digit, the long long
    // itself cannot overflow.
    long long value = 0;
    for (const char c : text.str())
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
        if (value > 0x7FFFFFFF)
            return 0x7FFFFFFF;
    }
    return static_cast<int>(value);
}

} // namespace

IMPLEMENT_DYNAMIC(FindFilesDlg, ADialog)

BEGIN_MESSAGE_MAP(FindFilesDlg, ADialog)
ON_WM_GETMINMAXINFO()
ON_WM_SIZE()
ON_BN_CLICKED(FindFilesDlg::kSearchId, OnSearch)
ON_BN_CLICKED(FindFilesDlg::kFolderBrowseId, OnBrowseFolder)
ON_BN_CLICKED(FindFilesDlg::kSizeId, OnSizeClick)
ON_BN_CLICKED(FindFilesDlg::kRegularExpressionId, OnRegularExpressionsClick)
ON_BN_CLICKED(FindFilesDlg::kProjectFilesId, OnProjectFilesClick)
ON_BN_CLICKED(FindFilesDlg::kReplaceListId, OnShowList)
ON_BN_CLICKED(FindFilesDlg::kAddToListId, OnShowList)
ON_BN_CLICKED(FindFilesDlg::kRemoveFromListId, OnShowList)
ON_BN_CLICKED(FindFilesDlg::kAddToProjectId, OnAddToProject)
ON_NOTIFY(NM_DBLCLK, FindFilesDlg::kResultListId, OnResultDoubleClick)
END_MESSAGE_MAP()

FindFilesDlg::FindFilesDlg(CWnd* pParent) : ADialog(IDD, pParent)
{
    SetHelpContextId(kHelpId);
    m_hIcon = AfxLoadIcon(kWindowIcon);
}

FindFilesDlg::~FindFilesDlg() = default;

void FindFilesDlg::DoDataExchange(CDataExchange* pDX)
{
    ADialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFolderId, m_folderEdit);
    DDX_Control(pDX, kFolderBrowseId, m_folderBrowse);
    DDX_Control(pDX, kFileMaskId, m_fileMaskEdit);
    DDX_Control(pDX, kTextId, m_textEdit);
    DDX_Control(pDX, kSubfoldersId, m_subfoldersBox);
    DDX_Control(pDX, kProjectFilesId, m_projectFilesBox);
    DDX_Control(pDX, kSizeId, m_sizeBox);
    DDX_Control(pDX, kSizeFromId, m_sizeFromEdit);
    DDX_Control(pDX, kSizeToId, m_sizeToEdit);
    DDX_Control(pDX, kWholeWordId, m_wholeWordBox);
    DDX_Control(pDX, kMatchCaseId, m_matchCaseBox);
    DDX_Control(pDX, kRegularExpressionId, m_regularExpressionBox);
    DDX_Control(pDX, kScriptPathId, m_scriptPath);
    DDX_Control(pDX, kScriptBrowseId, m_scriptBrowse);
    DDX_Control(pDX, kReplaceListId, m_replaceListRadio);
    DDX_Control(pDX, kAddToListId, m_addToListRadio);
    DDX_Control(pDX, kRemoveFromListId, m_removeFromListRadio);
    DDX_Control(pDX, kAddToProjectId, m_addToProjectRadio);
    DDX_Control(pDX, kSearchId, m_searchButton);
    DDX_Control(pDX, kProjectTreeId, m_projectTree);
    DDX_Control(pDX, kResultListId, m_resultList);
    DDX_Check(pDX, kSizeId, m_sizeEnabled);
    DDX_Check(pDX, kSubfoldersId, m_subfolders);
    DDX_Text(pDX, kFileMaskId, m_fileMask);
    DDX_Text(pDX, kFolderId, m_folder);
    DDX_Text(pDX, kTextId, m_text);
    // The size bounds are not exchanged as numbers: an empty or odd text must not stop the
    // search with a validation box; OnSearch reads their leading digits.
    if (!pDX->m_bSaveAndValidate)
    {
        CString number;
        number.Format("%d", m_sizeFrom);
        SetDlgItemText(kSizeFromId, number);
        number.Format("%d", m_sizeTo);
        SetDlgItemText(kSizeToId, number);
    }
}

const DWORD* FindFilesDlg::GetHelpIDs()
{
    return kHelpIds;
}

BOOL FindFilesDlg::IsChecked(UINT nId) const
{
    return IsDlgButtonChecked(static_cast<int>(nId)) == BST_CHECKED;
}

BOOL FindFilesDlg::OnInitDialog()
{
    EnableTitleIcons(FALSE);
    // The base call comes before any use of the control members: it runs DoDataExchange, which
    // attaches them to their windows.
    ADialog::OnInitDialog();
    SetGripVisible(TRUE);
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_folderBrowse.SetIconId(kBrowseIcon);
    m_scriptBrowse.SetIconId(kBrowseIcon);

    m_imageList.Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0);
    m_imageList.Add(AfxLoadIcon(kRowIcon));
    m_resultList.SetImageList(&m_imageList, LVSIL_SMALL);
    m_resultList.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
    m_resultList.InsertColumn(1, "In Folder", LVCFMT_LEFT, 200);
    m_resultList.InsertColumn(2, "Size", LVCFMT_LEFT, 60);
    m_resultList.InsertColumn(3, "Modified", LVCFMT_LEFT, 120);

    m_finder.SetCallback(&FindFilesDlg::FinderCallback, this);

    CheckRadioButton(kReplaceListId, kRemoveFromListId, kReplaceListId);
    m_addToProjectRadio.SetCheck(BST_UNCHECKED);
    OnShowList();

    // No click has happened yet, so the handlers are run once by hand to bring the dependent
    // controls in line with their boxes.
    OnRegularExpressionsClick();
    OnProjectFilesClick();

    RestoreWindowPlacement();
    return TRUE;
}

void FindFilesDlg::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    ADialog::OnGetMinMaxInfo(lpMMI);
    // The message also comes while the window is being created, before it has its final size, so
    // nothing is measured until it is visible.
    if (lpMMI == nullptr || !IsWindowVisible())
        return;
    if (g_minimumSize.cx == 0 && g_minimumSize.cy == 0)
    {
        CRect rc;
        GetWindowRect(&rc);
        g_minimumSize = CSize(rc.Width(), rc.Height());
    }
    lpMMI->ptMinTrackSize.x = g_minimumSize.cx;
    lpMMI->ptMinTrackSize.y = g_minimumSize.cy;
}

void FindFilesDlg::OnSize(UINT nType, int cx, int cy)
{
    ADialog::OnSize(nType, cx, cy);
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_resultList), static_cast<CWnd*>(&m_projectTree)})
    {
        // WM_SIZE can arrive before the controls are attached.
        if (pWnd->GetSafeHwnd() == nullptr)
            continue;
        CRect rc;
        pWnd->GetWindowRect(&rc);
        ScreenToClient(&rc);
        // The top-left corner stays; the right and bottom margins equal the left one.
        rc.right = cx - rc.left;
        rc.bottom = cy - rc.left;
        // Minimizing sends a size of 0 by 0; with a left edge of 5 the right edge would become -5,
        // so the right and bottom edges are held at the left and top ones.
        if (rc.right < rc.left)
            rc.right = rc.left;
        if (rc.bottom < rc.top)
            rc.bottom = rc.top;
        pWnd->MoveWindow(&rc);
    }
}

void FindFilesDlg::OnOK()
{
    // The base OnOK is not called, so the dialog stays open after a search. While one runs, this
    // cancels it just as the button does.
    OnSearch();
}

void FindFilesDlg::OnCancel()
{
    // While a search runs, OnSearch is still on the stack and its callback pumps messages; closing
    // now would take the dialog away from under it. The search has to be canceled first.
    if (m_searching)
        return;
    ADialog::OnCancel();
}

// ---- Control rules ------------------------------------------------------------------------------

void FindFilesDlg::OnSizeClick()
{
    const BOOL bEnable = IsChecked(kSizeId);
    m_sizeFromEdit.EnableWindow(bEnable);
    m_sizeToEdit.EnableWindow(bEnable);
}

void FindFilesDlg::OnRegularExpressionsClick()
{
    // Both boxes are cleared on every click, whether the regular expression box goes on or off.
    // While it is on they stay disabled, so MakeOptions reads whole word and match case as off.
    const BOOL bEnable = !IsChecked(kRegularExpressionId);
    m_wholeWordBox.SetCheck(BST_UNCHECKED);
    m_matchCaseBox.SetCheck(BST_UNCHECKED);
    m_wholeWordBox.EnableWindow(bEnable);
    m_matchCaseBox.EnableWindow(bEnable);
}

void FindFilesDlg::OnProjectFilesClick()
{
    // FindInProject takes its paths from the project tree and reads neither folder, subfolders nor
    // mask, so their controls are switched off.
    const BOOL bEnable = !IsChecked(kProjectFilesId);
    m_folderEdit.EnableWindow(bEnable);
    m_folderBrowse.EnableWindow(bEnable);
    m_subfoldersBox.EnableWindow(bEnable);
    m_fileMaskEdit.EnableWindow(bEnable);
}

void FindFilesDlg::PlaceResultArea(CWnd& wnd)
{
    // The fixed place, reaching the right and bottom edges with the left margin when the client
    // area is larger or smaller than the one it was laid out for (fonts differ in size).
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rc = kResultRect;
    // A client area of 600 by 700 gives a right edge of 595 and a bottom edge of 695, the same
    // rule as in OnSize. An empty client area leaves the fixed rectangle.
    if (rcClient.Width() > 0 && rcClient.Height() > 0)
    {
        rc.right = std::max(rc.left, rcClient.right - rc.left);
        rc.bottom = std::max(rc.top, rcClient.bottom - rc.left);
    }
    wnd.MoveWindow(&rc);
    wnd.ShowWindow(SW_SHOW);
}

void FindFilesDlg::OnShowList()
{
    // The tree and the list take the same place, so one is hidden before the other is shown;
    // OnAddToProject does the reverse.
    m_projectTree.ShowWindow(SW_HIDE);
    PlaceResultArea(m_resultList);
}

void FindFilesDlg::OnAddToProject()
{
    if (IsChecked(kAddToProjectId) && !m_projectTree.IsFilled())
        m_projectTree.Fill();
    m_resultList.ShowWindow(SW_HIDE);
    PlaceResultArea(m_projectTree);
}

void FindFilesDlg::OnBrowseFolder()
{
    BROWSEINFO bi{};
    bi.hwndOwner = m_hWnd;
    bi.lpszTitle = "Select a directory...";
    bi.ulFlags = BIF_RETURNONLYFSDIRS;
    CString folder;
    if (LPITEMIDLIST pidl = SHBrowseForFolder(&bi))
    {
        TCHAR szPath[MAX_PATH] = "";
        if (SHGetPathFromIDList(pidl, szPath))
            folder = szPath;
        // The item list belongs to the caller of SHBrowseForFolder and is freed whether or not it
        // could be turned into a path.
        CoTaskMemFree(pidl);
    }
    SetDlgItemText(kFolderId, folder);
}

void FindFilesDlg::OnResultDoubleClick(NMHDR*, LRESULT* pResult)
{
    if (pResult != nullptr)
        *pResult = 0;
    CWaitCursor wait;
    const int nRow = m_resultList.GetSelectionMark();
    if (nRow < 0 || nRow >= m_resultList.GetItemCount())
        return;
    // Folder and name are joined with nothing between them, so the text in column 1 must end with
    // a separator; FindInList rebuilds paths the same way.
    const CString path = m_resultList.GetItemText(nRow, 1) + m_resultList.GetItemText(nRow, 0);
    ::ShellExecute(m_hWnd, nullptr, path, nullptr, nullptr, SW_SHOWNORMAL);
}

// ---- The list -----------------------------------------------------------------------------------

CString FindFilesDlg::FormatSize(ULONGLONG size)
{
    CString text;
    // Sizes below 10240 are shown in bytes: 10239 stays "10239 B", 10240 becomes "10 KB".
    // Kilobytes are cut, not rounded, so 15000 bytes read "14 KB".
    if (size / 1024 > 9)
        text.Format("%ld KB", static_cast<long>(size / 1024));
    else
        text.Format("%ld B", static_cast<long>(size));
    return text;
}

CString FindFilesDlg::FormatTime(time_t time)
{
    // A time of 0 is treated as unknown and gives a blank, as does one that gmtime_r cannot
    // convert. Other times are shown in UTC, not in local time.
    if (time == 0)
        return CString();
    struct tm utc
    {
    };
    if (gmtime_r(&time, &utc) == nullptr)
        return CString();
    // "%d-%m-%Y %I:%M %p", written out so that the locale cannot change AM and PM.
    int nHour = utc.tm_hour % 12;
    // On the 12-hour clock hour 0 becomes 12 AM, 12 becomes 12 PM and 13 becomes 01 PM.
    if (nHour == 0)
        nHour = 12;
    CString text;
    text.Format("%02d-%02d-%04d %02d:%02d %s", utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900, nHour,
                utc.tm_min, utc.tm_hour < 12 ? "AM" : "PM");
    return text;
}

void FindFilesDlg::AddFileToList(const CString& path)
{
    const Path file(path);
    const int nRow = m_resultList.InsertItem(m_resultList.GetItemCount(), file.GetFileName(), 0);
    if (nRow < 0)
        return;
    m_resultList.SetItemText(nRow, 1, file.GetLocation());
    m_resultList.SetItemText(nRow, 2, FormatSize(file.GetFileSize()));
    m_resultList.SetItemText(nRow, 3, FormatTime(file.GetTime(Path::kLastWrite)));
}

int FindFilesDlg::FindInList(const CString& path) const
{
    const int nCount = m_resultList.GetItemCount();
    for (int i = 0; i < nCount; ++i)
    {
        const CString rowPath = m_resultList.GetItemText(i, 1) + m_resultList.GetItemText(i, 0);
        // Paths that differ only in case count as the same entry.
        if (rowPath.CompareNoCase(path) == 0)
            return i;
    }
    return -1;
}

// With a folder this is the running status, and the callback passes the number of files the finder
// has found. Without one it is the plain item count; at the end OnSearch passes the rows in the
// list, which can be a different number.
void FindFilesDlg::SetStatus(int nCount, LPCTSTR lpszFolder)
{
    CString text;
    if (lpszFolder != nullptr)
        text.Format("(%d) - %s", nCount, lpszFolder);
    else
        text.Format("%d items found", nCount);
    SetDlgItemText(kStatusId, text);
}

void FindFilesDlg::AddHits(int nHits)
{
    // SearchInFile calls this at most once per file, and only with at least one hit, so each call
    // stands for one more file.
    ++m_filesWithHits;
    m_hits += nHits;
}

// ---- The search ---------------------------------------------------------------------------------

void FindFilesDlg::ReadControls()
{
    UpdateData(TRUE);
    m_sizeEnabled = IsChecked(kSizeId);
    m_subfolders = IsChecked(kSubfoldersId);
    CString text;
    // DoDataExchange only writes the two size fields, so their text is read here; an empty field
    // counts as 0.
    GetDlgItemText(kSizeToId, text);
    m_sizeTo = LeadingNumber(text);
    GetDlgItemText(kSizeFromId, text);
    m_sizeFrom = LeadingNumber(text);
    GetDlgItemText(kFolderId, m_folder);
    GetDlgItemText(kTextId, m_text);
}

// Makes the dialog act as modal while the search pumps messages. Calls come in pairs: TRUE
// disables the other top-level windows and remembers them, FALSE enables the remembered ones and
// empties the list.
void FindFilesDlg::DisableOtherWindows(BOOL bDisable)
{
    if (!bDisable)
    {
        for (HWND hWnd : m_disabledWindows)
        {
            // Messages were pumped in the meantime, so a remembered window may be gone.
            if (::IsWindow(hWnd))
                ::EnableWindow(hWnd, TRUE);
        }
        m_disabledWindows.clear();
        return;
    }
    struct Context
    {
        HWND hDialog;
        std::vector<HWND>* pDisabled;
    } context{m_hWnd, &m_disabledWindows};
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL
        {
            auto* pContext = reinterpret_cast<Context*>(lParam);
            // Only windows that are enabled now are taken, so one that was already disabled is not
            // switched on afterwards.
            if (hWnd != pContext->hDialog && ::IsWindowEnabled(hWnd))
            {
                ::EnableWindow(hWnd, FALSE);
                pContext->pDisabled->push_back(hWnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&context));
}

// Expects options in their reset state, because criteria bits are only added, and needs
// ReadControls to have run, as it uses the members filled there. The search text is left to
// OnSearch.
void FindFilesDlg::MakeOptions(FileFinder::Options& options, BOOL bRegularExpression)
{
    options.folder = m_folder;
    // The field matches anywhere in the name: "sql" becomes "*sql*" and also finds "sql_old.txt".
    // An empty field gives "**", which sets no limit.
    options.fileMask.Format("*%s*", m_fileMask.GetString());
    options.subfolders = m_subfolders;
    // Only entries with the archive attribute: every regular file, never a folder.
    options.criteria |= FileFinder::kCriterionAttributes;
    options.attributeMask = FILE_ATTRIBUTE_ARCHIVE;
    options.regularExpression = bRegularExpression;
    options.matchCase = IsChecked(kMatchCaseId);
    options.wholeWord = IsChecked(kWholeWordId);
    options.inProject = IsChecked(kProjectFilesId);
    if (m_sizeEnabled)
    {
        options.criteria |= FileFinder::kCriterionSize;
        // The fields hold kilobytes: 10 to 20 means 10240 to 20480 bytes, both included. The value
        // is widened before the multiplication, because 2147483647 * 1024 does not fit an int.
        options.minSize = static_cast<ULONGLONG>(m_sizeFrom) * 1024;
        options.maxSize = static_cast<ULONGLONG>(m_sizeTo) * 1024;
    }
}

// Starts a search, or stops the running one. The search is a plain call on this thread that
// returns only when it ends; meanwhile FinderCallback pumps messages, so a click on the same
// button enters this method a second time, with m_searching set. That inner call only asks the
// finder to stop. The outer call then gets control back from the finder and restores the windows,
// the button and the status.
void FindFilesDlg::OnSearch()
{
    AMainFrameServices* pFrame = MainFrame();
    AOutputBar* pOutput = pFrame != nullptr ? pFrame->GetOutputBar() : nullptr;
    if (m_searching)
    {
        if (pFrame != nullptr)
            pFrame->WriteFindOutput(AfxLoadText(kCanceledString));
        m_finder.StopSearch();
        return;
    }

    // The target node is fixed before the search starts, since OnFileFound looks it up for each
    // file; without a selection nothing is started.
    m_targetItem = nullptr;
    if (IsChecked(kAddToProjectId))
    {
        m_targetItem = m_projectTree.GetSelectedItem();
        if (m_targetItem == nullptr)
        {
            AUtil().ShowInformationById(kNoTargetString, FALSE);
            return;
        }
    }

    FileFinder::Options options;
    ReadControls();
    const BOOL bRegularExpression = IsChecked(kRegularExpressionId);
    if (bRegularExpression)
    {
        // Checked before anything is cleared or disabled: SearchInFile takes a pattern that does
        // not compile as no hit and shows no message.
        Regexp regexp(m_text, FALSE);
        if (!regexp.IsCompiled())
        {
            CString message;
            message.Format(kInvalidPatternString, regexp.GetError().GetString());
            AUtil().ShowError(message);
            return;
        }
    }

    CString header;
    header.Format(kHeaderString, bRegularExpression ? " regular expression " : " ", m_text.GetString());
    // The pane is emptied and given its header before the search, because SearchInFile adds the
    // hit lines below it as they are found.
    if (pFrame != nullptr && pOutput != nullptr)
    {
        pFrame->ShowOutputBar(TRUE);
        pOutput->ShowFindPane();
        pOutput->ClearFindResults();
        pOutput->AddFindResult(&header);
    }

    MakeOptions(options, bRegularExpression);
    m_filesWithHits = 0;
    m_hits = 0;
    // Without a text the text criterion stays off and the other filters decide alone; SearchInFile
    // would refuse every file for an empty text.
    if (!m_text.IsEmpty())
    {
        options.text = m_text;
        options.criteria |= FileFinder::kCriterionText;
        options.hitCounter = this;
    }

    // "Add to list" keeps the list and adds what is not listed yet, as "Add to project" does
    // for the list's part of its mode.
    if (IsChecked(kAddToProjectId) || IsChecked(kAddToListId))
        m_resultMode = kModeAddToProject;
    else if (IsChecked(kRemoveFromListId))
        m_resultMode = kModeRemove;
    else
        m_resultMode = kModeReplace;
    if (m_resultMode == kModeReplace)
    {
        m_resultList.DeleteAllItems();
        SetStatus(0, nullptr);
    }

    // Set before the finder starts, as OnSearch and OnCancel look at it when the callback pumps
    // messages.
    m_searching = TRUE;
    m_searchButton.SetWindowText("Cancel");
    // The finder keeps its list from run to run; without this the running count would include the
    // files of earlier searches.
    m_finder.RemoveAll();
    DisableOtherWindows(TRUE);

    if (options.inProject)
        m_finder.FindInProject(options);
    else
        m_finder.FindFiles(options);

    // Reached after a canceled search too, since the finder then just returns early; what was
    // found up to that point stays.
    DisableOtherWindows(FALSE);
    m_searchButton.SetWindowText("Search");
    m_searching = FALSE;
    SetStatus(m_resultList.GetItemCount(), nullptr);

    CString summary;
    summary.Format(kSummaryString, m_hits, m_filesWithHits);
    if (pOutput != nullptr)
        pOutput->AddFindResult(&summary);
}

void FindFilesDlg::OnFileFound(const CString& path)
{
    if (m_resultMode == kModeReplace)
        AddFileToList(path);
    else if (m_resultMode == kModeAddToProject && IsChecked(kAddToProjectId))
    {
        AProjectTreeData* pData = nullptr;
        CObList* pList = m_projectTree.GetDataList();
        for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        {
            auto* pEntry = static_cast<AProjectTreeData*>(pList->GetNext(pos));
            // Leads from the tree item chosen at the start of the search to the project element
            // behind it.
            if (pEntry != nullptr && pEntry->m_hItem == m_targetItem)
            {
                pData = pEntry;
                break;
            }
        }
        AMainFrameServices* pFrame = MainFrame();
        AWorkBarDlg* pWorkBar = pFrame != nullptr ? pFrame->GetWorkBarDlg() : nullptr;
        // If the entry, its element or the work bar is missing, the file is passed over; the
        // result list is not touched in this mode.
        if (pData != nullptr && pData->m_pElement != nullptr && pWorkBar != nullptr)
        {
            HTREEITEM hItem = pData->m_pElement->GetTreeItem();
            // AddFile gets only the path, so the target node is made active and selected first,
            // anew for each file.
            pWorkBar->SetActiveElement(hItem);
            pWorkBar->GetWorkTree()->SelectItem(hItem);
            pWorkBar->AddFile(path);
        }
    }
    else if (m_resultMode == kModeAddToProject)
    {
        if (FindInList(path) < 0)
            AddFileToList(path);
    }
    else if (m_resultMode == kModeRemove)
    {
        // With rows a, b and c, a search that finds b and d leaves a and c; d is not listed and is
        // ignored.
        const int nRow = FindInList(path);
        if (nRow >= 0)
            m_resultList.DeleteItem(nRow);
    }
}

void FindFilesDlg::FinderCallback(FileFinder* pFinder, int nCode, void* pUserData)
{
    auto* pDialog = static_cast<FindFilesDlg*>(pUserData);
    if (pDialog == nullptr || pFinder == nullptr)
        return;
    if (nCode == FileFinder::kFileFound)
    {
        // The finder adds a file to its list before it sends kFileFound, so the new path is the
        // last entry.
        pDialog->OnFileFound(pFinder->GetFilePath(pFinder->GetFileCount() - 1).GetPath());
        pDialog->SetStatus(pFinder->GetFileCount(), pFinder->GetSearchingFolder());
    }
    else if (nCode == FileFinder::kFolderEntered)
        pDialog->SetStatus(pFinder->GetFileCount(), pFinder->GetSearchingFolder());
    // The dialog stays responsive; a click on "Cancel" arrives here and stops the finder.
    AUtil().PumpMessages();
}
