// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// FTP browser: the FTP window's file list — rows and their records, texts on demand, sorting,
// the busy animation, label edits, context menus, dropped files and the commands passed to the
// main frame.
#include "Ftp/CFtpListView.h"

#include "Services/AMainFrameServices.h"
#include "DBUtilities/AUtil.h"
#include "Ftp/AFtpShellServices.h"
#include "Ftp/CFtpFileFind.h"
#include "Ftp/CFtpSettings.h"
#include "Ftp/CFtpWandererDoc.h"
#include "Ftp/CTraceView.h"
#include "Registry/APreferenceStore.h"
#include "Windows/ViewContainer.h"

#include "core/Threads.h"
#include "core/WinTime.h"
#include "ui/CFrameWnd.h"
#include "ui/CListCtrl.h"
#include "ui/CMenu.h"
#include "ui/CWinApp.h"
#include "ui/ShellFileInfo.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <string>
#include <unordered_map>
#include <vector>

// Shows remote files as rows and hands what the user does with them to AFtpShellServices, which
// carries out the transfers, renames and commands. Each row owns one heap-allocated CFtpListItem
// through its item data: InsertRow attaches it, and OnDeleteItem or OnDestroy frees it. The list
// stores no texts; it asks OnGetDispInfo, which formats them from the record, so a change to a
// record needs only a redraw. Sorting compares the same records, by m_nSortColumn and a direction
// shared by all views of the class. The view must be registered with the shell from
// OnInitialUpdate until OnDestroy has disconnected.
IMPLEMENT_DYNCREATE(CFtpListView, AListView)

BEGIN_MESSAGE_MAP(CFtpListView, AListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_CONTEXTMENU()
ON_WM_DROPFILES()
ON_NOTIFY_REFLECT(LVN_GETDISPINFO, OnGetDispInfo)
ON_NOTIFY_REFLECT(LVN_DELETEITEM, OnDeleteItem)
ON_NOTIFY_REFLECT(LVN_COLUMNCLICK, OnColumnClick)
ON_NOTIFY_REFLECT(LVN_BEGINLABELEDIT, OnBeginLabelEdit)
ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

BOOL CFtpListView::s_bAscending = TRUE;

namespace
{
// Milliseconds from 1601 (FILETIME's start) to 1970.
constexpr LONGLONG kEpochMs = 11644473600000LL;

LONGLONG NowMs()
{
    FILETIME ft = {};
    ::GetSystemTimeAsFileTime(&ft);
    // A FILETIME counts units of 100 nanoseconds, 10000 to the millisecond.
    return LONGLONG(((ULONGLONG(ft.dwHighDateTime) << 32) | ft.dwLowDateTime) / 10000) - kEpochMs;
}

// The FTP commands the frame carries out for the list.
BOOL IsFtpCommand(UINT nID)
{
    // A command outside these ranges is never offered to RouteFtpCommand by OnCmdMsg, so a new FTP
    // command has to be added here too.
    return (nID >= 1863 && nID <= 1872) || (nID >= 59408 && nID <= 59411) || nID == 59413 ||
           (nID >= 1812 && nID <= 1814) || nID == 1876;
}

CString FolderOf(const CString& strPath)
{
    CString folder = strPath;
    // "/home/a//" becomes "/home/a", while "/" alone keeps its slash. Callers rely on this when
    // they append "/" and a name or look for the last component.
    while (folder.GetLength() > 1 && folder.Right(1) == "/")
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}
} // namespace

void CFtpListView::WritePlacement(CWnd* pWnd)
{
    WINDOWPLACEMENT wp = {};
    // GetWindowPlacement expects the structure's size to be filled in before the call.
    wp.length = sizeof(wp);
    if (pWnd && pWnd->GetWindowPlacement(&wp))
        CFtpSettings::SetFramePlacement({int(wp.showCmd), int(wp.rcNormalPosition.top),
                                         int(wp.rcNormalPosition.left), int(wp.rcNormalPosition.bottom),
                                         int(wp.rcNormalPosition.right)});
}

CFtpListView::CFtpListView()
{
    // The direction is static because the sort callback has no object to ask, so a new view sets
    // it back to ascending for all of them.
    s_bAscending = TRUE;
    SetHelpId(kHelpId);
}

CFtpListView::~CFtpListView()
{
    // OnDestroy has normally removed the animation already and left a null pointer, for which
    // delete does nothing.
    delete m_pAnimation;
}

CFtpWandererDoc* CFtpListView::GetDocument() const
{
    // Null while no document is attached, or when it is of another class.
    return dynamic_cast<CFtpWandererDoc*>(m_pDocument);
}

BOOL CFtpListView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= LVS_REPORT | LVS_EDITLABELS | LVS_SHAREIMAGELISTS;
    return AListView::PreCreateWindow(cs);
}

int CFtpListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (AListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    CListCtrl& list = GetListCtrl();
    // The image lists set below belong to the system. LVS_SHAREIMAGELISTS keeps the control from
    // destroying them along with itself.
    list.ModifyStyle(0, LVS_EDITLABELS | LVS_SHAREIMAGELISTS);
    // The columns go in by their constants, which OnGetDispInfo and CompareItems later receive
    // back as subitem numbers; a new column needs a case in both.
    list.InsertColumn(kColumnName, "Name", LVCFMT_LEFT, 180);
    list.InsertColumn(kColumnSize, "Size", LVCFMT_RIGHT, 100);
    list.InsertColumn(kColumnType, "Type", LVCFMT_LEFT, 100);
    list.InsertColumn(kColumnCreated, "Created", LVCFMT_LEFT, 100);
    // The desktop's own file icons, shared with every other list of the program.
    SHFILEINFO sfi = {};
    // With SHGFI_SYSICONINDEX the return value is the handle of the system image list, and the
    // path only serves to ask for it. Row icons are indexes into this list.
    const auto hSmall = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfo("/", 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    const auto hLarge =
        reinterpret_cast<HIMAGELIST>(SHGetFileInfo("/", 0, &sfi, sizeof(sfi), SHGFI_SYSICONINDEX));
    // Without the image lists the view still opens, just with no icons.
    if (hSmall && hLarge)
    {
        list.SendMessage(LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(hSmall));
        list.SendMessage(LVM_SETIMAGELIST, LVSIL_NORMAL, reinterpret_cast<LPARAM>(hLarge));
    }
    return 0;
}

void CFtpListView::OnInitialUpdate()
{
    AListView::OnInitialUpdate();
    DragAcceptFiles(TRUE);
    // From here on the shell can reach the list; OnDestroy takes the registration back.
    if (AFtpShellServices* pShell = AFtpShellServices::Get())
        pShell->SetFtpListView(this);
    if (ViewContainer* pContainer = GetViewTag().GetContainer())
        pContainer->SetTitle(CFtpWandererDoc::FirstTitle());
}

void CFtpListView::OnDestroy()
{
    // The rows' records go with the view, first: the disconnect below empties the list, and a list
    // emptied while its view goes tells no one of the deleted items.
    CListCtrl& list = GetListCtrl();
    for (int i = list.GetItemCount() - 1; i >= 0; --i)
    {
        delete reinterpret_cast<CFtpListItem*>(list.GetItemData(i));
        // The item data is set to 0 so that GetItem returns null and a late OnDeleteItem deletes
        // nothing, rather than freeing the record twice.
        list.SetItemData(i, 0);
    }
    if (AFtpShellServices* pShell = AFtpShellServices::Get())
    {
        // The disconnect comes while the view is still registered, as it works on the list; only
        // then is the pointer taken away.
        pShell->FtpDisconnect();
        pShell->SetFtpListView(nullptr);
    }
    // The view's own placement after the frame's, when both the preference and the profile ask.
    AMainFrameServices* pMain = TarvikMainFrame();
    APreferenceStore* pStore = pMain ? pMain->GetPreferenceStore() : nullptr;
    if (pStore && CFtpSettings::IsOn(pStore->GetSettings().m_sFTP_SaveWindow) &&
        CFtpSettings::GetSavePosition() != 0)
    {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof(wp);
        if (GetWindowPlacement(&wp))
            CFtpSettings::SetFramePlacement({int(wp.showCmd), int(wp.rcNormalPosition.top),
                                             int(wp.rcNormalPosition.left), int(wp.rcNormalPosition.bottom),
                                             int(wp.rcNormalPosition.right)});
    }
    // Done while the view's window still exists, since the animation is its child window and
    // redrawing has to be switched on again.
    ShowBusyAnimation(FALSE);
    AListView::OnDestroy();
}

// ---- Rows ----

int CFtpListView::InsertRow(int nIndex, CFtpListItem* pItem)
{
    LVITEM item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = nIndex;
    // Makes the list ask OnGetDispInfo for the text each time it needs it.
    item.pszText = LPSTR_TEXTCALLBACK;
    item.iImage = IconIndex(pItem->m_strName, pItem->m_bFolder);
    // From here the row owns the record. InsertRow takes pItem over in either case, so a caller
    // must not touch it after a negative result.
    item.lParam = reinterpret_cast<LPARAM>(pItem);
    CListCtrl& list = GetListCtrl();
    const int nRow = list.InsertItem(&item);
    if (nRow < 0)
    {
        // No row was made, so no delete notification will ever free the record.
        delete pItem;
        return nRow;
    }
    // Column 0 got its callback with the item; the others have to be set one by one.
    for (int nColumn = kColumnSize; nColumn < kColumnCount; ++nColumn)
        list.SetItemText(nRow, nColumn, LPSTR_TEXTCALLBACK);
    return nRow;
}

int CFtpListView::AddEntryItem(int nIndex, const CFtpFileFind::Entry& entry)
{
    auto* pItem = new CFtpListItem;
    pItem->m_strName = entry.name;
    // A server may send a size for a folder too; it is dropped, so folders sort as equal by size.
    pItem->m_nSize = entry.directory ? 0 : entry.size;
    pItem->m_bFolder = entry.directory;
    pItem->m_strType = entry.directory ? CString("Folder") : GetTypeName(entry.name);
    pItem->m_nTimeMs = entry.writeMs;
    return InsertRow(nIndex, pItem);
}

CFtpFileFind::Entry CFtpListView::EntryOf(const CFtpFileFind& finder)
{
    // The finder must have been stepped to an entry with FindNextFile; before that the result is
    // an entry with no name. The copy no longer depends on the finder.
    CFtpFileFind::Entry entry;
    entry.name = finder.GetFileName();
    entry.size = finder.GetLength();
    entry.directory = finder.IsDirectory() != FALSE;
    FILETIME ft = {};
    if (finder.GetLastWriteTime(&ft))
        entry.writeMs =
            LONGLONG(((ULONGLONG(ft.dwHighDateTime) << 32) | ft.dwLowDateTime) / 10000) - kEpochMs;
    return entry;
}

int CFtpListView::AddFileFindItem(int nIndex, CFtpFileFind* pFinder)
{
    return pFinder ? AddEntryItem(nIndex, EntryOf(*pFinder)) : -1;
}

int CFtpListView::AddFolderItem(int nIndex, LPCTSTR lpszName)
{
    auto* pItem = new CFtpListItem;
    pItem->m_strName = lpszName ? lpszName : "";
    pItem->m_strType = "Folder";
    pItem->m_bFolder = TRUE;
    // The row is made without asking the server again, so this machine's clock stands in for the
    // folder's time.
    pItem->m_nTimeMs = NowMs();
    return InsertRow(nIndex, pItem);
}

int CFtpListView::AddFileItem(int nIndex, LPCTSTR lpszName, ULONGLONG nSize)
{
    // A name already shown, compared without regard to case, adds nothing: with "Readme.txt" in
    // the list, "README.TXT" returns -1 and the old row keeps its size and time.
    if (FindItemByName(lpszName) >= 0)
        return -1;
    auto* pItem = new CFtpListItem;
    pItem->m_strName = lpszName ? lpszName : "";
    pItem->m_nSize = nSize;
    pItem->m_strType = GetTypeName(pItem->m_strName);
    pItem->m_nTimeMs = NowMs();
    return InsertRow(nIndex, pItem);
}

int CFtpListView::FindItemByName(LPCTSTR lpszName) const
{
    // Null is looked up as an empty name. The search goes through all rows, so adding many files
    // one at a time with AddFileItem takes quadratic time.
    const CString name = lpszName ? lpszName : "";
    const int nCount = GetListCtrl().GetItemCount();
    for (int i = 0; i < nCount; ++i)
        if (const CFtpListItem* pItem = GetItem(i); pItem && pItem->m_strName.CompareNoCase(name) == 0)
            return i;
    return -1;
}

CFtpListItem* CFtpListView::GetItem(int nIndex) const
{
    // Covers the -1 that searches return, so callers can pass their result straight in. The record
    // still belongs to its row and is valid until that row is deleted.
    if (nIndex < 0 || nIndex >= GetListCtrl().GetItemCount())
        return nullptr;
    return reinterpret_cast<CFtpListItem*>(GetListCtrl().GetItemData(nIndex));
}

void CFtpListView::RenameItem(int nIndex, LPCTSTR lpszName)
{
    if (CFtpListItem* pItem = GetItem(nIndex))
    {
        pItem->m_strName = lpszName ? lpszName : "";
        // Sets the callback again, so that the list asks for the new name instead of showing a
        // text of its own, then draws the row.
        GetListCtrl().SetItemText(nIndex, kColumnName, LPSTR_TEXTCALLBACK);
        GetListCtrl().RedrawItems(nIndex, nIndex);
    }
}

BOOL CFtpListView::IsFolderItem(int nIndex) const
{
    const CFtpListItem* pItem = GetItem(nIndex);
    return pItem && pItem->m_bFolder;
}

ULONGLONG CFtpListView::GetItemSize(int nIndex) const
{
    const CFtpListItem* pItem = GetItem(nIndex);
    return pItem ? pItem->m_nSize : 0;
}

void CFtpListView::OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // Frees the record of a row removed by any route, so code that deletes rows must not delete
    // the record itself.
    delete reinterpret_cast<CFtpListItem*>(pInfo->lParam);
    *pResult = 0;
}

// ---- Texts ----

CString CFtpListView::FormatKBSize(DWORD dwLow, DWORD dwHigh)
{
    const ULONGLONG nBytes = (ULONGLONG(dwHigh) << 32) | dwLow;
    // Rounds up, with 1 KB as the least: 0 and 1024 bytes give 1, 1025 gives 2. Adding the
    // remainder's 1 after the division avoids the overflow that adding 1023 first could cause.
    const ULONGLONG nKB = nBytes <= 1024 ? 1 : nBytes / 1024 + (nBytes % 1024 ? 1 : 0);
    CString digits;
    digits.Format("%llu", static_cast<unsigned long long>(nKB));
    CString grouped;
    const int nLength = digits.GetLength();
    for (int i = 0; i < nLength; ++i)
    {
        // A comma goes where the digits left are a multiple of three: 1536000 bytes are 1500 KB,
        // and at i = 1 three digits remain, which gives "1,500 KB".
        if (i > 0 && (nLength - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped + " KB";
}

CString CFtpListView::FormatLocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute)
{
    // Hours 0 and 12 both show as 12. For 5 March 2026, 13:07 the text is "3/05/26(1:07p)".
    const int nHour12 = nHour % 12 == 0 ? 12 : nHour % 12;
    CString text;
    text.Format("%d/%0.2d/%0.2d(%d:%0.2d%c)", nMonth, nDay, nYear % 100, nHour12, nMinute,
                nHour < 12 ? 'a' : 'p');
    return text;
}

CString CFtpListView::FormatItemTime(LONGLONG nTimeMs)
{
    const time_t seconds = time_t(nTimeMs / 1000);
    struct tm local = {};
    // A time the C library cannot turn into a date leaves the column empty. The records hold UTC;
    // this is where it becomes local time.
    if (localtime_r(&seconds, &local) == nullptr)
        return CString();
    return FormatLocalTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min);
}

CString CFtpListView::GetTypeName(const CString& strName)
{
    const int nDot = strName.ReverseFind('.');
    // A dot before the last backslash belongs to a folder's name, not to an extension.
    if (nDot < 0 || nDot < strName.ReverseFind('\\'))
        return "File";
    // One answer per extension: a listing asks for thousands of names of a few kinds.
    CString ext = strName.Mid(nDot + 1);
    ext.MakeUpper();
    static std::unordered_map<std::string, CString> s_types;
    // The key is in upper case, so "a.txt" and "B.TXT" share one answer. The map has no lock, so
    // calls must come from one thread.
    const std::string key = ext.GetString();
    if (auto found = s_types.find(key); found != s_types.end())
        return found->second;
    CString type;
    // Without a known description the extension itself is used: "a.xyz" becomes "XYZ File".
    if (!SHGetFileTypeDescription(strName, type))
        type = ext + " File";
    s_types.emplace(key, type);
    return type;
}

int CFtpListView::IconIndex(const CString& strName, BOOL bFolder)
{
    // Folders skip the cache, whose keys are file extensions.
    if (bFolder)
        return AUtil().GetFileIconIndex(strName, TRUE, FALSE);
    // The icon depends on the extension alone.
    const int nDot = strName.ReverseFind('.');
    // A leading dot does not start an extension here, so ".profile" shares its icon with names
    // that have no dot.
    CString ext = nDot > 0 ? strName.Mid(nDot + 1) : CString();
    ext.MakeLower();
    static std::unordered_map<std::string, int> s_icons;
    const std::string key = ext.GetString();
    if (auto found = s_icons.find(key); found != s_icons.end())
        return found->second;
    const int nIcon = AUtil().GetFileIconIndex(strName, FALSE, FALSE);
    s_icons.emplace(key, nIcon);
    return nIcon;
}

void CFtpListView::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pInfo = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    const auto* pItem = reinterpret_cast<const CFtpListItem*>(pInfo->item.lParam);
    // The notification may come without the record; then the row number finds it.
    if (pItem == nullptr)
        pItem = GetItem(pInfo->item.iItem);
    if (pItem == nullptr || !(pInfo->item.mask & LVIF_TEXT) || pInfo->item.pszText == nullptr ||
        pInfo->item.cchTextMax <= 0)
        return;
    CString text;
    switch (pInfo->item.iSubItem)
    {
    case kColumnName:
        text = pItem->m_strName;
        break;
    case kColumnSize:
        // Folders show no size.
        if (!pItem->m_bFolder)
            text = FormatKBSize(DWORD(pItem->m_nSize & 0xFFFFFFFFu), DWORD(pItem->m_nSize >> 32));
        break;
    case kColumnType:
        text = pItem->m_strType;
        break;
    case kColumnCreated:
        text = FormatItemTime(pItem->m_nTimeMs);
        break;
    default:
        break;
    }
    // One byte is held back for the terminator: a buffer of 10 takes at most 9 characters, and a
    // longer text is cut.
    const size_t nCopy = std::min<size_t>(text.GetLength(), size_t(pInfo->item.cchTextMax) - 1);
    std::memcpy(pInfo->item.pszText, text.GetString(), nCopy);
    pInfo->item.pszText[nCopy] = '\0';
}

// ---- Sorting ----

int CFtpListView::CompareItems(const CFtpListItem* pA, const CFtpListItem* pB, int nColumn)
{
    const int nDirection = s_bAscending ? 1 : -1;
    // Puts a folder before a file for direction 1 and after it for -1; 0 when both are of the same
    // kind and the column has to decide.
    auto folderFirst = [&](int nFolderDirection) -> int
    {
        if (pA->m_bFolder && !pB->m_bFolder)
            return -nFolderDirection;
        if (!pA->m_bFolder && pB->m_bFolder)
            return nFolderDirection;
        return 0;
    };
    switch (nColumn)
    {
    case kColumnName:
        // The folders turn with the direction: first when ascending, last when descending.
        if (const int n = folderFirst(nDirection))
            return n;
        return nDirection * pA->m_strName.CompareNoCase(pB->m_strName);
    case kColumnSize:
        if (const int n = folderFirst(nDirection))
            return n;
        // Compared rather than subtracted, as an unsigned 64-bit difference would wrap and not fit
        // the int result.
        return nDirection * (pA->m_nSize < pB->m_nSize ? -1 : pA->m_nSize > pB->m_nSize ? 1 : 0);
    case kColumnType:
        // By type the folders stay first in both directions.
        if (const int n = folderFirst(1))
            return n;
        return nDirection * pA->m_strType.CompareNoCase(pB->m_strType);
    case kColumnCreated:
        // By time, folders and files are mixed.
        return nDirection * (pA->m_nTimeMs < pB->m_nTimeMs ? -1 : pA->m_nTimeMs > pB->m_nTimeMs ? 1 : 0);
    default:
        return 0;
    }
}

int CALLBACK CFtpListView::CompareRows(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort)
{
    // lParamSort carries only the column; the direction comes from s_bAscending, which must be set
    // before the sort starts.
    return CompareItems(reinterpret_cast<const CFtpListItem*>(lParam1),
                        reinterpret_cast<const CFtpListItem*>(lParam2), int(lParamSort));
}

void CFtpListView::SortList(int nColumn)
{
    // SortList(-1) sorts again by the last column chosen, for instance after rows were added. The
    // direction is not touched.
    if (nColumn < 0 || nColumn >= kColumnCount)
        nColumn = m_nSortColumn;
    GetListCtrl().SortItems(CompareRows, DWORD_PTR(nColumn));
}

void CFtpListView::ClickColumn(int nColumn)
{
    if (nColumn < 0 || nColumn >= kColumnCount)
        return;
    // A second click on the same column turns the direction round, a click on another starts
    // ascending. The comparison needs the old m_nSortColumn, so that is stored afterwards.
    s_bAscending = nColumn == m_nSortColumn ? !s_bAscending : TRUE;
    m_nSortColumn = nColumn;
    SortList(nColumn);
}

void CFtpListView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    ClickColumn(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    *pResult = 0;
}

// ---- Busy animation ----

void CFtpListView::ShowBusyAnimation(BOOL bShow)
{
    if (bShow)
    {
        // Calls are not counted: a second show does nothing, and one hide ends it.
        if (m_pAnimation)
            return;
        CRect rect;
        GetClientRect(&rect);
        auto* pAnimation = new CAnimateCtrl;
        // If the animation cannot be created, the list just goes on without one: redrawing stays
        // on and m_bBusy is unchanged.
        if (!GetSafeHwnd() || !pAnimation->Create(WS_CHILD | ACS_CENTER | ACS_TRANSPARENT | ACS_AUTOPLAY,
                                                  rect, this, kIdAnimation))
        {
            delete pAnimation;
            return;
        }
        m_pAnimation = pAnimation;
        // Keeps the list from repainting while the animation covers it. The hiding branch must
        // switch it on again, or the list would stay frozen.
        SetRedraw(FALSE);
        m_pAnimation->Open(kBusyAnimation);
        m_pAnimation->ShowWindow(SW_SHOW);
        m_bBusy = TRUE;
        return;
    }
    // Cleared before the early return, so the flag is off after every hide.
    m_bBusy = FALSE;
    if (m_pAnimation == nullptr)
        return;
    m_pAnimation->Stop();
    m_pAnimation->ShowWindow(SW_HIDE);
    if (GetSafeHwnd())
    {
        SetRedraw(TRUE);
        // Changes made while redrawing was off have not been painted, so the whole list is drawn
        // anew.
        Invalidate();
    }
    m_pAnimation->Close();
    // The window goes before its C++ object, which must outlive it.
    m_pAnimation->DestroyWindow();
    delete m_pAnimation;
    m_pAnimation = nullptr;
}

void CFtpListView::OnSize(UINT nType, int cx, int cy)
{
    AListView::OnSize(nType, cx, cy);
    if (m_pAnimation && m_pAnimation->GetSafeHwnd())
    {
        // Keeps the animation over the whole client area when the view changes size.
        m_pAnimation->MoveWindow(0, 0, cx, cy);
        UpdateWindow();
    }
}

// ---- Label edits ----

void CFtpListView::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    // Set before the shell is told, so that keys already go to the edit box; see
    // PreTranslateMessage.
    m_bEditing = TRUE;
    *pResult = 0;
    if (AFtpShellServices* pShell = AFtpShellServices::Get())
        pShell->StartFtpLabelEdit(reinterpret_cast<NMLVDISPINFO*>(pNMHDR));
}

void CFtpListView::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    m_bEditing = FALSE;
    *pResult = 0; // the label stays: the frame renames the row when the server did
    if (AFtpShellServices* pShell = AFtpShellServices::Get())
        pShell->FinishFtpLabelEdit(reinterpret_cast<NMLVDISPINFO*>(pNMHDR));
}

BOOL CFtpListView::PreTranslateMessage(MSG* pMsg)
{
    // During a label edit the keys go straight to the edit box. Otherwise accelerators could take
    // them, and a key meant for the text would run a command.
    if (m_bEditing && pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
    {
        ::TranslateMessage(pMsg);
        ::DispatchMessage(pMsg);
        // TRUE tells the message loop that the message is done; anything else would dispatch it a
        // second time.
        return TRUE;
    }
    return AListView::PreTranslateMessage(pMsg);
}

// ---- Context menu and commands ----

void CFtpListView::OnContextMenu(CWnd*, CPoint point)
{
    CListCtrl& list = GetListCtrl();
    // The first selected row decides the menu, even when files and folders are selected together.
    const int nFirst = list.GetNextItem(-1, LVNI_SELECTED);
    const UINT nMenu = nFirst < 0 ? kMenuNoSelection : IsFolderItem(nFirst) ? kMenuFolder : kMenuFile;
    CMenu menu;
    if (!menu.LoadMenu(nMenu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    // The main frame owns the popup, so the chosen command is sent there.
    CWnd* pOwner = AfxGetMainWnd();
    if (pPopup && pOwner)
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, pOwner);
}

BOOL CFtpListView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (IsFtpCommand(nID) && (nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI))
    {
        // A command the shell does not take goes on to the normal routing below.
        if (AFtpShellServices* pShell = AFtpShellServices::Get();
            pShell && pShell->RouteFtpCommand(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    if (nID == kCloseCommand && nCode == CN_COMMAND)
    {
        // With pHandlerInfo set the framework only asks whether a handler exists, so nothing may
        // be closed.
        if (pHandlerInfo)
            return TRUE;
        CFrameWnd* pFrame = GetParentFrame();
        CDocument* pDoc = GetDocument();
        // Posted, not sent: closing destroys this view, which must not happen while its own method
        // is still running.
        if (pFrame && pDoc && pDoc->CanCloseFrame(pFrame))
            pFrame->PostMessage(WM_COMMAND, ID_FILE_CLOSE);
        return TRUE;
    }
    return AListView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Dropped files ----

void CFtpListView::CollectFolderFiles(const CString& strFolder, CStringArray& entries)
{
    const CString folder = FolderOf(strFolder);
    // An entry is "name|folder"; an empty name stands for the folder itself. It comes before the
    // folder's contents and is there even when the folder is empty or cannot be opened. For
    // /home/u/pics the list starts "|/home/u/pics", "a.jpg|/home/u/pics", then "|/home/u/pics/sub"
    // and its files.
    entries.Add("|" + folder);
    std::vector<CString> files;
    std::vector<CString> folders;
    // Names are gathered first and subfolders walked after closedir, so nested folders do not hold
    // a directory handle open for each level.
    if (DIR* pDir = ::opendir(folder))
    {
        while (const dirent* pEntry = ::readdir(pDir))
        {
            const CString name = pEntry->d_name;
            if (name == "." || name == "..")
                continue;
            const CString path = folder + "/" + name;
            struct stat st = {};
            // lstat looks at the link itself, where stat would already have followed it. An entry
            // that has vanished meanwhile is skipped.
            if (::lstat(path, &st) != 0)
                continue;
            if (S_ISLNK(st.st_mode))
            {
                // A link may lead back into the tree (a loop) or out of it: never followed.
                struct stat target = {};
                if (::stat(path, &target) == 0 && S_ISDIR(target.st_mode))
                {
                    CTraceView::PrintMessage(0, "[%d] The link \"%s\" to a folder is not uploaded.",
                                             int(::GetCurrentThreadId()), path.GetString());
                    continue;
                }
                // A link whose target is missing has nothing to upload.
                if (::stat(path, &target) != 0)
                    continue;
                // A link to anything but a folder is uploaded under the link's own name.
                files.push_back(name);
                continue;
            }
            // Pipes, sockets and devices match neither test and are left out.
            if (S_ISDIR(st.st_mode))
                folders.push_back(name);
            else if (S_ISREG(st.st_mode))
                files.push_back(name);
        }
        ::closedir(pDir);
    }
    for (const CString& name : files)
        entries.Add(name + "|" + folder);
    for (const CString& name : folders)
        CollectFolderFiles(folder + "/" + name, entries);
}

void CFtpListView::DropPaths(const CStringArray& paths)
{
    AFtpShellServices* pShell = AFtpShellServices::Get();
    if (pShell == nullptr)
        return;
    for (int i = 0; i < paths.GetSize(); ++i)
    {
        // The trailing slash has to go: with "/home/u/pics/" the base below would be the whole
        // path and the folder's own name would be lost.
        const CString path = FolderOf(paths[i]);
        struct stat st = {};
        if (path.IsEmpty() || ::lstat(path, &st) != 0)
            continue;
        if (!S_ISDIR(st.st_mode))
        {
            // The second call overwrites st with the link's target, so the last test looks at the
            // target.
            if (S_ISLNK(st.st_mode) && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode))
                continue; // a link to a folder is not walked
            // A single file arrives under its last path component, with no folder before it.
            pShell->UploadFtpFile(path, path.Mid(path.ReverseFind('/') + 1));
            continue;
        }
        // The remote names are relative to the dropped folder's parent: the folder arrives whole.
        const CString base = path.Left(path.ReverseFind('/') + 1);
        CStringArray entries;
        CollectFolderFiles(path, entries);
        for (int k = 0; k < entries.GetSize(); ++k)
        {
            // Splits at the first bar; for a folder's own entry file is empty.
            const int nBar = entries[k].Find('|');
            const CString file = entries[k].Left(nBar);
            const CString entryFolder = entries[k].Mid(nBar + 1);
            CString relative = entryFolder.Mid(base.GetLength());
            relative.Replace('\\', '/');
            // With base "/home/u/", "b.jpg|/home/u/pics/sub" sends the local
            // "/home/u/pics/sub/b.jpg" to "pics/sub/b.jpg". A folder's own entry passes both names
            // with a slash at the end. As parents precede their contents, folders are announced
            // before the files in them.
            pShell->UploadFtpFile(entryFolder + "/" + file, relative + "/" + file);
        }
    }
}

void CFtpListView::OnDropFiles(HDROP hDropInfo)
{
    CStringArray paths;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT nCount = ::DragQueryFile(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nCount; ++i)
    {
        char szPath[4096] = {};
        if (::DragQueryFile(hDropInfo, i, szPath, sizeof(szPath)) > 0)
            paths.Add(szPath);
    }
    DropPaths(paths);
    // The base class gets the handle last, after all names have been copied out of it.
    AListView::OnDropFiles(hDropInfo);
}
