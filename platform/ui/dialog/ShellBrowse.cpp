// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the folder chooser (SHBrowseForFolder) with its callback, item lists and the shell
// allocator.
#include "ui/ShellBrowse.h"

#include "core/Diagnostics.h"
#include "ui/CWnd.h"
#include "ui/dialog/CommonDialogSupport_p.h"
#include "ui/window/UiThread_p.h"

#include <QFileDialog>

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

// The block behind an item list: a mark, then the zero-terminated path (empty: no file-system path).
struct _ITEMIDLIST
{
    // Written by ILCreateFromPath and compared by pathOf before szPath is read, so a block without
    // the mark is not read as a path.
    DWORD dwMark;
    // Declared with one character, but the block is allocated longer. That one character already
    // provides the room for the terminator.
    char szPath[1];
};

namespace
{
using namespace tarvik::ui;

constexpr DWORD kItemMark = 0x4C444954;

// The path of one of our item lists; null for anything else.
LPCTSTR pathOf(LPCITEMIDLIST pidl)
{
    // Null and empty mean different things to the callers: null is no list of ours, while "" is a
    // valid list whose item has no file-system path.
    return pidl != nullptr && pidl->dwMark == kItemMark ? pidl->szPath : nullptr;
}

bool isDirectory(const CString& path)
{
    struct stat st;
    // stat follows symbolic links, so a link to a folder counts as a folder, and a path that
    // cannot be examined counts as none.
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const CString& path)
{
    struct stat st;
    return stat(path, &st) == 0;
}

class ShellMalloc final : public IMalloc
{
public:
    // Plain malloc and free, the same pair that ILCreateFromPath, ILFree and CoTaskMemFree use, so
    // an item list may be released through whichever of them the caller prefers.
    void* Alloc(SIZE_T cb) override { return std::malloc(cb); }
    void* Realloc(void* pv, SIZE_T cb) override { return std::realloc(pv, cb); }
    void Free(void* pv) override { std::free(pv); }
    SIZE_T GetSize(void* pv) override
    {
        LPCTSTR pszPath = pathOf(static_cast<LPCITEMIDLIST>(pv));
        // Counts the mark, the path and its terminator: with a four-byte DWORD, "/tmp" gives 4 + 4
        // + 1 = 9. This is the size in use; the malloc block may be a little larger through
        // padding. Other blocks report the largest SIZE_T, for unknown.
        return pszPath != nullptr ? sizeof(DWORD) + std::strlen(pszPath) + 1 : static_cast<SIZE_T>(-1);
    }
    // One allocator for the whole process: counting references has nothing to free.
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
};

// The chooser's window as its callback sees it: takes the messages the callback sends.
class BrowseWnd : public CWnd
{
public:
    // Filled when the callback sends BFFM_SETSELECTION; browse reads it afterwards as the first
    // choice for the start folder.
    CString m_selection;
    CString m_status;
    BOOL m_bOkEnabled = TRUE;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case BFFM_SETSELECTION:
        {
            // A nonzero wParam says that lParam is a path string, zero that it is an item list. A
            // null string or a foreign list leaves the earlier selection as it was.
            LPCTSTR pszPath =
                wParam ? reinterpret_cast<LPCTSTR>(lParam) : pathOf(reinterpret_cast<LPCITEMIDLIST>(lParam));
            if (pszPath != nullptr)
                m_selection = pszPath;
            return TRUE;
        }
        case BFFM_SETSTATUSTEXT:
            m_status = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
            return 0;
        case BFFM_ENABLEOK:
            m_bOkEnabled = lParam != 0;
            return 0;
        case BFFM_SETOKTEXT:
        case BFFM_SETEXPANDED:
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }
};

// The folder an answer names, or nothing when the chooser could not have offered it.
bool acceptFolder(const LPBROWSEINFO lpbi, const CString& base, const AFX_COMMONDIALOG_ANSWER& answer,
                  CString& chosen)
{
    CString path = answer.paths.empty() ? CString() : answer.paths.front();
    path.Trim();
    if (path.IsEmpty())
    {
        // An item without a file-system path; the chooser offers none when told not to.
        chosen.Empty();
        // When accepted, the empty path becomes an item list with an empty path, for which
        // SHGetPathFromIDList returns FALSE.
        return (lpbi->ulFlags & BIF_RETURNONLYFSDIRS) == 0;
    }
    // Relative answers count from the start folder, so the checks below and the stored result see
    // the same absolute path.
    path = MakeAbsolutePath(path, base);
    const bool bFilesToo = (lpbi->ulFlags & BIF_BROWSEINCLUDEFILES) != 0;
    // With BIF_BROWSEINCLUDEFILES it is enough that the path exists; without it the path must be a
    // folder. A refusal leaves chosen untouched.
    if (bFilesToo ? !exists(path) : !isDirectory(path))
        return false;
    chosen = path;
    return true;
}

LPITEMIDLIST browse(LPBROWSEINFO lpbi)
{
    BrowseWnd wnd;
    // Created without WS_VISIBLE and with no size: it exists to give the callback a handle to send
    // its messages to.
    wnd.CreateEx(0, AfxRegisterWndClass(0), "Browse For Folder", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr);
    if (lpbi->lpfn != nullptr)
        lpbi->lpfn(wnd.m_hWnd, BFFM_INITIALIZED, 0, lpbi->lParam);

    const CString title = lpbi->lpszTitle != nullptr ? CString(lpbi->lpszTitle) : CString();
    LPCTSTR pszRoot = pathOf(lpbi->pidlRoot);
    // Computed after the callback has run, because BFFM_INITIALIZED is its chance to send a
    // selection. That selection comes first, then the root's path, then the current folder; a root
    // with an empty path is passed over.
    const CString start = !wnd.m_selection.IsEmpty()               ? wnd.m_selection
                          : pszRoot != nullptr && *pszRoot != '\0' ? CString(pszRoot)
                                                                   : CurrentFolder();
    AFX_COMMONDIALOG_REQUEST request;
    request.nKind = AFX_DLG_FOLDER;
    request.strTitle = title;
    request.dwFlags = lpbi->ulFlags;
    request.strInitialDir = wnd.m_selection;

    CString chosen;
    // Returns IDOK with chosen filled in, or 0 to report that the answer was refused.
    auto apply = [&](const AFX_COMMONDIALOG_ANSWER& answer)
    { return acceptFolder(lpbi, start, answer, chosen) ? IDOK : 0; };
    auto showReal = [&]
    {
        QFileDialog dialog(DialogParent(lpbi->hwndOwner));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setOption(QFileDialog::ShowDirsOnly, (lpbi->ulFlags & BIF_BROWSEINCLUDEFILES) == 0);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setWindowTitle(title.IsEmpty() ? QStringLiteral("Browse For Folder") : ToQt(title));
        dialog.setDirectory(ToQt(start));
        if (ExecModalBox(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return IDCANCEL;
        chosen = MakeAbsolutePath(FromQt(dialog.selectedFiles().front()), start);
        return IDOK;
    };
    const int nResult = RunCommonDialog(request, apply, showReal);
    // Destroyed before the result is examined, so cancelling does not leave the window behind.
    wnd.DestroyWindow();
    if (nResult != IDOK)
        return nullptr;
    if (lpbi->pszDisplayName != nullptr)
    {
        // The display name is the last path component: "/home/data" has its last slash at 5, so
        // Mid(6) gives "data". The root is kept whole, since the same cut would leave it empty.
        const CString name = chosen == "/" ? chosen : chosen.Mid(chosen.ReverseFind('/') + 1);
        // Cut by bytes to leave room for the terminator; the caller's buffer must hold MAX_PATH
        // characters.
        const size_t nCopy = std::min<size_t>(name.GetLength(), MAX_PATH - 1);
        std::memcpy(lpbi->pszDisplayName, name.GetString(), nCopy);
        lpbi->pszDisplayName[nCopy] = '\0';
    }
    lpbi->iImage = 0;
    // The list belongs to the caller, who must free it. Null can also mean that memory ran out,
    // not just that the user cancelled.
    return ILCreateFromPath(chosen);
}
} // namespace

LPITEMIDLIST SHBrowseForFolder(LPBROWSEINFO lpbi)
{
    if (lpbi == nullptr)
        return nullptr;
    // A thread that EnterDialogThread turns down makes the same call again through CallOnUiThread
    // and waits for its list; the captured pointer therefore stays valid.
    if (!EnterDialogThread())
        return CallOnUiThread([&] { return SHBrowseForFolder(lpbi); });
    return browse(lpbi);
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, LPTSTR pszPath)
{
    if (pszPath == nullptr)
        return FALSE;
    // Emptied before the checks, so a caller that ignores FALSE reads an empty string and not old
    // contents.
    pszPath[0] = '\0';
    LPCTSTR pszItemPath = pathOf(pidl);
    // A path that does not fit with its terminator is refused, not shortened, which also keeps the
    // strcpy below within a buffer of MAX_PATH characters.
    if (pszItemPath == nullptr || *pszItemPath == '\0' || std::strlen(pszItemPath) >= MAX_PATH)
        return FALSE;
    std::strcpy(pszPath, pszItemPath);
    return TRUE;
}

LPITEMIDLIST ILCreateFromPath(LPCTSTR pszPath)
{
    // A null path is treated like an empty one and still yields a valid list.
    const size_t nLength = pszPath != nullptr ? std::strlen(pszPath) : 0;
    auto* pidl = static_cast<LPITEMIDLIST>(std::malloc(sizeof(_ITEMIDLIST) + nLength));
    if (pidl == nullptr)
        return nullptr;
    pidl->dwMark = kItemMark;
    if (nLength > 0)
        std::memcpy(pidl->szPath, pszPath, nLength);
    pidl->szPath[nLength] = '\0';
    return pidl;
}

HRESULT SHGetMalloc(LPMALLOC* ppMalloc)
{
    static ShellMalloc s_malloc;
    if (ppMalloc == nullptr)
        return E_FAIL;
    *ppMalloc = &s_malloc;
    return S_OK;
}

void CoTaskMemFree(void* pv)
{
    std::free(pv);
}

void ILFree(LPITEMIDLIST pidl)
{
    std::free(pidl);
}
