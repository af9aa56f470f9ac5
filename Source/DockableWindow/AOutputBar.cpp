// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Work bar: the output bar — its panes and tabs, appending and clearing lines, the per-line
// details and the double click that jumps to a line's source (see AOutputBar.h).
#include "DockableWindow/AOutputBar.h"

#include "Windows/AStatusBar.h"
#include "Services/AMainFrameServices.h"
#include "SqlEditor/CSampleView.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/ANameValue.h"
#include "DBUtilities/AUtil.h"
#include "Registry/APreferenceStore.h"

#include "core/CObList.h"
#include "core/Threads.h"
#include "ui/MessageBox.h"
#include "ui/SystemMetrics.h"
#include "ui/WindowFunctions.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// Carries a call made on another thread to the bar's thread (wParam: the function).
constexpr UINT kRunOnBarThread = WM_APP + 0x113;

// The largest caret line text the double click reads.
constexpr int kMaxLineText = 4096;

APreferenceStore* PreferenceStore()
{
    ATarvikAppServices* pApp = TarvikApp();
    return pApp ? pApp->GetPreferenceStore() : nullptr;
}

// The detail arrays have gaps and differ in length, since a detail that was not given is not
// stored. A slot outside the array therefore reads as an empty string, the same as a gap, and
// callers test for empty only.
CString ElementAt(const CStringArray& array, int nSlot)
{
    return nSlot >= 0 && nSlot < array.GetSize() ? array[nSlot] : CString();
}
} // namespace

// Lines and their details are tied together by a slot number: the pane's line count just after the
// line was appended, which is also the zero-based line index plus 2. AppendLine returns it, the
// Add methods store details under it, DropOutputDetails shifts it when old lines go, and
// OnPaneDoubleClick computes it again from the caret. A change to how lines are counted or broken
// has to keep all of these in step.
IMPLEMENT_DYNAMIC(AOutputBar, ADockingBar)

BEGIN_MESSAGE_MAP(AOutputBar, ADockingBar)
ON_MESSAGE(kRunOnBarThread, OnRunOnBarThread)
END_MESSAGE_MAP()

AOutputBar::AOutputBar() = default;

AOutputBar::~AOutputBar() = default;

// ---- Creation and layout ------------------------------------------------------------------------

BOOL AOutputBar::Create(LPCTSTR lpszTitle, CWnd* pParentWnd, CSize sizeDefault, UINT nID, DWORD dwStyle)
{
    if (!ADockingBar::Create(lpszTitle, pParentWnd, sizeDefault, nID, dwStyle))
        return FALSE;
    // The panes live in a plain host that fills the bar's inside (clear of its gripper and
    // edges); the sheet strip lays them out above its tabs there.
    if (!m_wndHost.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 440, 240, m_hWnd,
                            nullptr))
        return FALSE;
    // WS_VISIBLE is left out here and added for the Output pane alone in the table below, so that
    // the four panes, which share one rectangle, start with a single one showing.
    const DWORD dwPaneStyle = WS_CHILD | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                              ES_AUTOVSCROLL | ES_NOHIDESEL | ES_WANTRETURN;
    const CRect rectPane(0, 0, 440, 220);
    struct PaneSpec
    {
        AOutputPaneEdit* pPane;
        UINT nID;
        DWORD dwExtra;
    };
    const PaneSpec panes[] = {{&m_wndFTP, kIdFTPPane, 0},
                              {&m_wndAdaptor, kIdAdaptorPane, 0},
                              {&m_wndFind, kIdFindPane, 0},
                              {&m_wndOutput, kIdOutputPane, WS_VISIBLE}};
    for (const PaneSpec& entry : panes)
    {
        if (!entry.pPane->Create(dwPaneStyle | entry.dwExtra, rectPane, &m_wndHost, entry.nID))
            return FALSE;
        entry.pPane->SetOutputBar(this);
        entry.pPane->ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    }
    // Has to follow the creation loop, because UpdateFont skips panes that have no window yet.
    UpdateFont();
    if (!m_wndSheets.Attach(&m_wndHost, ::GetSysColor(COLOR_BTNFACE)))
        return FALSE;
    // This table fixes the order in which the tabs are added; it is independent of the creation
    // order above.
    const struct
    {
        AOutputPaneEdit* pPane;
        UINT nTitle;
    } tabs[] = {{&m_wndOutput, kOutputTitle},
                {&m_wndFind, kFindTitle},
                {&m_wndAdaptor, kAdaptorTitle},
                {&m_wndFTP, kFTPTitle}};
    for (const auto& tab : tabs)
    {
        CString strTitle;
        strTitle.LoadString(tab.nTitle);
        m_wndSheets.AddPane(tab.pPane, strTitle);
    }
    m_wndOutput.ShowWindow(SW_SHOW);
    // The Output pane is the program's running log: it keeps the newest lines only.
    m_wndOutput.SetKeptLines(AOutputPaneEdit::kLogLines);
    SetContentWindow(&m_wndHost);
    return TRUE;
}

// The font is kept in the member m_font because an edit control stores just the handle it is
// given, so the font has to live as long as the panes use it. When no font can be made, the panes
// are left as they are.
void AOutputBar::UpdateFont()
{
    if (!CreatePreferenceFont(m_font))
        return;
    for (AOutputPaneEdit* pPane :
         {static_cast<AOutputPaneEdit*>(&m_wndOutput), static_cast<AOutputPaneEdit*>(&m_wndFind),
          static_cast<AOutputPaneEdit*>(&m_wndAdaptor), static_cast<AOutputPaneEdit*>(&m_wndFTP)})
    {
        if (pPane->GetSafeHwnd())
            pPane->SetFont(&m_font, TRUE);
    }
}

AOutputPaneEdit* AOutputBar::GetPane(AOutputPaneEdit::PaneKind kind)
{
    switch (kind)
    {
    case AOutputPaneEdit::kOutputPane:
        return &m_wndOutput;
    case AOutputPaneEdit::kFindPane:
        return &m_wndFind;
    case AOutputPaneEdit::kAdaptorPane:
        return &m_wndAdaptor;
    case AOutputPaneEdit::kFTPPane:
        return &m_wndFTP;
    }
    return nullptr;
}

// Null before the strip exists, and also when the strip's active pane is not an AOutputPaneEdit,
// so callers have to test the result.
AOutputPaneEdit* AOutputBar::GetActivePane()
{
    if (!m_wndSheets.GetSafeHwnd())
        return nullptr;
    return dynamic_cast<AOutputPaneEdit*>(m_wndSheets.GetActivePane());
}

// Switches panes by window visibility alone: the new pane is shown, the old one hidden, and the
// strip is then repainted at once so that its tabs match. The active pane is read first, while the
// old one is still the only one showing.
void AOutputBar::ShowPane(AOutputPaneEdit* pPane)
{
    AOutputPaneEdit* pActive = GetActivePane();
    if (pActive == pPane || !pPane->GetSafeHwnd())
        return;
    pPane->ShowWindow(SW_SHOW);
    if (pActive)
        pActive->ShowWindow(SW_HIDE);
    m_wndSheets.Invalidate();
    m_wndSheets.UpdateWindow();
}

CString AOutputBar::GetPaneText(AOutputPaneEdit::PaneKind kind)
{
    AOutputPaneEdit* pPane = GetPane(kind);
    CString strText;
    if (pPane && pPane->GetSafeHwnd())
        pPane->GetWindowText(strText);
    // Edit controls separate lines with CR LF; callers get plain line feeds.
    strText.Replace("\r\n", "\n");
    return strText;
}

// ---- Adding text --------------------------------------------------------------------------------

CString AOutputBar::FormatLine(const CString& strMessage, BOOL bShowTime, const SYSTEMTIME& stUtc)
{
    CString strLine;
    // An empty message gets no time stamp, so it stays an empty line. The time is taken as given,
    // in UTC, not local time: 5 March 2024, 07:08:09 with "Done" gives "2024-03-05 07:08:09 -
    // Done". The message is an argument and not the format, so percent signs in it stay as they
    // are.
    if (bShowTime && !strMessage.IsEmpty())
        strLine.Format("%i-%02i-%02i %02i:%02i:%02i - %s", int(stUtc.wYear), int(stUtc.wMonth),
                       int(stUtc.wDay), int(stUtc.wHour), int(stUtc.wMinute), int(stUtc.wSecond),
                       static_cast<LPCTSTR>(strMessage));
    else
        strLine = strMessage;
    strLine.Replace('\n', ' ');
    return strLine;
}

// Lets any thread add or clear lines while the panes, the detail arrays and m_nLineCount are
// touched on the bar's thread alone, without a lock. Before the window exists there is no thread
// to switch to, and the function runs in place.
void AOutputBar::RunOnBarThread(const std::function<void()>& fn)
{
    if (m_hWnd && ::GetWindowThreadProcessId(m_hWnd, nullptr) != ::GetCurrentThreadId())
    {
        // SendMessage blocks until the bar's thread has run the function. That is what keeps &fn,
        // and the locals its callers capture by reference, alive; a posted message would find them
        // gone. The caller must not hold anything the bar's thread may be waiting for, or both
        // stop.
        SendMessage(kRunOnBarThread, reinterpret_cast<WPARAM>(&fn), 0);
        return;
    }
    fn();
}

LRESULT AOutputBar::OnRunOnBarThread(WPARAM wParam, LPARAM)
{
    (*reinterpret_cast<const std::function<void()>*>(wParam))();
    return 0;
}

// Returns the slot for the line's details, or 0 when the pane has no window, which the callers
// take as "store nothing".
int AOutputBar::AppendLine(AOutputPaneEdit& pane, CString strLine, BOOL bScrollByCounter)
{
    // A line must stay one line of the pane, or the slots of the lines after it would be off:
    // line feeds become blanks, and so do carriage returns (the pane breaks lines at them).
    strLine.Replace('\n', ' ');
    strLine.Replace('\r', ' ');
    // Counts the lines sent to all four panes together, until a clear sets it back to 0. It serves
    // for scrolling only; slots come from the pane's own line count.
    ++m_nLineCount;
    if (!pane.GetSafeHwnd())
        return 0;
    if (IsVisible())
    {
        // The pane may drop its oldest lines to stay within its limit. The details have to move up
        // by the same number before the new slot is counted, or every remaining line would point
        // to the details of another one. Just the Output pane's arrays are shifted, as it is the
        // one given a limit in Create.
        const int nDropped = pane.AppendLine(strLine);
        if (nDropped > 0 && &pane == &m_wndOutput)
            DropOutputDetails(nDropped);
    }
    const int nCount = pane.GetFinalLineCount();
    pane.ScrollDown(bScrollByCounter ? m_nLineCount : nCount);
    return nCount;
}

// Null pointers mean "not given": without a message nothing is added, and without one of the
// others that detail is not written for the line.
void AOutputBar::AddOutputLine(const CString* pMessage, const CString* pLine, const CString* pColumn,
                               const CString* pOwner, const CString* pObjectName, int nObjectKind,
                               void* pObject, void* pData)
{
    if (pMessage == nullptr)
        return;
    RunOnBarThread(
        [&]
        {
            APreferenceStore* pStore = PreferenceStore();
            // Without a preference store the time stamp is off.
            const BOOL bShowTime = pStore && pStore->GetSettings().m_sShowTimeInOutput == "1";
            SYSTEMTIME st{};
            if (bShowTime)
                ::GetSystemTime(&st);
            const int n = AppendLine(m_wndOutput, FormatLine(*pMessage, bShowTime, st), TRUE);
            if (n <= 0)
                return;
            // SetAtGrow lengthens the array as needed and fills the gap with empty strings, so
            // lines without this detail in between read as empty.
            if (pLine)
                m_arrLine.SetAtGrow(n, *pLine);
            if (pColumn)
                m_arrColumn.SetAtGrow(n, *pColumn);
            if (pOwner)
                m_arrOwner.SetAtGrow(n, *pOwner);
            if (pObjectName)
                m_arrObjectName.SetAtGrow(n, *pObjectName);
            // Kind 0 stands for no kind and is not stored; other kinds are kept as decimal text, 7
            // as "7".
            if (nObjectKind != 0)
            {
                CString strKind;
                strKind.Format("%i", nObjectKind);
                m_arrObjectKind.SetAtGrow(n, strKind);
            }
            // The object and data are kept as bare pointers that the bar does not own. Slots from
            // kDetailSlots on get none, and the double click refuses those slots as well.
            if (n < kDetailSlots && (pObject || pData))
            {
                References& refs = m_references[n];
                if (pObject)
                    refs.pObject = pObject;
                if (pData)
                    refs.pData = pData;
            }
        });
}

void AOutputBar::AddFindResult(const CString* pText, const CString* pLine, const CString* pColumn,
                               const CString* pFile)
{
    if (pText == nullptr)
        return;
    RunOnBarThread(
        [&]
        {
            // FALSE makes the Find pane scroll by its own line count instead of the counter shared
            // by the panes. Find results get no time stamp.
            const int n = AppendLine(m_wndFind, *pText, FALSE);
            if (n < 1)
                return;
            if (pLine)
                m_arrFindLine.SetAtGrow(n, *pLine);
            if (pColumn)
                m_arrFindColumn.SetAtGrow(n, *pColumn);
            if (pFile)
                m_arrFindFile.SetAtGrow(n, *pFile);
        });
}

void AOutputBar::AddAdaptorOutput(const CString* pText)
{
    if (pText == nullptr)
        return;
    RunOnBarThread([&] { AppendLine(m_wndAdaptor, *pText, TRUE); });
}

void AOutputBar::AddFTPMessage(const CString* pText)
{
    // Without a bar window the message is dropped here, before m_nLineCount changes.
    if (pText == nullptr || m_hWnd == nullptr)
        return;
    RunOnBarThread([&] { AppendLine(m_wndFTP, *pText, TRUE); });
}

// ---- Clearing -----------------------------------------------------------------------------------

void AOutputBar::EmptyPane(AOutputPaneEdit& pane)
{
    m_nLineCount = 0;
    if (!pane.GetSafeHwnd() || !IsVisible())
        return;
    pane.DiscardPending();
    // The range 0 to -1 selects the whole text, and replacing it with an empty string empties the
    // control.
    pane.SetSel(0, -1);
    pane.ReplaceSel("");
    pane.Invalidate();
}

// Text and details go in one call on the bar's thread, so no line from another thread can be added
// between the two steps.
void AOutputBar::ClearOutput()
{
    RunOnBarThread(
        [&]
        {
            EmptyPane(m_wndOutput);
            m_arrLine.RemoveAll();
            m_arrColumn.RemoveAll();
            m_arrOwner.RemoveAll();
            m_arrObjectName.RemoveAll();
            m_arrObjectKind.RemoveAll();
            // Slots start again with the next line, so references left behind would be attached to
            // new, unrelated lines.
            m_references.clear();
            ATarvikAppServices* pApp = TarvikApp();
            // The double click writes the caret line to the status bar; that text goes together
            // with the output it came from.
            if (AStatusBar* pStatus = pApp ? pApp->GetStatusBar() : nullptr)
            {
                if (pStatus->GetSafeHwnd())
                    pStatus->ClearMessage();
            }
        });
}

void AOutputBar::ClearFindResults()
{
    RunOnBarThread(
        [&]
        {
            EmptyPane(m_wndFind);
            m_arrFindLine.RemoveAll();
            m_arrFindColumn.RemoveAll();
            m_arrFindFile.RemoveAll();
        });
}

void AOutputBar::ClearAdaptorOutput()
{
    // The Adaptor pane keeps no details per line, so emptying its text is enough; the same holds
    // for the FTP pane.
    RunOnBarThread([&] { EmptyPane(m_wndAdaptor); });
}

void AOutputBar::ClearFTPMessages()
{
    RunOnBarThread([&] { EmptyPane(m_wndFTP); });
}

// ---- Details ------------------------------------------------------------------------------------

void AOutputBar::DropOutputDetails(int nLines)
{
    // The first line's slot is 2: the details of the dropped lines go, the later ones move up.
    constexpr int kFirstSlot = 2;
    for (CStringArray* pArray : {&m_arrLine, &m_arrColumn, &m_arrOwner, &m_arrObjectName, &m_arrObjectKind})
    {
        // The arrays can be shorter than the range to drop. With 3 lines dropped, an array of 10
        // loses slots 2 to 4 and slot 5 becomes slot 2; an array of 4 loses just its last 2; an
        // empty one gives -2 and is left alone.
        const INT_PTR nCount = std::min<INT_PTR>(nLines, pArray->GetSize() - kFirstSlot);
        if (nCount > 0)
            pArray->RemoveAt(kFirstSlot, nCount);
    }
    if (m_references.empty())
        return;
    // The keys change, so a new map is built instead of altering the one being walked. With 3
    // lines dropped, slots 2 to 4 are left out, 5 becomes 2 and 9 becomes 6.
    std::unordered_map<int, References> moved;
    for (const auto& [nSlot, refs] : m_references)
        if (nSlot >= kFirstSlot + nLines)
            moved[nSlot - nLines] = refs;
    m_references.swap(moved);
}

AOutputBar::OutputDetails AOutputBar::GetOutputDetails(int nSlot) const
{
    OutputDetails details;
    details.strLine = ElementAt(m_arrLine, nSlot);
    details.strColumn = ElementAt(m_arrColumn, nSlot);
    details.strOwner = ElementAt(m_arrOwner, nSlot);
    details.strObjectName = ElementAt(m_arrObjectName, nSlot);
    details.strObjectKind = ElementAt(m_arrObjectKind, nSlot);
    // Looks up with find because operator[] would add an entry for each slot asked about, and does
    // not compile in a const method.
    const auto it = m_references.find(nSlot);
    if (it != m_references.end())
    {
        details.pObject = it->second.pObject;
        details.pData = it->second.pData;
    }
    return details;
}

AOutputBar::FindDetails AOutputBar::GetFindDetails(int nSlot) const
{
    FindDetails details;
    details.strLine = ElementAt(m_arrFindLine, nSlot);
    details.strColumn = ElementAt(m_arrFindColumn, nSlot);
    details.strFile = ElementAt(m_arrFindFile, nSlot);
    return details;
}

// ---- Keyboard and mouse -------------------------------------------------------------------------

BOOL AOutputBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return ADockingBar::PreTranslateMessage(pMsg);
    AOutputPaneEdit* pActive = GetActivePane();
    // The high bit of GetKeyState tells that the key is down; the low bit is the toggle state and
    // must not count.
    const BOOL bCtrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (pMsg->wParam == VK_DELETE)
    {
        if (pActive == nullptr)
            return FALSE;
        pActive->SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
    }
    else if (bCtrl && pMsg->wParam == 'A')
    {
        if (pActive == nullptr)
            return FALSE;
        pActive->SendMessage(WM_COMMAND, AOutputPaneEdit::kSelectAllCommand, 0);
    }
    else if (bCtrl && (pMsg->wParam == 'C' || pMsg->wParam == VK_INSERT))
    {
        if (pActive == nullptr)
            return FALSE;
        pActive->SendMessage(WM_COMMAND, AOutputPaneEdit::kCopyCommand, 0);
    }
    return ADockingBar::PreTranslateMessage(pMsg);
}

// Zero-based line of the selection's end, which is the caret's line when nothing is selected. A
// selection over several lines counts as its last one.
int AOutputBar::CaretLine(AOutputPaneEdit& pane) const
{
    int nStart = 0;
    int nEnd = 0;
    pane.GetSel(nStart, nEnd);
    return pane.LineFromChar(nEnd);
}

void AOutputBar::ShowCaretLineInStatusBar(AOutputPaneEdit& pane)
{
    CString strText;
    const int nLine = CaretLine(pane);
    // One character more than the longest text read, for the terminating NUL. The edit control
    // does not write one itself, so ReleaseBuffer is given the length that GetLine returned.
    // Longer lines are cut at kMaxLineText.
    char* pszBuffer = strText.GetBuffer(kMaxLineText + 1);
    const int nLength = pane.GetLine(nLine, pszBuffer, kMaxLineText);
    strText.ReleaseBuffer(nLength);
    strText.TrimRight();
    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pStatus = pApp ? pApp->GetStatusBar() : nullptr;
    if (pStatus && pStatus->GetSafeHwnd())
        pStatus->ShowMessage(strText, TRUE);
}

// Compares pObject by address with the connections open now and does not dereference it, so it may
// be called with a pointer to a connection that has been deleted.
BOOL AOutputBar::IsOpenConnection(void* pObject)
{
    if (pObject == nullptr)
        return FALSE;
    AUtil util;
    CObList list;
    util.GetConnectionList(list);
    BOOL bFound = FALSE;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
    {
        const auto* pRecord = static_cast<ANameValue*>(list.GetNext(pos));
        if (reinterpret_cast<void*>(pRecord->GetValue()) == pObject)
            bFound = TRUE;
    }
    // Frees the records made for this query, not the connections. The loop above has no early
    // return, so this line is reached whether or not a match was found.
    util.DeleteListObjects(&list);
    return bFound;
}

// Handles the Output and Find panes; a double click in the other two has no effect. A line without
// both a line number and a column has no source to jump to and beeps.
void AOutputBar::OnPaneDoubleClick()
{
    AOutputPaneEdit* pActive = GetActivePane();
    if (pActive == &m_wndOutput)
    {
        // The caret line is zero-based and the first slot is 2, so a double click on the top line
        // reads slot 2 and one on the fifth line reads slot 6.
        const int nSlot = CaretLine(m_wndOutput) + 2;
        const OutputDetails details = GetOutputDetails(nSlot);
        // The line keeps its connection only by reference: a connection closed since is never
        // touched.
        if (details.strLine.IsEmpty() || details.strColumn.IsEmpty() || nSlot >= kDetailSlots ||
            !IsOpenConnection(details.pObject))
        {
            ::MessageBeep(static_cast<UINT>(-1));
            return;
        }
        ShowCaretLineInStatusBar(m_wndOutput);
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->SetEditorFromOutput();
        AUtil().OpenStoredUnitAtPosition(details.strOwner, details.strObjectName, details.strLine,
                                         details.strColumn, details.strObjectKind,
                                         static_cast<AConnection*>(details.pObject), details.pData);
        // Shown a second time so that the clicked line stands in the status bar even if opening
        // the unit wrote a text of its own there.
        ShowCaretLineInStatusBar(m_wndOutput);
    }
    else if (pActive == &m_wndFind)
    {
        const int nSlot = CaretLine(m_wndFind) + 2;
        const FindDetails details = GetFindDetails(nSlot);
        if (details.strLine.IsEmpty() || details.strColumn.IsEmpty() || nSlot >= kDetailSlots)
        {
            ::MessageBeep(static_cast<UINT>(-1));
            return;
        }
        ShowCaretLineInStatusBar(m_wndFind);
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->SetEditorFromOutput();
        AUtil util;
        util.OpenFile(details.strFile, TRUE);
        // The jump needs an SQL editor view; when the active view is of another class, or there is
        // none, the position is not set.
        if (auto* pView = dynamic_cast<CSampleView*>(util.GetActiveView()))
            AUtil::GoToPosition(pView, details.strLine, details.strColumn);
    }
}
