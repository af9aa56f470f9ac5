// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: the dropped-files block (ShellDrop_p.h) and DragQueryFile, DragQueryPoint and
// DragFinish of WindowFunctions.h, which read it.
#include "ui/shell/ShellDrop_p.h"

#include "core/WinMemory.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
HGLOBAL MakeDropFilesBlock(const std::vector<CString>& files, POINT point, BOOL bNonClient)
{
    // The extra byte is the zero that ends the list. For "/a" and "/bc" the block takes the header
    // plus 1 + 3 + 4 bytes.
    SIZE_T size = sizeof(DROPFILES) + 1;
    for (const CString& file : files)
        size += static_cast<SIZE_T>(file.GetLength()) + 1;
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* bytes = static_cast<BYTE*>(GlobalLock(hMem));
    if (!bytes)
    {
        GlobalFree(hMem);
        return nullptr;
    }
    // fWide is FALSE because the paths are stored as single bytes.
    DROPFILES header{sizeof(DROPFILES), point, bNonClient, FALSE};
    std::memcpy(bytes, &header, sizeof header);
    BYTE* at = bytes + sizeof(DROPFILES);
    for (const CString& file : files)
    {
        std::memcpy(at, file.GetString(), static_cast<size_t>(file.GetLength()));
        at += file.GetLength() + 1; // the zeroed block gives the terminator
    }
    GlobalUnlock(hMem);
    return hMem;
}

bool ReadDropFilesBlock(HGLOBAL hDrop, std::vector<CString>* files, DROPFILES* header)
{
    // The size of the block itself bounds all the reading below; the header's offset is checked
    // against it before use.
    const SIZE_T size = GlobalSize(hDrop);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(hDrop));
    if (!bytes || size < sizeof(DROPFILES))
    {
        if (bytes)
            GlobalUnlock(hDrop);
        return false;
    }
    DROPFILES head;
    std::memcpy(&head, bytes, sizeof head);
    // The list must begin behind the header and inside the block. Lists of wide characters are not
    // read.
    bool ok = head.pFiles >= sizeof(DROPFILES) && head.pFiles < size && !head.fWide;
    std::vector<CString> found;
    SIZE_T at = head.pFiles;
    while (ok)
    {
        const BYTE* start = bytes + at;
        // The search stops at the end of the block, so a missing terminator cannot lead past it.
        // An empty list has its final zero at once and is well formed.
        const BYTE* end = static_cast<const BYTE*>(std::memchr(start, 0, size - at));
        if (!end)
            ok = false; // no terminator inside the block
        else if (end == start)
            break; // the empty name ends the list
        else
        {
            found.emplace_back(reinterpret_cast<const char*>(start), static_cast<int>(end - start));
            at = static_cast<SIZE_T>(end - bytes) + 1;
            // Even after a complete path one more byte must follow: a block that ends without the
            // closing empty name is malformed.
            ok = at < size;
        }
    }
    GlobalUnlock(hDrop);
    if (!ok)
        return false;
    // The results are written only after the whole block has proved well formed, so on failure the
    // caller's variables keep their values. Either pointer may be null.
    if (files)
        *files = std::move(found);
    if (header)
        *header = head;
    return true;
}
} // namespace tarvik::ui

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch)
{
    std::vector<CString> files;
    if (!tarvik::ui::ReadDropFilesBlock(reinterpret_cast<HGLOBAL>(hDrop), &files))
        return 0;
    // This index asks for the number of files instead of a path.
    if (iFile == 0xFFFFFFFF)
        return static_cast<UINT>(files.size());
    if (iFile >= files.size())
        return 0;
    const CString& path = files[iFile];
    const UINT length = static_cast<UINT>(path.GetLength());
    // Without a buffer the answer is the length in bytes, not counting the terminator, so a caller
    // must allocate one more.
    if (!lpszFile || cch == 0)
        return length;
    // One byte is kept for the terminator: a path of 10 bytes with cch 8 gives 7 bytes and a zero,
    // and returns 7.
    const UINT n = std::min(length, cch - 1);
    std::memcpy(lpszFile, path.GetString(), n);
    lpszFile[n] = 0;
    return n;
}

BOOL DragQueryPoint(HDROP hDrop, LPPOINT lppt)
{
    DROPFILES header{};
    if (!lppt || !tarvik::ui::ReadDropFilesBlock(reinterpret_cast<HGLOBAL>(hDrop), nullptr, &header))
        return FALSE;
    *lppt = header.pt;
    // The point is filled in either way; the result only says whether the drop hit the client
    // area.
    return !header.fNC;
}

void DragFinish(HDROP hDrop)
{
    // The handle is dead after this, so all queries have to come before it.
    GlobalFree(reinterpret_cast<HGLOBAL>(hDrop));
}
