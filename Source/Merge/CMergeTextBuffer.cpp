// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CMergeTextBuffer, one side's text; saving without the filler lines.
#include "Merge/CMergeTextBuffer.h"

#include "Merge/CMergeDoc.h"
#include "core/Utf8.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Saves one side's text through a new file that is renamed over the target, and edits single lines
// for the merge. SaveWithoutFillers builds the whole text in memory, writes it with WriteAll, and
// touches the target only by the rename, so an earlier failure leaves the old file whole. The
// rename goes through this process-wide pointer, which SetRenameFunction swaps.
std::atomic<CMergeTextBuffer::RenameFunction> g_pfnRename{&std::rename};

const char* const kLineEnds[] = {"\r\n", "\n", "\r"};

// Writes all bytes; FALSE when a write fails or writes fewer bytes.
BOOL WriteAll(int fd, const std::string& data)
{
    size_t nDone = 0;
    while (nDone < data.size())
    {
        // A write may take only part of the data, so each turn goes on from nDone; one interrupted
        // by a signal before writing anything is simply repeated.
        const ssize_t n = ::write(fd, data.data() + nDone, data.size() - nDone);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return FALSE;
        nDone += static_cast<size_t>(n);
    }
    return TRUE;
}

} // namespace

void CMergeTextBuffer::SetModified(BOOL bModified)
{
    CCrystalTextBuffer::SetModified(bModified);
    if (m_pDoc)
        m_pDoc->SetModifiedFlag(bModified);
}

CMergeTextBuffer::RenameFunction CMergeTextBuffer::SetRenameFunction(RenameFunction pfnRename)
{
    // Null brings back the standard rename, so the pointer is never null when a save calls it; the
    // old function is returned for the caller to put back.
    return g_pfnRename.exchange(pfnRename ? pfnRename : &std::rename);
}

BOOL CMergeTextBuffer::SaveWithoutFillers(LPCTSTR pszPath, int nLineEndStyle, BOOL bClearModified,
                                          CString* pKeptCopy)
{
    ASSERT(nLineEndStyle >= -1 && nLineEndStyle <= 2);
    if (pszPath == nullptr || *pszPath == '\0' || !IsInitialized() || nLineEndStyle < -1 || nLineEndStyle > 2)
        return FALSE;
    // A negative mode of the buffer falls back to 0, which is "\r\n" in kLineEnds.
    if (nLineEndStyle == -1)
        nLineEndStyle = GetLineEndMode() < 0 ? 0 : GetLineEndMode();

    // The new file lies in the target's folder, so the rename stays on one file system.
    const std::string path(pszPath);
    const size_t nSlash = path.rfind('/');
    std::string pattern = nSlash == std::string::npos ? std::string("./") : path.substr(0, nSlash + 1);
    pattern += "MRGXXXXXX";
    // mkstemp puts the real name into pattern, so from here on pattern is the path to rename,
    // unlink or report.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return FALSE;

    // The text in the file's encoding: Windows-1252 when it came so and still fits, else UTF-8.
    const DWORD dwFiller = FillerFlag();
    const char* pszLineEnd = kLineEnds[nLineEndStyle];
    const int nCount = GetLineCount();
    BOOL bAnsi = GetEncoding() == encodingAnsi;
    std::string out;
    // A second pass runs only when the first, in Windows-1252, met a character that does not fit.
    // Everything built so far is then dropped and the text is built again as UTF-8, so no file
    // mixes the two encodings.
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        out.clear();
        if (!bAnsi && HasByteOrderMark())
            out.append("\xEF\xBB\xBF");
        BOOL bFits = TRUE;
        for (int i = 0; i < nCount && bFits; ++i)
        {
            if (GetLineFlags(i) & dwFiller)
                continue;
            const int nLength = GetLineLength(i);
            if (nLength > 0)
            {
                if (bAnsi)
                {
                    BOOL bUsedDefault = FALSE;
                    const CString bytes = AfxUtf8ToAnsi(GetLineText(i), nLength, &bUsedDefault);
                    bFits = !bUsedDefault;
                    out.append(bytes.GetString(), static_cast<size_t>(bytes.GetLength()));
                }
                else
                    out.append(GetLineText(i), static_cast<size_t>(nLength));
            }
            if (i + 1 < nCount)
                out.append(pszLineEnd);
        }
        if (bFits)
            break;
        bAnsi = FALSE;
    }

    struct stat target = {};
    // mkstemp creates the file readable by its owner only, so the mode is set explicitly: the
    // target's permission bits, or 0644 when there is no target yet.
    const mode_t mode = ::stat(pszPath, &target) == 0 ? (target.st_mode & 07777) : 0644;
    BOOL bWritten = WriteAll(fd, out) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // close stands first in the condition so the descriptor is released even after a failed write;
    // its own failure counts as a failed save, too.
    bWritten = (::close(fd) == 0) && bWritten;
    if (!bWritten)
    {
        ::unlink(pattern.c_str());
        return FALSE;
    }
    if (g_pfnRename.load()(pattern.c_str(), pszPath) != 0)
    {
        // The target stays as it was; the saved text waits in the new file.
        if (pKeptCopy)
            *pKeptCopy = pattern.c_str();
        return FALSE;
    }
    // Only after the rename, so that a failed save leaves the buffer's encoding alone. A buffer
    // that had to leave Windows-1252 is UTF-8 from now on, like its file.
    if (!bAnsi)
        SetEncoding(encodingUtf8, HasByteOrderMark());
    if (bClearModified)
        MarkSaved();
    return TRUE;
}

BOOL CMergeTextBuffer::CopyLineText(int nLine, CString& text) const
{
    if (nLine < 0 || nLine >= GetLineCount())
        return FALSE;
    const int nLength = GetLineLength(nLine);
    text = nLength > 0 ? CString(GetLineText(nLine), nLength) : CString();
    return TRUE;
}

void CMergeTextBuffer::ReplaceLineText(int nLine, const CString& text)
{
    const int nLength = GetLineLength(nLine);
    if (nLength > 0)
        DeleteText(nullptr, nLine, 0, nLine, nLength, CE_ACTION_UNKNOWN, FALSE);
    if (!text.IsEmpty())
    {
        int nEndLine = 0;
        int nEndChar = 0;
        InsertText(nullptr, nLine, 0, text, nEndLine, nEndChar, CE_ACTION_UNKNOWN);
    }
}

void CMergeTextBuffer::RemoveFillerLines()
{
    const DWORD dwFiller = FillerFlag();
    // Runs from the last line up, because removing a line shifts the ones below it and a forward
    // walk would skip the next line.
    for (int i = GetLineCount() - 1; i >= 0; --i)
    {
        // The test takes this side's filler flag only: on the left, LINE_RIGHT_ONLY marks a
        // filler, while a LINE_LEFT_ONLY line is real text that stays and just loses its mark.
        if (GetLineFlags(i) & dwFiller)
            RemoveLine(i);
        else if (GetLineFlags(i) & LINE_MERGE_MASK)
            SetLineFlag(i, GetLineFlags(i) & LINE_MERGE_MASK, FALSE, FALSE, FALSE);
    }
}
