// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextBuffer — loading and saving text files, and the whole-text setters.
//
// A load reads the file in blocks of 32 KB and splits them, as one continuous text, at the
// line end of the buffer's mode (with conversion: at every CR LF, lone CR and lone LF). Every
// byte between line ends is kept, NUL bytes included, so saving the text back in the same mode
// and encoding reproduces the file exactly. A file that is valid UTF-8 throughout is taken as
// it is (a leading byte-order mark is dropped and remembered); a file with any other byte
// sequence is read again as Windows-1252 and converted to UTF-8. The lines of a load share
// blocks of 1 MB until they first change.
#include "Editor/Buffer/CCrystalTextBuffer.h"

#include "Base/AUtilText.h"
#include "Editor/Buffer/ATextBufferServices.h"

#include "core/CAtomicFile.h"
#include "core/CFile.h"
#include "core/Diagnostics.h"
#include "core/Utf8.h"
#include "core/WinError.h"
#include "core/WinFile.h"
#include "core/WinStyles.h"
#include "ui/CResourceManager.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

namespace
{
constexpr UINT kBlockSize = 32768;           // bytes read at a time
constexpr size_t kSharedBlockSize = 1 << 20; // lines of a load share blocks of this size
constexpr size_t kOwnBlockFrom = 1 << 16;    // a loaded line this long gets a block of its own
constexpr size_t kWriteChunk = 1 << 20;      // bytes a save collects before each write
const char kByteOrderMark[] = "\xEF\xBB\xBF";

const CCrystalTextBuffer::LoadProgress* g_pLoadProgress = nullptr;
std::atomic<CCrystalTextBuffer::WordCompletionFeed> g_pfnWordFeed{nullptr};

// Index = line-end mode.
const char* const kLineEnds[] = {"\r\n", "\n", "\r"};

// The reason of a file error, for the trace.
CString ErrorText(CFileException& error)
{
    char szText[256] = "";
    error.GetErrorMessage(szText, sizeof szText);
    return CString(szText);
}

// Names of the line-end types 1 to 3 in the conversion question.
const char* const kTypeNames[] = {"", "DOS", "Unix", "Mac"};

// Checks UTF-8 as it streams by; a sequence may be split between two calls.
class Utf8Checker
{
public:
    // FALSE once a byte breaks the rules (overlong forms, surrogates and values past U+10FFFF
    // included).
    bool Feed(const char* pData, size_t nLength)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(pData);
        const unsigned char* const pEnd = p + nLength;
        while (p < pEnd)
        {
            if (m_nNeed == 0)
            {
                // Runs of ASCII, eight bytes at a time.
                while (pEnd - p >= 8)
                {
                    std::uint64_t word;
                    std::memcpy(&word, p, 8);
                    if (word & 0x8080808080808080ULL)
                        break;
                    p += 8;
                }
                if (p == pEnd)
                    break;
                const unsigned char c = *p++;
                if (c < 0x80)
                    continue;
                m_nLow = 0x80;
                m_nHigh = 0xBF;
                if (c >= 0xC2 && c <= 0xDF)
                    m_nNeed = 1;
                else if (c >= 0xE0 && c <= 0xEF)
                {
                    m_nNeed = 2;
                    if (c == 0xE0)
                        m_nLow = 0xA0;
                    else if (c == 0xED)
                        m_nHigh = 0x9F;
                }
                else if (c >= 0xF0 && c <= 0xF4)
                {
                    m_nNeed = 3;
                    if (c == 0xF0)
                        m_nLow = 0x90;
                    else if (c == 0xF4)
                        m_nHigh = 0x8F;
                }
                else
                    return false;
            }
            else
            {
                const unsigned char c = *p++;
                if (c < m_nLow || c > m_nHigh)
                    return false;
                --m_nNeed;
                m_nLow = 0x80;
                m_nHigh = 0xBF;
            }
        }
        return true;
    }
    // TRUE when the text did not end inside a sequence.
    bool Complete() const { return m_nNeed == 0; }

private:
    int m_nNeed = 0; // continuation bytes still expected
    unsigned char m_nLow = 0x80;
    unsigned char m_nHigh = 0xBF;
};

// The mode of a text by its first line ends: the first LF without CR before it gives Unix, the
// first CR without LF behind it Mac; neither gives DOS. nNext is the byte that follows the text
// in the file (0 at its end).
int DetectMode(const char* p, size_t n, char nNext)
{
    for (size_t i = 0; i < n; ++i)
    {
        if (p[i] == '\n' && (i == 0 || p[i - 1] != '\r'))
            return 1;
        if (p[i] == '\r' && (i + 1 < n ? p[i + 1] : nNext) != '\n')
            return 2;
    }
    return 0;
}
} // namespace

// Splits the text of a load into lines and files them into the buffer's shared blocks.
class CCrystalTextBuffer::LineLoader
{
public:
    LineLoader(CCrystalTextBuffer& buffer, int nMode, bool bConvert)
        : m_buffer(buffer), m_nMode(nMode), m_bConvert(bConvert)
    {
    }

    void Feed(const char* p, size_t n)
    {
        if (m_bConvert)
            FeedAnyBreak(p, n);
        else if (m_nMode == 0)
            FeedCrLf(p, n);
        else
            FeedSeparator(p, n, m_nMode == 1 ? '\n' : '\r');
    }

    // The piece after the last line end, possibly empty, is the last line.
    void Finish()
    {
        Emit(nullptr, 0);
        std::vector<TextLine>& lines = m_buffer.m_aLines;
        if (lines.capacity() > lines.size() + lines.size() / 4)
            lines.shrink_to_fit();
    }

private:
    void FeedSeparator(const char* p, size_t n, char cSeparator)
    {
        while (n > 0)
        {
            const char* q = static_cast<const char*>(std::memchr(p, cSeparator, n));
            if (!q)
            {
                m_pending.append(p, n);
                return;
            }
            Emit(p, static_cast<size_t>(q - p));
            n -= static_cast<size_t>(q - p) + 1;
            p = q + 1;
        }
    }

    void FeedCrLf(const char* p, size_t n)
    {
        if (n == 0)
            return;
        // A CR LF split between two blocks.
        if (p[0] == '\n' && !m_pending.empty() && m_pending.back() == '\r')
        {
            m_pending.pop_back();
            Emit(nullptr, 0);
            ++p;
            --n;
        }
        const char* const pEnd = p + n;
        const char* pStart = p;
        const char* pSearch = p;
        while (pSearch < pEnd)
        {
            const char* q =
                static_cast<const char*>(std::memchr(pSearch, '\n', static_cast<size_t>(pEnd - pSearch)));
            if (!q)
                break;
            if (q > pStart && q[-1] == '\r')
            {
                Emit(pStart, static_cast<size_t>(q - 1 - pStart));
                pStart = q + 1;
            }
            pSearch = q + 1;
        }
        m_pending.append(pStart, static_cast<size_t>(pEnd - pStart));
    }

    void FeedAnyBreak(const char* p, size_t n)
    {
        size_t i = 0;
        if (m_bPreviousCR && n > 0 && p[0] == '\n')
            i = 1; // the LF of a CR LF split between two blocks
        if (n > 0)
            m_bPreviousCR = false;
        size_t nStart = i;
        for (; i < n; ++i)
        {
            if (p[i] != '\r' && p[i] != '\n')
                continue;
            Emit(p + nStart, i - nStart);
            if (p[i] == '\r')
            {
                if (i + 1 < n)
                {
                    if (p[i + 1] == '\n')
                        ++i;
                }
                else
                    m_bPreviousCR = true;
            }
            nStart = i + 1;
        }
        m_pending.append(p + nStart, n - nStart);
    }

    // A line: what is pending from earlier blocks and then n bytes at p.
    void Emit(const char* p, size_t n)
    {
        if (!m_pending.empty())
        {
            m_pending.append(p ? p : "", n);
            Store(m_pending.data(), m_pending.size());
            m_pending.clear();
        }
        else
            Store(p, n);
    }

    void Store(const char* p, size_t n)
    {
        std::vector<TextLine>& lines = m_buffer.m_aLines;
        if (lines.size() == lines.capacity())
            lines.reserve(lines.capacity() < 4096 ? 4096 : lines.capacity() * 2);
        TextLine line;
        if (n >= kOwnBlockFrom)
            m_buffer.SetLineText(line, p, static_cast<int>(n));
        else if (n > 0)
        {
            if (n > m_nFree)
            {
                m_buffer.m_aSharedBlocks.emplace_back(new char[kSharedBlockSize]);
                m_pcFree = m_buffer.m_aSharedBlocks.back().get();
                m_nFree = kSharedBlockSize;
            }
            std::memcpy(m_pcFree, p, n);
            line.m_pcLine = m_pcFree;
            line.m_nLength = static_cast<int>(n);
            line.m_nMax = static_cast<int>(n);
            line.m_bShared = true;
            m_pcFree += n;
            m_nFree -= n;
        }
        lines.push_back(line);
        if (lines.size() % 5000 == 0)
            TRACE("%d lines loaded!\n", static_cast<int>(lines.size()));
    }

    CCrystalTextBuffer& m_buffer;
    const int m_nMode;
    const bool m_bConvert;
    std::string m_pending;      // the start of a line that continues in the next block
    bool m_bPreviousCR = false; // conversion: the last block ended with a CR
    char* m_pcFree = nullptr;   // free room in the newest shared block
    size_t m_nFree = 0;
};

// ---- Loading --------------------------------------------------------------------------------------

BOOL CCrystalTextBuffer::LoadFromFile(LPCTSTR pszFileName, int nCrlfStyle)
{
    ASSERT(!m_bInit && m_aLines.empty());
    if (m_bInit || !m_aLines.empty() || pszFileName == nullptr)
        return FALSE;
    const DWORD dwAttributes = GetFileAttributes(pszFileName);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FALSE;
    CFile file;
    if (!file.Open(pszFileName, CFile::modeRead | CFile::shareDenyNone | CFile::osSequentialScan))
        return FALSE;
    std::unique_ptr<char[]> block(new (std::nothrow) char[kBlockSize + 1]());
    if (!block)
    {
        ATextBufferServices::ShowErrorById(5021); // "No more memory available."
        return FALSE;
    }

    const LoadProgress* const pProgress = g_pLoadProgress;
    BOOL bProgressStarted = FALSE;
    try
    {
        const UINT nRead = file.Read(block.get(), kBlockSize);
        const char* pText = block.get();
        size_t nText = nRead;
        if (nText >= 3 && std::memcmp(pText, kByteOrderMark, 3) == 0)
        {
            pText += 3;
            nText -= 3;
        }

        // A CR at the end of a full block is judged by the byte that follows it in the file.
        char cNext = 0;
        if (nRead == kBlockSize && nText > 0 && pText[nText - 1] == '\r')
            file.Read(&cNext, 1);

        // Line ends other than the requested ones: convert them, or take the file's.
        int nMode = nCrlfStyle;
        BOOL bConvert = FALSE;
        if (nMode >= 0 && nMode <= 2)
        {
            CString firstBlock(pText, static_cast<int>(nText));
            if (cNext == '\n')
                firstBlock += '\n';
            const int nFileType = AUtilText::DetectLineEndStyle(firstBlock);
            if (nFileType >= 1 && nFileType <= 3 && nFileType != nMode + 1)
            {
                CString question;
                question.Format(8712, kTypeNames[nFileType], kTypeNames[nMode + 1], kTypeNames[nFileType]);
                if (ATextBufferServices::AskQuestion(question) == IDYES)
                    bConvert = TRUE;
                else
                    nMode = nFileType - 1;
            }
        }
        else
            nMode = -1;
        if (nMode == -1)
            nMode = DetectMode(pText, nText, cNext);

        ATextBufferServices::SetCursor(IDC_APPSTARTING);
        if (pProgress && pProgress->pfnBegin && !(pProgress->pfnIsActive && pProgress->pfnIsActive()))
        {
            const ULONGLONG nSize = file.GetLength();
            pProgress->pfnBegin(nSize > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(nSize));
            bProgressStarted = TRUE;
        }
        SetLineEndMode(nMode);
        m_bByteOrderMark = FALSE;
        m_nEncoding = encodingUtf8;
        const LoadProgress* pShown = bProgressStarted ? pProgress : nullptr;
        if (!ReadLines(file, block.get(), bConvert, FALSE, pShown))
        {
            FreeLines();
            m_bByteOrderMark = FALSE;
            m_nEncoding = encodingAnsi;
            ReadLines(file, block.get(), bConvert, TRUE, pShown);
        }
    }
    catch (CFileException* e)
    {
        if (bProgressStarted && pProgress->pfnEnd)
            pProgress->pfnEnd();
        // A read that fails ends the load: a cut text would later be saved over the whole file.
        TRACE("The file %s could not be read completely.\n", pszFileName);
        SetLastError(e->m_lOsError >= 0 ? static_cast<DWORD>(e->m_lOsError) : ERROR_READ_FAULT);
        e->Delete();
        FreeLines();
        return FALSE;
    }
    file.Close();
    if (bProgressStarted && pProgress->pfnEnd)
        pProgress->pfnEnd();
    FinishTextSet(FALSE, (dwAttributes & FILE_ATTRIBUTE_READONLY) != 0);
    return TRUE;
}

const CCrystalTextBuffer::LoadProgress* CCrystalTextBuffer::SetLoadProgress(const LoadProgress* pProgress)
{
    const LoadProgress* pPrevious = g_pLoadProgress;
    g_pLoadProgress = pProgress;
    return pPrevious;
}

BOOL CCrystalTextBuffer::ReadLines(CFile& file, char* pBlock, BOOL bConvert, BOOL bAnsi,
                                   const LoadProgress* pProgress)
{
    file.SeekToBegin();
    LineLoader loader(*this, m_nCRLFMode, bConvert != FALSE);
    Utf8Checker checker;
    bool bFirst = true;
    ULONGLONG nHandled = 0;
    for (;;)
    {
        if (!bFirst && pProgress && pProgress->pfnSetPos)
            pProgress->pfnSetPos(nHandled > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(nHandled));
        const UINT nRead = file.Read(pBlock, kBlockSize);
        nHandled += nRead;
        if (nRead == 0)
            break;
        const char* p = pBlock;
        size_t n = nRead;
        if (bFirst && !bAnsi && n >= 3 && std::memcmp(p, kByteOrderMark, 3) == 0)
        {
            m_bByteOrderMark = TRUE;
            p += 3;
            n -= 3;
        }
        bFirst = false;
        if (bAnsi)
        {
            const CString text = AfxAnsiToUtf8(p, static_cast<int>(n));
            loader.Feed(text.GetString(), static_cast<size_t>(text.GetLength()));
        }
        else
        {
            if (!checker.Feed(p, n))
                return FALSE;
            loader.Feed(p, n);
        }
    }
    if (!bAnsi && !checker.Complete())
        return FALSE;
    loader.Finish();
    return TRUE;
}

// ---- Saving ---------------------------------------------------------------------------------------

BOOL CCrystalTextBuffer::SaveToFile(LPCTSTR pszFileName, int nCrlfStyle, BOOL bClearModified)
{
    ASSERT(m_bInit);
    if (!m_bInit || pszFileName == nullptr || *pszFileName == '\0')
        return FALSE;
    if (nCrlfStyle == -1 && m_nCRLFMode == -1)
        m_nCRLFMode = 0;
    if (nCrlfStyle < 0 || nCrlfStyle > 2)
        nCrlfStyle = m_nCRLFMode;

    BOOL bAnsi = m_nEncoding == encodingAnsi;
    for (;;)
    {
        // The text goes to a new file beside the target, which takes the target's place only
        // when it is complete and on disk; the old file stays on every failure.
        CAtomicFile file;
        CFileException error;
        if (!file.Open(pszFileName, CFile::modeCreate | CFile::modeWrite, &error))
        {
            TRACE("The file %s could not be saved: %s\n", pszFileName, ErrorText(error));
            return FALSE;
        }
        try
        {
            if (!WriteLines(file, nCrlfStyle, bAnsi))
            {
                file.Abort();
                TRACE("The text of %s does not fit Windows-1252; it is saved as UTF-8.\n", pszFileName);
                bAnsi = FALSE;
                continue;
            }
            file.Close();
        }
        catch (CFileException* e)
        {
            file.Abort();
            TRACE("The file %s could not be saved: %s\n", pszFileName, ErrorText(*e));
            SetLastError(e->m_lOsError >= 0 ? static_cast<DWORD>(e->m_lOsError) : ERROR_WRITE_FAULT);
            e->Delete();
            return FALSE;
        }
        break;
    }
    if (!bAnsi)
        m_nEncoding = encodingUtf8;
    if (bClearModified)
    {
        SetModified(FALSE);
        m_nSyncPosition = m_nUndoPosition;
    }
    return TRUE;
}

BOOL CCrystalTextBuffer::WriteLines(CFile& file, int nCrlfMode, BOOL bAnsi) const
{
    const char* pszLineEnd = kLineEnds[nCrlfMode];
    const size_t nLineEnd = std::strlen(pszLineEnd);
    std::string out;
    out.reserve(kWriteChunk + 4096);
    if (!bAnsi && m_bByteOrderMark)
        out.append(kByteOrderMark, 3);
    const int nCount = GetLineCount();
    for (int i = 0; i < nCount; ++i)
    {
        const TextLine& line = m_aLines[static_cast<size_t>(i)];
        if (bAnsi)
        {
            BOOL bUsedDefault = FALSE;
            const CString bytes =
                AfxUtf8ToAnsi(line.m_pcLine ? line.m_pcLine : "", line.m_nLength, &bUsedDefault);
            if (bUsedDefault)
                return FALSE;
            out.append(bytes.GetString(), static_cast<size_t>(bytes.GetLength()));
        }
        else if (line.m_nLength > 0)
            out.append(line.m_pcLine, static_cast<size_t>(line.m_nLength));
        if (i + 1 < nCount)
            out.append(pszLineEnd, nLineEnd);
        if (out.size() >= kWriteChunk)
        {
            file.Write(out.data(), static_cast<UINT>(out.size()));
            out.clear();
        }
    }
    if (!out.empty())
        file.Write(out.data(), static_cast<UINT>(out.size()));
    return TRUE;
}

// ---- Whole-text setters ---------------------------------------------------------------------------

CCrystalTextBuffer::WordCompletionFeed CCrystalTextBuffer::SetWordCompletionFeed(WordCompletionFeed pfnFeed)
{
    return g_pfnWordFeed.exchange(pfnFeed);
}

BOOL CCrystalTextBuffer::SetText(CString& text, BOOL bFeedWordCompletion, BOOL bConvert)
{
    if (bConvert && m_nCRLFMode >= 0)
        AUtilText::ConvertLineEnds(m_nCRLFMode + 1, text);
    if (bFeedWordCompletion)
        if (const WordCompletionFeed pfnFeed = g_pfnWordFeed.load())
            pfnFeed(text);
    if (text.Find("\r\n") < 0)
        return SetTextLF(text);

    int nStart = 0;
    for (int nEnd = text.Find("\r\n"); nEnd >= 0; nEnd = text.Find("\r\n", nStart))
    {
        AddLine(static_cast<LPCTSTR>(text) + nStart, nEnd - nStart);
        nStart = nEnd + 2;
    }
    if (nStart < text.GetLength())
        AddLine(static_cast<LPCTSTR>(text) + nStart, text.GetLength() - nStart);
    FinishTextSet(TRUE);
    return TRUE;
}

BOOL CCrystalTextBuffer::SetTextLF(CString& text)
{
    text.TrimRight();
    const CString work = text + "\n";
    int nStart = 0;
    for (int nEnd = work.Find('\n'); nEnd >= 0; nEnd = work.Find('\n', nStart))
    {
        AddLine(static_cast<LPCTSTR>(work) + nStart, nEnd - nStart);
        nStart = nEnd + 1;
    }
    FinishTextSet(FALSE);
    return TRUE;
}

LPTSTR CCrystalTextBuffer::GetTextWithCRLF() const
{
    size_t nSize = 1;
    for (const TextLine& line : m_aLines)
        nSize += static_cast<size_t>(line.m_nLength) + 2;
    char* pszText = new char[nSize];
    char* p = pszText;
    for (const TextLine& line : m_aLines)
    {
        if (line.m_nLength > 0)
            std::memcpy(p, line.m_pcLine, static_cast<size_t>(line.m_nLength));
        p += line.m_nLength;
        *p++ = '\r';
        *p++ = '\n';
    }
    *p = '\0';
    return pszText;
}
