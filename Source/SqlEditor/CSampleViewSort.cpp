// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL editor: CSampleView's long line operations (see CSampleView.h): sorting the selected lines
// or the whole text with the SortOptions settings, the EBCDIC/ASCII and OEM/ANSI conversions of
// the selected lines or all lines, and the three line-end commands.
//
// A long operation shows the status-bar progress and a progress window whose Cancel (or Escape)
// asks before it interrupts; meanwhile the editor's top-level window is disabled, so the text
// cannot be typed into or closed while its lines are read and replaced. The result goes into the
// text as one undoable step. The character conversions work on the Windows-1252 bytes of the
// text (a character without such a byte stays as it is); OEM is code page 850.
#include "SqlEditor/CSampleView.h"

#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AMessage.h"
#include "Dialogs/ASortOptionsDlg.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Registry/ARegistry.h"

#include "core/CStringArray.h"
#include "core/Utf8.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <iconv.h>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Texts of the sort's progress windows.
constexpr UINT kSortCaption = 1686;     // "Sorting file/selection"
constexpr UINT kSortPrepare = 1687;     // "Prepare selection"
constexpr UINT kSortQuestion = 1688;    // "Are you sure, you want to interrupt the sorting request ?"
constexpr UINT kSortTransfer = 1689;    // "Transfer selection"
constexpr UINT kSortDuplicates = 1690;  // "Delete duplicate entries"
constexpr UINT kSortWholeLines = 1691;  // "To sort only selected text you must select complete lines."
constexpr UINT kConvertQuestion = 1711; // "Cancel converting operation ?"
constexpr UINT kConvertIcon = 5313;

CString loadText(UINT nId)
{
    CString text;
    if (nId != 0)
        text.LoadString(nId);
    return text;
}

// ---- The progress of a long operation ----------------------------------------------------------

class LongOperation
{
public:
    LongOperation(CWnd* pView, UINT nIcon, UINT nCaption, UINT nMessage, UINT nQuestion, int nLower,
                  int nUpper, LPCTSTR lpszCursor)
        : m_message(pView)
    {
        m_pApp = TarvikApp();
        m_pBar = m_pApp ? m_pApp->GetStatusBar() : nullptr;
        m_bOwnProgress = m_pBar && m_pBar->GetSafeHwnd() && !m_pBar->IsProgressActive();
        if (m_bOwnProgress)
            m_pBar->BeginProgress(nLower, nUpper);
        AUtil().SetCursor(lpszCursor);
        // The window goes first, so that the progress window made after it stays usable.
        HWND hTop = pView ? pView->GetSafeHwnd() : nullptr;
        while (hTop && (::GetWindowLong(hTop, GWL_STYLE) & WS_CHILD))
            hTop = ::GetParent(hTop);
        if (hTop && ::IsWindowEnabled(hTop))
        {
            m_hDisabled = hTop;
            ::EnableWindow(hTop, FALSE);
        }
        if (m_message.Create(nIcon))
        {
            m_message.SetCaption(loadText(nCaption));
            m_message.SetCancelQuestion(loadText(nQuestion));
            m_message.SetMessage(loadText(nMessage));
            m_message.ShowWindow(SW_SHOW);
        }
    }
    ~LongOperation() { Finish(); }
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // Advances the progress; TRUE when the user interrupted.
    BOOL Step(int nPos)
    {
        if (m_bOwnProgress)
            m_pBar->SetProgressPos(nPos);
        return m_pApp && m_pApp->IsCancelRequested();
    }
    void Finish()
    {
        if (m_bFinished)
            return;
        m_bFinished = TRUE;
        if (m_message.GetSafeHwnd())
            m_message.DestroyWindow();
        if (m_hDisabled && ::IsWindow(m_hDisabled))
            ::EnableWindow(m_hDisabled, TRUE);
        if (m_bOwnProgress)
        {
            m_pBar->EndProgress();
            m_pBar->UpdateWindow();
        }
        AUtil().SetCursor(IDC_ARROW);
    }

private:
    ATarvikAppServices* m_pApp = nullptr;
    AStatusBar* m_pBar = nullptr;
    BOOL m_bOwnProgress = FALSE;
    BOOL m_bFinished = FALSE;
    HWND m_hDisabled = nullptr;
    AMessage m_message;
};

// ---- Sort options ------------------------------------------------------------------------------

struct SortOptions
{
    BOOL bAscending = TRUE;
    BOOL bDeleteDuplicate = FALSE;
    BOOL bCaseInsensitive = FALSE;
    BOOL bNumeric = FALSE;
    int starts[5] = {};
    int ends[5] = {};
};

// The leading decimal digits of the text; 0 when there are none.
int leadingNumber(const CString& text)
{
    if (text.IsEmpty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return 0;
    return static_cast<int>(std::strtol(text.GetString(), nullptr, 10));
}

SortOptions readSortOptions()
{
    SortOptions options;
    ARegistry registry;
    if (registry.Open(HKEY_LOCAL_MACHINE, ASortOptionsDlg::kKey, KEY_READ) == nullptr)
        return options;
    auto read = [&registry](LPCTSTR lpszName)
    {
        CString value;
        registry.ReadString(lpszName, value);
        return value;
    };
    options.bAscending = read("Ascending") == "1";
    options.bDeleteDuplicate = read("DeleteDuplicate") == "1";
    options.bCaseInsensitive = read("CaseInsensitive") == "1";
    options.bNumeric = read("NumericSort") == "1";
    for (int n = 0; n < 5; ++n)
    {
        CString name;
        name.Format("Key%dStart", n + 1);
        options.starts[n] = leadingNumber(read(name));
        name.Format("Key%dEnd", n + 1);
        options.ends[n] = leadingNumber(read(name));
    }
    registry.Close();
    return options;
}

// ---- Code pages --------------------------------------------------------------------------------

// The Windows-1252 byte of each code point and back.
struct AnsiTable
{
    std::array<DWORD, 256> toCodePoint{};
    std::unordered_map<DWORD, unsigned char> toByte;
};

const AnsiTable& ansiTable()
{
    static const AnsiTable table = []
    {
        AnsiTable t;
        for (int b = 0; b < 256; ++b)
        {
            const char byte = static_cast<char>(b);
            const CString utf8 = b == 0 ? CString() : AfxAnsiToUtf8(&byte, 1);
            t.toCodePoint[b] = b == 0 ? 0 : AfxUtf8Decode(utf8, utf8.GetLength(), 0);
            t.toByte.emplace(t.toCodePoint[b], static_cast<unsigned char>(b));
        }
        return t;
    }();
    return table;
}

// Code page 850 through iconv: the code point of each byte and back (a byte iconv does not
// convert keeps no entry).
struct OemTable
{
    std::array<DWORD, 256> toCodePoint{};
    std::array<bool, 256> known{};
    std::unordered_map<DWORD, unsigned char> toByte;
};

const OemTable& oemTable()
{
    static const OemTable table = []
    {
        OemTable t;
        iconv_t cd = iconv_open("UTF-8", "CP850");
        if (cd == reinterpret_cast<iconv_t>(-1))
            return t;
        for (int b = 1; b < 256; ++b)
        {
            char in = static_cast<char>(b);
            char out[8] = {};
            char* pIn = &in;
            char* pOut = out;
            size_t nIn = 1;
            size_t nOut = sizeof(out);
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &pIn, &nIn, &pOut, &nOut) == static_cast<size_t>(-1))
                continue;
            const int nLength = static_cast<int>(pOut - out);
            t.toCodePoint[b] = AfxUtf8Decode(out, nLength, 0);
            t.known[b] = true;
            t.toByte.emplace(t.toCodePoint[b], static_cast<unsigned char>(b));
        }
        iconv_close(cd);
        return t;
    }();
    return table;
}

// Maps each character of the UTF-8 line through pfnMap, which gets the character's
// Windows-1252 byte and gives the code point of the result (false: the character stays).
// Characters without such a byte, and invalid bytes, stay as they are.
template <typename Map> CString mapLine(const CString& line, Map map)
{
    const AnsiTable& ansi = ansiTable();
    CString result;
    const int nLength = line.GetLength();
    for (int i = 0; i < nLength;)
    {
        int nBytes = 1;
        const DWORD cp = AfxUtf8Decode(line, nLength, i, &nBytes);
        nBytes = std::max(nBytes, 1);
        const auto it = ansi.toByte.find(cp);
        DWORD out = 0;
        if (it != ansi.toByte.end() && it->second != 0 && map(it->second, out))
            AfxUtf8Append(result, out);
        else
            result += line.Mid(i, nBytes);
        i += nBytes;
    }
    return result;
}

CString convertLine(UINT nCommandId, const CString& line)
{
    const AnsiTable& ansi = ansiTable();
    switch (nCommandId)
    {
    case 8849:
    case 8850:
    {
        const CString& table =
            nCommandId == 8849 ? AUtil().GetEbcdicToAsciiTable() : AUtil().GetAsciiToEbcdicTable();
        return mapLine(line,
                       [&](unsigned char b, DWORD& out)
                       {
                           out = ansi.toCodePoint[static_cast<unsigned char>(table[b])];
                           return true;
                       });
    }
    case 8851:
        return mapLine(line,
                       [&](unsigned char b, DWORD& out)
                       {
                           const OemTable& oem = oemTable();
                           if (!oem.known[b])
                               return false;
                           out = oem.toCodePoint[b];
                           return true;
                       });
    default:
        return mapLine(line,
                       [&](unsigned char b, DWORD& out)
                       {
                           const OemTable& oem = oemTable();
                           const auto it = oem.toByte.find(ansi.toCodePoint[b]);
                           if (it == oem.toByte.end())
                               return false;
                           out = ansi.toCodePoint[it->second];
                           return true;
                       });
    }
}
} // namespace

// ---- Sorting -----------------------------------------------------------------------------------

void CSampleView::OnSortOptions()
{
    ASortOptionsDlg dlg;
    if (dlg.DoModal() == IDOK)
        OnSortFile();
}

void CSampleView::OnSortFile()
{
    if (!LocateTextBuffer())
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    const BOOL bSelection = ptStart != ptEnd;
    if (bSelection && (ptStart.x != 0 || ptEnd.x != GetLineLength(ptEnd.y)))
    {
        AUtil().ShowInformationById(kSortWholeLines);
        return;
    }
    const int nFirst = bSelection ? ptStart.y : 0;
    const int nLast = bSelection ? ptEnd.y : GetLineCount() - 1;
    const int nLines = nLast - nFirst + 1;

    CStringArray lines;
    {
        LongOperation operation(this, 0, kSortCaption, kSortPrepare, kSortQuestion, 1, nLines,
                                IDC_APPSTARTING);
        for (int nLine = nFirst; nLine <= nLast; ++nLine)
        {
            lines.Add(CString(GetLineText(nLine), GetLineLength(nLine)));
            if (operation.Step(nLine - nFirst + 1))
                return;
        }
    }

    const SortOptions options = readSortOptions();
    AUtil().SortLines(lines, !options.bAscending, options.bDeleteDuplicate, options.bCaseInsensitive,
                      options.bNumeric, options.starts[0], options.ends[0], options.starts[1],
                      options.ends[1], options.starts[2], options.ends[2], options.starts[3], options.ends[3],
                      options.starts[4], options.ends[4]);

    if (options.bDeleteDuplicate)
    {
        // Every line equal (exactly) to an earlier one goes; the first stays where it is.
        LongOperation operation(this, 0, kSortCaption, kSortDuplicates, kSortQuestion, 1,
                                static_cast<int>(lines.GetSize()), IDC_APPSTARTING);
        std::unordered_set<std::string> seen;
        CStringArray kept;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            if (seen.emplace(lines[i].GetString(), static_cast<size_t>(lines[i].GetLength())).second)
                kept.Add(lines[i]);
            if (operation.Step(static_cast<int>(i) + 1))
                return;
        }
        lines.RemoveAll();
        lines.Append(kept);
    }

    CString text;
    {
        LongOperation operation(this, 0, kSortCaption, kSortTransfer, kSortQuestion, 1,
                                static_cast<int>(lines.GetSize()), IDC_WAIT);
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        {
            text += lines[i];
            // Selected lines keep the line break that follows the selection: no break of their
            // own after the last one. The whole text ends with a line break.
            if (!bSelection || i + 1 < lines.GetSize())
                text += "\n";
            if (operation.Step(static_cast<int>(i) + 1))
                return;
        }
    }
    if (!bSelection)
    {
        ptStart = CPoint(0, 0);
        ptEnd = CPoint(GetLineLength(nLast), nLast);
    }
    ReplaceRange(ptStart, ptEnd, text);
    if (GetSafeHwnd())
        Invalidate();
}

// ---- Character-set conversions -----------------------------------------------------------------

void CSampleView::ConvertLines(UINT nCommandId)
{
    struct Texts
    {
        UINT nCommand;
        UINT nCaption;
        UINT nMessage;
        UINT nIcon;
    };
    static const Texts kTexts[] = {
        {8849, 1714, 1715, 0},
        {8850, 1712, 1713, 0},
        {8851, 5211, 0, kConvertIcon},
        {8852, 1709, 1710, kConvertIcon},
    };
    const Texts* pTexts = nullptr;
    for (const Texts& texts : kTexts)
        if (texts.nCommand == nCommandId)
            pTexts = &texts;
    CCrystalTextBuffer* pBuffer = LocateTextBuffer();
    if (!pTexts || !pBuffer)
        return;
    CPoint ptStart;
    CPoint ptEnd;
    GetSelection(ptStart, ptEnd);
    const int nFirst = ptStart != ptEnd ? ptStart.y : 0;
    const int nLast = ptStart != ptEnd ? ptEnd.y : GetLineCount() - 1;

    // The converted lines, and the rest unchanged after an interruption, go into the text at
    // once: a line break the conversion makes splits its line as a paste would, and the lines
    // after it are neither missed nor converted twice.
    CString text;
    BOOL bChanged = FALSE;
    {
        LongOperation operation(this, pTexts->nIcon, pTexts->nCaption, pTexts->nMessage, kConvertQuestion,
                                nFirst, nLast, IDC_APPSTARTING);
        BOOL bCancelled = FALSE;
        for (int nLine = nFirst; nLine <= nLast; ++nLine)
        {
            CString line(GetLineText(nLine), GetLineLength(nLine));
            if (!bCancelled && operation.Step(nLine))
                bCancelled = TRUE;
            if (!bCancelled && !line.IsEmpty())
            {
                const CString converted = convertLine(nCommandId, line);
                bChanged = bChanged || converted != line;
                line = converted;
            }
            text += line;
            if (nLine < nLast)
                text += "\n";
        }
    }
    if (bChanged)
        ReplaceRange(CPoint(0, nFirst), CPoint(GetLineLength(nLast), nLast), text);
}

void CSampleView::OnEbcdicToAscii()
{
    ConvertLines(8849);
}

void CSampleView::OnAsciiToEbcdic()
{
    ConvertLines(8850);
}

void CSampleView::OnOemToAnsi()
{
    ConvertLines(8851);
}

void CSampleView::OnAnsiToOem()
{
    ConvertLines(8852);
}

// ---- Line ends ---------------------------------------------------------------------------------

void CSampleView::OnDosToMac()
{
    if (CCrystalTextBuffer* pBuffer = LocateTextBuffer())
        pBuffer->SetLineEndMode(2);
}

void CSampleView::OnDosToUnix()
{
    if (CCrystalTextBuffer* pBuffer = LocateTextBuffer())
        pBuffer->SetLineEndMode(1);
}

void CSampleView::OnToDos()
{
    if (CCrystalTextBuffer* pBuffer = LocateTextBuffer())
        pBuffer->SetLineEndMode(0);
}
