// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: ToolTipControl and ToolTipProc, the "tooltips_class32" window class (see
// ToolTipControl_p.h), and the test hook that reads the text shown.
#include "ui/controls/ToolTipControl_p.h"
#include "core/Utf8.h"

#include "ui/CResourceManager.h"
#include "ui/SystemMetrics.h"
#include "ui/ToolTipTestHooks.h"
#include "ui/window/WindowWidget_p.h"

#include <QCursor>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cstring>

namespace tarvik::ui
{
namespace
{
// Keeps the tools of a tip window and turns relayed mouse messages into a tip shown through
// QToolTip. ToolTipProc hands messages to tipMessage and toolMessage, which call the control.
// Relay finds the tool under the mouse, records it as a (hwnd, uId) pair and starts the show
// timer; Show then resolves the text, notifies the owner and starts the pop timer. Pop undoes all
// of this. The notifications run program code in the middle of these steps, so state is set or
// looked up again with that in mind.
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;

bool isResourceId(LPCSTR text)
{
    // A null pointer also passes IS_INTRESOURCE, so it is ruled out first; otherwise a tool
    // without text would count as one with resource id 0.
    return text && text != LPSTR_TEXTCALLBACK && IS_INTRESOURCE(text);
}

// Sorts lpszText into one of three exclusive forms: callback, resource id or a copied string. The
// order matters, as only a pointer that is neither of the first two may be read as characters.
// Null gives an empty text, which Show never puts on screen.
void setText(ToolTipControl::Tool& tool, const TOOLINFO& ti)
{
    tool.callback = ti.lpszText == LPSTR_TEXTCALLBACK;
    tool.resourceId = isResourceId(ti.lpszText) ? reinterpret_cast<UINT_PTR>(ti.lpszText) : 0;
    tool.text = !tool.callback && !tool.resourceId && ti.lpszText ? ti.lpszText : "";
}

// Copies at most cb - 1 bytes of text and a terminator, never ending inside a character;
// returns the bytes copied.
int copyOut(const CString& text, LPSTR buffer, int cb)
{
    return AfxUtf8CopyOut(text, text.GetLength(), buffer, cb);
}

CString loadString(UINT_PTR id)
{
    // Zeroed first, so a load that writes nothing gives an empty string.
    char buffer[1024] = {};
    ::AfxLoadString(static_cast<UINT>(id), buffer, sizeof buffer);
    return CString(buffer);
}
} // namespace

ToolTipControl::ToolTipControl(WindowWidget* window) : ControlHost(window) {}

ToolTipControl::~ToolTipControl()
{
    // The toolkit has one tip for the whole application, so it is hidden only if this control put
    // it up. After the Pop of WM_DESTROY m_shown is already empty and nothing happens here.
    if (!m_shown.IsEmpty())
        QToolTip::hideText();
}

// ---- Tools -------------------------------------------------------------------------------------------

ToolTipControl::Tool* ToolTipControl::Find(HWND hwnd, UINT_PTR uId)
{
    // The pointer returned points into m_tools and is good only until a tool is added or deleted.
    // For that reason the current tool is kept as a (hwnd, uId) pair and looked up each time.
    for (Tool& tool : m_tools)
    {
        if (tool.info.hwnd == hwnd && tool.info.uId == uId)
            return &tool;
    }
    return nullptr;
}

// Refuses a second tool with the same (hwnd, uId), which keeps the pair unique for Find.
bool ToolTipControl::Add(const TOOLINFO& ti)
{
    if (Find(ti.hwnd, ti.uId))
        return false;
    Tool tool;
    tool.info = ti;
    // The caller's pointer is not kept, as its buffer may not outlive the message; setText takes a
    // copy of the text instead.
    tool.info.lpszText = nullptr;
    setText(tool, ti);
    m_tools.push_back(tool);
    return true;
}

bool ToolTipControl::Delete(const TOOLINFO& ti)
{
    Tool* tool = Find(ti.hwnd, ti.uId);
    if (!tool)
        return false;
    // The current tool takes its tip with it, or its pending show timer if the tip is not up yet.
    if (m_hasCurrent && m_currentHwnd == ti.hwnd && m_currentId == ti.uId)
        Pop();
    m_tools.erase(m_tools.begin() + (tool - m_tools.data()));
    return true;
}

// With textOnly the stored rectangle, flags and lParam stay as they are. Without it the whole
// record is replaced, but its identity cannot change, since the tool was found by the same pair.
bool ToolTipControl::Update(const TOOLINFO& ti, bool textOnly)
{
    Tool* tool = Find(ti.hwnd, ti.uId);
    if (!tool)
        return false;
    if (!textOnly)
    {
        tool->info = ti;
        tool->info.lpszText = nullptr;
    }
    setText(*tool, ti);
    // A tip on screen follows its new text.
    if (m_hasCurrent && !m_shown.IsEmpty() && Current() == tool)
        Show();
    return true;
}

void ToolTipControl::Fill(const Tool& tool, TOOLINFO& ti) const
{
    // Saved because the assignment of the whole structure below overwrites the caller's size and
    // buffer pointer.
    const UINT size = ti.cbSize;
    LPSTR buffer = ti.lpszText;
    ti = tool.info;
    ti.cbSize = size;
    // The text goes into the caller's buffer when there is one (its size is not given: at most
    // 80 bytes, as for the record's own texts).
    if (tool.callback)
        ti.lpszText = LPSTR_TEXTCALLBACK;
    else if (tool.resourceId)
        ti.lpszText = reinterpret_cast<LPSTR>(tool.resourceId);
    else if (buffer && buffer != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(buffer))
    {
        copyOut(tool.text, buffer, 80);
        ti.lpszText = buffer;
    }
    else
        ti.lpszText = nullptr;
}

// Tools are tried in the order they were added, so where areas overlap the earliest one wins.
ToolTipControl::Tool* ToolTipControl::HitTest(HWND hwnd, POINT pt)
{
    for (Tool& tool : m_tools)
    {
        // Here uId is itself a window handle and the tool covers that whole window: neither the
        // point nor the rectangle is looked at.
        if (tool.info.uFlags & TTF_IDISHWND)
        {
            if (reinterpret_cast<HWND>(tool.info.uId) == hwnd)
                return &tool;
            continue;
        }
        // Right and bottom edges are outside: with left 0 and right 10, x = 9 hits and x = 10 does
        // not, so tools side by side never share a pixel.
        const RECT& rc = tool.info.rect;
        if (tool.info.hwnd == hwnd && pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top &&
            pt.y < rc.bottom)
            return &tool;
    }
    return nullptr;
}

CString ToolTipControl::Resolve(Tool& tool)
{
    if (tool.resourceId)
        return loadString(tool.resourceId);
    if (!tool.callback)
        return tool.text;
    // Starts zeroed, so if the receiver fills in nothing the text comes out empty and Show
    // displays no tip.
    NMTTDISPINFO di = {};
    di.hdr.hwndFrom = Handle();
    di.hdr.idFrom = tool.info.uId;
    di.hdr.code = TTN_GETDISPINFO;
    di.uFlags = tool.info.uFlags;
    di.lParam = tool.info.lParam;
    // A tool without a window of its own asks the control's parent.
    const HWND owner = tool.info.hwnd ? tool.info.hwnd : Parent();
    // Copied before the message goes out: the receiver may change m_tools, after which the tool
    // reference may no longer be valid.
    const HWND hToolWnd = tool.info.hwnd;
    const UINT_PTR uId = tool.info.uId;
    if (owner)
        ::SendMessage(owner, WM_NOTIFY, tool.info.uId, reinterpret_cast<LPARAM>(&di));
    // The receiver may have filled szText to its last byte, so a terminator is forced before it is
    // read as a string.
    di.szText[sizeof di.szText - 1] = 0;
    CString text;
    if (di.lpszText == nullptr || di.lpszText == di.szText)
        text = di.szText;
    else if (di.lpszText == LPSTR_TEXTCALLBACK)
        text.Empty();
    else if (IS_INTRESOURCE(di.lpszText))
        text = loadString(reinterpret_cast<UINT_PTR>(di.lpszText));
    else
        text = di.lpszText;
    // The receiver may have deleted tools; look the tool up again before keeping the text.
    if ((di.uFlags & TTF_DI_SETITEM))
    {
        if (Tool* kept = Find(hToolWnd, uId))
        {
            // From now on the kept text is used and the owner is not asked again.
            kept->callback = false;
            kept->text = text;
        }
    }
    return text;
}

// ---- Showing -----------------------------------------------------------------------------------------

void ToolTipControl::Relay(const MSG& msg)
{
    const HWND hWnd = Handle();
    if (msg.message == WM_MOUSELEAVE || msg.message == WM_NCMOUSEMOVE)
    {
        Pop();
        m_hasCurrent = false;
        return;
    }
    const bool move = msg.message == WM_MOUSEMOVE;
    // The range runs over press, release and double click of the left, right and middle buttons,
    // so a release ends the tip as well. The wheel lies outside it and is ignored.
    const bool button = msg.message >= WM_LBUTTONDOWN && msg.message <= WM_MBUTTONDBLCLK;
    if (!move && !button)
        return;
    const POINT pt = {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    Tool* tool = HitTest(msg.hwnd, pt);
    // Compared by pair, not by pointer, because m_tools may have been reallocated since the last
    // move.
    const bool same =
        tool && m_hasCurrent && tool->info.hwnd == m_currentHwnd && tool->info.uId == m_currentId;
    if (button)
    {
        // A click ends the tip until the mouse moves to another tool.
        Pop();
        m_suppressed = true;
        ::KillTimer(hWnd, kShowTimer);
        return;
    }
    // Moves within one tool change nothing: they neither restart the show timer nor lift the
    // suppression after a click or an expired tip.
    if (same)
        return;
    // Read before Pop, which empties m_shown. It selects the delay below: going straight from a
    // visible tip to another tool uses the shorter reshow delay, by default 100 ms in place of
    // 500.
    const bool wasShown = !m_shown.IsEmpty();
    // Must come before the current pair is replaced, as Pop addresses TTN_POP with the old one.
    Pop();
    m_suppressed = false;
    m_hasCurrent = tool != nullptr;
    m_currentHwnd = tool ? tool->info.hwnd : nullptr;
    m_currentId = tool ? tool->info.uId : 0;
    if (tool && m_active)
        ::SetTimer(hWnd, kShowTimer, static_cast<UINT>(std::max(wasShown ? m_reshow : m_initial, 10)),
                   nullptr);
}

// Reached from the show timer, from TTM_POPUP and TTM_UPDATE, and from Update when the text of a
// visible tip changes. In the last case it replaces the text and starts the auto-pop time again.
// The show timer is killed first because it would otherwise keep firing.
void ToolTipControl::Show()
{
    const HWND hWnd = Handle();
    ::KillTimer(hWnd, kShowTimer);
    Tool* tool = Current();
    if (!tool || !m_active || m_suppressed)
        return;
    const CString text = Resolve(*tool);
    if (!::IsWindow(hWnd) || text.IsEmpty())
    {
        Pop();
        return;
    }
    NMHDR hdr = {};
    hdr.hwndFrom = hWnd;
    hdr.idFrom = m_currentId;
    hdr.code = TTN_SHOW;
    if (const HWND owner = m_currentHwnd ? m_currentHwnd : Parent())
        ::SendMessage(owner, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
    // The receiver of TTN_SHOW may have destroyed this window, and then no tip must go up.
    if (!::IsWindow(hWnd))
        return;
    m_shown = text;
    QString shown = QString::fromUtf8(text.GetString());
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Qt wraps tool tips only when they are rich text, so the plain text is converted, which also
    // escapes its markup characters. Only whether maxWidth is positive counts here, not its value.
    if (maxWidth > 0)
        shown = Qt::convertFromPlainText(shown, Qt::WhiteSpaceNormal);
    QToolTip::showText(QCursor::pos(), shown);
    ::SetTimer(hWnd, kPopTimer, static_cast<UINT>(std::max(m_autoPop, 10)), nullptr);
}

// May be called at any time: both timers are killed in every case, but hiding and TTN_POP happen
// only if a tip is on screen.
void ToolTipControl::Pop()
{
    const HWND hWnd = Handle();
    ::KillTimer(hWnd, kShowTimer);
    ::KillTimer(hWnd, kPopTimer);
    if (m_shown.IsEmpty())
        return;
    // Emptied before the notification, so a Pop made by its receiver finds nothing shown and sends
    // no second TTN_POP.
    m_shown.Empty();
    QToolTip::hideText();
    NMHDR hdr = {};
    hdr.hwndFrom = hWnd;
    hdr.idFrom = m_currentId;
    hdr.code = TTN_POP;
    if (const HWND owner = m_currentHwnd ? m_currentHwnd : Parent())
        ::SendMessage(owner, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr));
}

// Switching off removes the tip at once. Switching on starts no timer; Relay does that when the
// mouse next comes onto a different tool.
void ToolTipControl::Activate(bool bActive)
{
    m_active = bActive;
    if (!bActive)
        Pop();
}

// After the pop timer the tool stays current, so Relay takes further moves on it for the same tool
// and does not start the show timer again.
void ToolTipControl::OnTimer(UINT_PTR id)
{
    if (id == kShowTimer)
        Show();
    else if (id == kPopTimer)
    {
        Pop();
        m_suppressed = true; // an expired tip comes back only on another tool
    }
}

// Only stores the values; a timer already running keeps its old time. A negative value restores
// the default of the delay chosen.
void ToolTipControl::SetDelay(WPARAM which, int ms)
{
    switch (which)
    {
    case TTDT_AUTOMATIC:
        // One value sets all three in the usual proportions; -1 restores the defaults.
        m_initial = ms < 0 ? 500 : ms;
        // For example 200 gives an initial delay of 200 ms, 2000 ms on screen and 40 ms for
        // reshow.
        m_autoPop = ms < 0 ? static_cast<int>(AFX_TOOLTIP_AUTOPOP_TIME) : ms * 10;
        m_reshow = ms < 0 ? 100 : ms / 5;
        break;
    case TTDT_INITIAL:
        m_initial = ms < 0 ? 500 : ms;
        break;
    case TTDT_AUTOPOP:
        m_autoPop = ms < 0 ? static_cast<int>(AFX_TOOLTIP_AUTOPOP_TIME) : ms;
        break;
    case TTDT_RESHOW:
        m_reshow = ms < 0 ? 100 : ms;
        break;
    default:
        break;
    }
}

int ToolTipControl::Delay(WPARAM which) const
{
    switch (which)
    {
    case TTDT_AUTOPOP:
        return m_autoPop;
    case TTDT_RESHOW:
        return m_reshow;
    // TTDT_AUTOMATIC and unknown values also get the initial delay.
    default:
        return m_initial;
    }
}

// ---- The window procedure ------------------------------------------------------------------------

namespace
{
LRESULT toolMessage(ToolTipControl* t, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Valid only for the messages that carry a TOOLINFO; TTM_HITTEST casts lParam anew to its own
    // structure.
    auto* ti = reinterpret_cast<TOOLINFO*>(lParam);
    switch (message)
    {
    case TTM_ADDTOOL:
        return ti && t->Add(*ti);
    case TTM_DELTOOL:
        if (ti)
            t->Delete(*ti);
        return 0;
    case TTM_NEWTOOLRECT:
        if (ti)
        {
            // Only the rectangle changes. A visible tip stays until a relayed message or a timer
            // acts on it.
            if (ToolTipControl::Tool* tool = t->Find(ti->hwnd, ti->uId))
                tool->info.rect = ti->rect;
        }
        return 0;
    case TTM_SETTOOLINFO:
        if (ti)
            t->Update(*ti, false);
        return 0;
    case TTM_UPDATETIPTEXT:
        if (ti)
            t->Update(*ti, true);
        return 0;
    case TTM_GETTOOLINFO:
    {
        ToolTipControl::Tool* tool = ti ? t->Find(ti->hwnd, ti->uId) : nullptr;
        if (tool)
            t->Fill(*tool, *ti);
        return tool != nullptr;
    }
    case TTM_GETTEXT:
    {
        // The tool's text as it would show (callback texts asked), into the caller's buffer.
        ToolTipControl::Tool* tool = ti ? t->Find(ti->hwnd, ti->uId) : nullptr;
        if (!tool || !ti->lpszText)
            return 0;
        const CString text = t->Resolve(*tool);
        // wParam is the size of the buffer in bytes, terminator included; 0 means 80, the size
        // Fill assumes as well.
        const int size = wParam ? static_cast<int>(wParam) : 80;
        return copyOut(text, ti->lpszText, size);
    }
    case TTM_GETTOOLCOUNT:
        return t->Count();
    case TTM_ENUMTOOLS:
    {
        // The index counts in the order of adding, and tools behind a deleted one move down by
        // one. Out of range gives nullptr and the answer FALSE.
        ToolTipControl::Tool* tool = t->At(static_cast<int>(wParam));
        if (tool && ti)
            t->Fill(*tool, *ti);
        return tool != nullptr;
    }
    case TTM_GETCURRENTTOOL:
    {
        // The control remembers the pair even when no tip is up, so m_shown decides whether there
        // is a current tool to report.
        ToolTipControl::Tool* tool = t->Shown().IsEmpty() ? nullptr : t->Current();
        if (tool && ti)
            t->Fill(*tool, *ti);
        return tool != nullptr;
    }
    case TTM_HITTEST:
    {
        auto* hit = reinterpret_cast<TTHITTESTINFO*>(lParam);
        ToolTipControl::Tool* tool = hit ? t->HitTest(hit->hwnd, hit->pt) : nullptr;
        if (tool)
            t->Fill(*tool, hit->ti);
        return tool != nullptr;
    }
    default:
        return -1;
    }
}

LRESULT tipMessage(ToolTipControl* t, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case TTM_ACTIVATE:
        t->Activate(wParam != 0);
        return 0;
    case TTM_RELAYEVENT:
        if (lParam)
            t->Relay(*reinterpret_cast<const MSG*>(lParam));
        return 0;
    case TTM_SETDELAYTIME:
        // Read as a signed 16-bit value so that -1 arrives as negative and restores the defaults;
        // values above 32767 turn negative too and do the same.
        t->SetDelay(wParam, static_cast<short>(LOWORD(lParam)));
        return 0;
    case TTM_GETDELAYTIME:
        return t->Delay(wParam);
    case TTM_SETMAXTIPWIDTH:
    {
        const int old = t->maxWidth;
        t->maxWidth = static_cast<int>(lParam);
        return old;
    }
    case TTM_GETMAXTIPWIDTH:
        return t->maxWidth;
    case TTM_SETTIPBKCOLOR:
        t->bkColor = static_cast<COLORREF>(wParam);
        return 0;
    case TTM_SETTIPTEXTCOLOR:
        t->textColor = static_cast<COLORREF>(wParam);
        return 0;
    case TTM_GETTIPBKCOLOR:
        return static_cast<LRESULT>(t->bkColor);
    case TTM_GETTIPTEXTCOLOR:
        return static_cast<LRESULT>(t->textColor);
    case TTM_SETMARGIN:
        if (lParam)
            t->margin = *reinterpret_cast<const RECT*>(lParam);
        return 0;
    case TTM_GETMARGIN:
        if (lParam)
            *reinterpret_cast<RECT*>(lParam) = t->margin;
        return 0;
    case TTM_POP:
        t->Pop();
        return 0;
    case TTM_POPUP:
    case TTM_UPDATE:
        // TTM_UPDATE only refreshes a tip that is on screen, while TTM_POPUP shows one without
        // waiting for the delay. Show still declines if the control is inactive or the tool is
        // suppressed.
        if (message == TTM_POPUP || !t->Shown().IsEmpty())
            t->Show();
        return 0;
    case TTM_TRACKACTIVATE:
    case TTM_TRACKPOSITION:
    case TTM_WINDOWFROMPOINT:
        return 0;
    default:
        return toolMessage(t, message, wParam, lParam);
    }
}
} // namespace

LRESULT CALLBACK ToolTipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The control is made with the first creation message, so that it exists for those that
    // follow. Its pointer is not kept here; later messages find it through OfType.
    if (message == WM_NCCREATE)
    {
        WindowWidget* w = WindowWidget::FromHandle(hWnd);
        if (!w)
            return FALSE;
        new ToolTipControl(w);
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }
    // Messages that come when the window has no control get the default handling.
    ToolTipControl* t = ControlHost::OfType<ToolTipControl>(hWnd);
    if (!t)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    if (message >= TTM_ACTIVATE && message <= TTM_POPUP)
    {
        const LRESULT result = tipMessage(t, message, wParam, lParam);
        return result == -1 ? 0 : result;
    }
    switch (message)
    {
    case WM_TIMER:
        t->OnTimer(wParam);
        return 0;
    case WM_SHOWWINDOW:
    case WM_WINDOWPOSCHANGING:
        return t->Default(message, wParam, lParam);
    case WM_DESTROY:
        // Done while the handle still works, so that the timers are killed and the owner still
        // receives TTN_POP.
        t->Pop();
        return t->Default(message, wParam, lParam);
    default:
        return t->Default(message, wParam, lParam);
    }
}

WNDCLASS ToolTipControlClass()
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = ToolTipProc;
    // A system colour is given as a class background by its index plus one, which keeps index 0
    // distinct from no brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_INFOBK + 1));
    wc.lpszClassName = TOOLTIPS_CLASS;
    return wc;
}
} // namespace tarvik::ui

CString AfxTestShownToolTipText(HWND hToolTip)
{
    // An empty result means either that no tip is up or that the handle is not a tool-tip control.
    auto* t = tarvik::ui::ControlHost::OfType<tarvik::ui::ToolTipControl>(hToolTip);
    return t ? t->Shown() : CString();
}
