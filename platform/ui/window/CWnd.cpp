// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CWnd — the link between objects and windows, creation and destruction, message
// dispatch and command routing, the modal loop and the default handlers (see CWnd.h). The
// window-function members are in CWndMembers.cpp.
#include "ui/CWnd.h"

#include "core/CException.h"
#include "core/CWinThread.h"
#include "core/Diagnostics.h"
#include "ui/CResourceManager.h"
#include "ui/CWinApp.h"
#include "ui/dialog/DialogState_p.h"
#include "ui/dialog/ModalBox_p.h"
#include "ui/UiTestHooks.h"
#include "ui/controls/ControlClasses_p.h"
#include "ui/window/UiThread_p.h"
#include "ui/window/WindowClassRegistry_p.h"
#include "ui/window/WindowWidget_p.h"

#include <algorithm>
#include <climits>
#include <typeindex>
#include <unordered_map>

using tarvik::ui::CallOnUiThread;
using tarvik::ui::UiThread;
using tarvik::ui::WindowWidget;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
// These wrap Z-order constants, not windows. The HWND constructor marks them temporary, so their
// destructors leave the handle alone.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

namespace
{
// The message being handled on this thread. Every message reads and writes it: initial-exec, so
// that an access is one load instead of a call (this library is never loaded after start-up).
[[gnu::tls_model("initial-exec")]] thread_local MSG t_currentMessage = {};

// Temporary objects of windows seen as a class their permanent object (if any) is not, by window
// and then by class (user-interface thread).
using TempObjects = std::unordered_map<std::type_index, CWnd*>;
// The map is allocated once and never freed, so it stays usable for code that runs while static
// objects are being destroyed at exit.
std::unordered_map<HWND, TempObjects>& tempMap()
{
    static auto* map = new std::unordered_map<HWND, TempObjects>;
    return *map;
}

std::function<void(CWnd*)> g_modalLoopHook;

// The update request OnCommand makes before routing a menu or accelerator command: a command
// whose update handler disables it is not carried out.
class TestCmdUI : public CCmdUI
{
public:
    // Starts enabled, so a command that has no update handler is carried out.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // There is no menu item behind this request, so check marks, radio marks and text have nowhere
    // to go.
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};
} // namespace

// ---- Construction and handles ---------------------------------------------------------------------

CWnd::CWnd() = default;

// Stores the handle without linking the window back to the object, so the window's messages do not
// come here.
CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_bTemporary(true) {}

CWnd::~CWnd()
{
    // A temporary object does not own its window, so deleting it, as DeleteTempMap does, leaves
    // the window standing.
    if (m_bTemporary)
        return;
    if (m_hWnd && WindowWidget::IsHandle(m_hWnd))
    {
        // The object goes before its window: take the window along, as MFC does.
        TRACE("CWnd destroyed while its window exists; destroying the window\n");
        // The derived parts of the object are already gone, so virtual calls made during this
        // destruction stop at CWnd. A derived PostNcDestroy that deletes the object cannot run a
        // second delete from here.
        CWnd::DestroyWindow();
    }
}

HWND CWnd::GetSafeHwnd() const
{
    // Calling this through a null pointer is undefined; the volatile read still keeps the compiler
    // from assuming that this cannot be null, for MFC-shaped code that has not learnt better.
    const CWnd* volatile self = this;
    return self ? self->m_hWnd : nullptr;
}

CWnd::operator HWND() const
{
    return GetSafeHwnd();
}

// Finds just the object attached to the window; unlike FromHandle it makes none, so null is an
// ordinary answer for a live window.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    TARVIK_ON_UI_THREAD(FromHandlePermanent(hWnd));
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    return w ? w->pWnd : nullptr;
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    TARVIK_ON_UI_THREAD(FromHandle(hWnd));
    if (hWnd == ::GetDesktopWindow())
    {
        // Kept apart from tempMap, so DeleteTempMap does not free it and the pointer stays valid.
        static CWnd* desktop = new CWnd(hWnd);
        return desktop;
    }
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return nullptr;
    // The attached object comes before any temporary one, so callers reach the object that holds
    // the state and the handlers.
    if (w->pWnd)
        return w->pWnd;
    // A standard control is seen as an object of its own class, so that code which casts the
    // result to CButton, CEdit ... (GetDlgItem's callers above all) holds an object of that class.
    if (const auto* control =
            tarvik::ui::FindControlObjectClass(w->wndClass ? w->wndClass->name.GetString() : nullptr))
        return fromHandleTemporary(hWnd, control->type, control->make);
    return fromHandleTemporary(hWnd, typeid(CWnd), [] { return new CWnd; });
}

// Looks up by window and class together, so one window can have, say, a CWnd and a CEdit object at
// once. Repeated calls give the same pointer until DeleteTempMap runs.
CWnd* PASCAL CWnd::fromHandleTemporary(HWND hWnd, const std::type_info& type, CWnd* (*make)())
{
    TARVIK_ON_UI_THREAD(fromHandleTemporary(hWnd, type, make));
    if (!WindowWidget::FromHandle(hWnd))
        return nullptr;
    // Indexing inserts a null entry when there is none, which is why the handle is checked first:
    // a dead window must not leave entries behind.
    CWnd*& temp = tempMap()[hWnd][type];
    if (!temp)
    {
        temp = make();
        temp->m_hWnd = hWnd;
        temp->m_bTemporary = true;
    }
    return temp;
}

// Copies the handle as it is now; a later Attach or Detach of this object does not reach the
// alias. Marking it temporary keeps the alias's destructor from destroying the window.
void CWnd::bindAlias(CWnd& alias) const
{
    alias.m_hWnd = m_hWnd;
    alias.m_bTemporary = true;
}

// Pointers obtained through fromHandleTemporary, and so from FromHandle for windows without an
// attached object, are invalid after this call.
void PASCAL CWnd::DeleteTempMap()
{
    TARVIK_ON_UI_THREAD(DeleteTempMap());
    std::unordered_map<HWND, TempObjects> temps;
    // The map is emptied before anything is deleted, so a destructor that asks for a temporary
    // object fills a fresh map instead of changing the one being walked.
    temps.swap(tempMap());
    for (auto& [hWnd, objects] : temps)
    {
        for (auto& [type, pWnd] : objects)
            delete pWnd;
    }
}

// Links object and window in both directions. With bSubclass it also puts AfxWndProc in place of
// the window's procedure.
BOOL CWnd::attachTo(HWND hWnd, bool bSubclass)
{
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    // A window has at most one attached object and an object at most one window; if either is
    // taken, nothing is changed.
    if (!w || w->pWnd || m_hWnd)
        return FALSE;
    m_hWnd = hWnd;
    d = w;
    w->pWnd = this;
    // The temporary objects of the window no longer speak for it.
    if (auto temps = tempMap().find(hWnd); temps != tempMap().end())
    {
        // The objects are not deleted here, because callers may still hold pointers to them. They
        // lose their handle now and are freed by DeleteTempMap.
        for (auto& [type, pTemp] : temps->second)
            pTemp->m_hWnd = nullptr;
    }
    if (bSubclass && w->wndProc != AfxWndProc)
    {
        // The old procedure is stored twice: DefWindowProc of this object uses m_pfnSuper, while
        // AfxWndProc uses superProc when no object is attached.
        m_pfnSuper = w->wndProc;
        w->superProc = w->wndProc;
        w->wndProc = AfxWndProc;
    }
    return TRUE;
}

// Makes the link but leaves the window procedure as it is. Messages reach this object's handlers
// only if the window already runs AfxWndProc; SubclassWindow is the call that installs it.
BOOL CWnd::Attach(HWND hWndNew)
{
    TARVIK_ON_UI_THREAD(Attach(hWndNew));
    return attachTo(hWndNew, false);
}

HWND CWnd::Detach()
{
    TARVIK_ON_UI_THREAD(Detach());
    const HWND hWnd = m_hWnd;
    // The link is cleared only if it still points here, so that another object's attachment
    // survives. The window itself lives on, with its procedure unchanged.
    if (d && d->pWnd == this)
        d->pWnd = nullptr;
    m_hWnd = nullptr;
    d = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    TARVIK_ON_UI_THREAD(SubclassWindow(hWnd));
    if (!attachTo(hWnd, false))
        return FALSE;
    // Called between linking and swapping the procedure: m_hWnd is valid, but messages are not yet
    // redirected to this object.
    PreSubclassWindow();
    // Looked up again because an override of PreSubclassWindow may have destroyed the window.
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    // If AfxWndProc were saved as its own predecessor, default processing would call back into
    // this object without end.
    if (w && w->wndProc != AfxWndProc)
    {
        m_pfnSuper = w->wndProc;
        w->superProc = w->wndProc;
        w->wndProc = AfxWndProc;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    // A missing parent or control gives a null handle, and the call answers FALSE without touching
    // this object.
    const HWND hWndControl = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : nullptr;
    return hWndControl ? SubclassWindow(hWndControl) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    TARVIK_ON_UI_THREAD(UnsubclassWindow());
    // The old procedure is put back only while AfxWndProc is still in place; one installed on top
    // of it later is left there. This must come before Detach, which clears the link used here.
    if (d && d->wndProc == AfxWndProc)
        d->wndProc = m_pfnSuper;
    m_pfnSuper = nullptr;
    return Detach();
}

// ---- Creation ------------------------------------------------------------------------------------

int PASCAL CWnd::createExtent(LONG lo, LONG hi)
{
    // Windows code subtracts and lets CW_USEDEFAULT wrap round to itself; here that is said.
    if (lo == CW_USEDEFAULT)
        return CW_USEDEFAULT;
    // Subtracted in 64 bits because the difference of two LONGs can overflow: 2000000000 minus
    // -2000000000 is clamped to INT_MAX. The lower bound is INT_MIN + 1 because INT_MIN is
    // CW_USEDEFAULT, and a computed size must not be mistaken for it.
    const long long extent = static_cast<long long>(hi) - lo;
    return static_cast<int>(std::clamp<long long>(extent, INT_MIN + 1LL, INT_MAX));
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, void* pContext)
{
    // WS_CHILD is always added, so CreateEx refuses the call when there is no parent. The control
    // id travels in the menu parameter, as Windows does it for child windows.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    createExtent(rect.left, rect.right), createExtent(rect.top, rect.bottom),
                    GetSafeHwnd(pParentWnd), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Unlike Create, this takes the style as given, so top-level windows can be made from a
    // rectangle too.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    createExtent(rect.left, rect.right), createExtent(rect.top, rect.bottom),
                    GetSafeHwnd(pParentWnd), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (!UiThread::IsUiThread())
    {
        // The first window of the process makes its thread the user-interface thread.
        if (UiThread::ThreadId() != 0 || !UiThread::Ensure())
            return CallOnUiThread(
                [&]
                {
                    // Reached when another thread already is the user-interface thread or this one
                    // could not become it. The lambda captures by reference, so the arguments must
                    // stay alive until the call has returned its result.
                    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, nWidth, nHeight,
                                    hWndParent, nIDorHMenu, lpParam);
                });
    }
    // An object that already has a window refuses a second one, since the first would lose its
    // object.
    SOFT_ASSERT(m_hWnd == nullptr, return FALSE);
    // The values follow the member order of CREATESTRUCT: height comes before width, and y before
    // x.
    CREATESTRUCT cs = {lpParam,
                       nullptr,
                       nIDorHMenu,
                       hWndParent,
                       nHeight,
                       nWidth,
                       y,
                       x,
                       static_cast<LONG>(dwStyle),
                       lpszWindowName,
                       lpszClassName,
                       dwExStyle};
    // An override may change any member of cs, so from here on cs counts and the parameters do
    // not.
    if (!PreCreateWindow(cs))
    {
        // An override of PostNcDestroy may delete the object, so no member is touched afterwards.
        // Callers must expect a self-deleting object to be gone when creation returns FALSE.
        PostNcDestroy();
        return FALSE;
    }
    // Failures before the window exists never reach OnNcDestroy: clean up here, as MFC does.
    const tarvik::ui::WindowClassInfo* cls =
        tarvik::ui::WindowClassRegistry::Find(cs.lpszClass ? cs.lpszClass : "AfxWnd");
    // A parent that is named must exist; none at all is accepted for a window without WS_CHILD.
    const bool badParent =
        cs.hwndParent ? !WindowWidget::IsHandle(cs.hwndParent) : (cs.style & WS_CHILD) != 0;
    if (!cls || badParent)
    {
        SetLastError(!cls ? ERROR_CANNOT_FIND_WND_CLASS : ERROR_INVALID_WINDOW_HANDLE);
        PostNcDestroy();
        return FALSE;
    }
    return WindowWidget::Create(cs, this) != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    // Destroying the window can end in a PostNcDestroy that deletes this object, so nothing of it
    // is used after the call.
    const HWND hWnd = m_hWnd;
    return hWnd ? ::DestroyWindow(hWnd) : FALSE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Overrides that skip this base method may leave the class null; CreateEx falls back to the
    // same name for them.
    if (!cs.lpszClass)
        cs.lpszClass = "AfxWnd";
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

// The last call an object gets for its window: OnNcDestroy makes it after Detach, and CreateEx
// makes it when creation fails early. An override may delete the object here.
void CWnd::PostNcDestroy() {}

// Adds the margins that the existing window has around its client area, whatever its styles say.
// Without a window the rectangle is returned unchanged.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT)
{
    if (!lpClientRect)
        return;
    TARVIK_ON_UI_THREAD(CalcWindowRect(lpClientRect, 0));
    WindowWidget* w = WindowWidget::FromHandle(m_hWnd);
    if (!w)
        return;
    const QRect client = w->ClientRectInWidget();
    lpClientRect->left -= client.left();
    lpClientRect->top -= client.top();
    // QRect::right() is the last column inside, hence the extra 1. In a widget 200 wide with a
    // client area from x 4 and 192 wide, right() is 195 and the margin 200 - 195 - 1 = 4.
    lpClientRect->right += w->width() - client.right() - 1;
    lpClientRect->bottom += w->height() - client.bottom() - 1;
}

// ---- Messages ------------------------------------------------------------------------------------

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    WindowWidget* w = WindowWidget::FromHandle(hWnd);
    if (!w)
        return 0;
    // A window with an attached object is served by that object's WindowProc. After Detach the
    // same procedure may still be installed, and messages then go to the one it replaced.
    if (CWnd* pWnd = w->pWnd)
        return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
    return ::CallWindowProc(w->superProc, hWnd, nMsg, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    // Handlers nest: one that sends a message gets here again. Without saving and restoring, a
    // later Default() in the outer handler would act on the inner message.
    const MSG saved = t_currentMessage;
    t_currentMessage.hwnd = hWnd;
    t_currentMessage.message = nMsg;
    t_currentMessage.wParam = wParam;
    t_currentMessage.lParam = lParam;
    LRESULT lResult = 0;
    try
    {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    }
    catch (CException* e)
    {
        // A handler's exception stops at its message, as MFC's window procedure stops it;
        // creation that threw is creation refused.
        TCHAR text[512] = "";
        e->GetErrorMessage(text, sizeof text);
        TRACE("Exception in the handler of message 0x%04X: %s\n", nMsg, text);
        e->Delete();
        lResult = nMsg == WM_CREATE ? -1 : 0;
    }
    // Nothing of pWnd is used after its handler has run, because the handler may have deleted the
    // object.
    t_currentMessage = saved;
    return lResult;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The direct way for the common case: this object's own window, on its own thread.
    if (d && d->pWnd == this && d->wndProc == AfxWndProc && UiThread::IsUiThread())
        return AfxCallWndProc(this, m_hWnd, message, wParam, lParam);
    // Any other case takes the full route, for example when a further procedure has been installed
    // over AfxWndProc; calling the object directly would bypass it.
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

namespace
{
// Visits each child before that child's own children. With bOnlyPerm the message goes straight to
// attached objects; a window without one is skipped, yet its children are still visited when bDeep
// is set.
void sendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND child = ::GetWindow(hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        if (bOnlyPerm)
        {
            if (CWnd* pWnd = CWnd::FromHandlePermanent(child))
                AfxCallWndProc(pWnd, child, message, wParam, lParam);
        }
        else
            ::SendMessage(child, message, wParam, lParam);
        // The handler may have destroyed the child, so it is checked before going deeper.
        if (bDeep && ::IsWindow(child))
            sendToDescendants(child, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}
} // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    // The handle is copied first, so the walk does not depend on this object surviving the
    // messages it sends.
    const HWND hWnd = m_hWnd;
    CallOnUiThread([&] { sendToDescendants(hWnd, message, wParam, lParam, bDeep, bOnlyPerm); });
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    // The pointer leads to storage that each nested message overwrites, so copy the contents to
    // keep them.
    return &t_currentMessage;
}

LRESULT CWnd::Default()
{
    // Passes on the message as it arrived. Arguments that a handler has changed in its own
    // parameters do not reach default processing, and the call makes sense only while a message is
    // being handled.
    return DefWindowProc(t_currentMessage.message, t_currentMessage.wParam, t_currentMessage.lParam);
}

// Offers the message to the target window first and then to its parents; the first object that
// answers TRUE consumes it.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    TARVIK_ON_UI_THREAD(WalkPreTranslateTree(hWndStop, pMsg));
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd))
    {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        // Tested after the offer, so the stop window itself still gets its turn. A null hWndStop
        // lets the walk run to the top.
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A subclassed window falls back to the procedure it had before, so a control keeps its own
    // behaviour for messages nobody handles.
    if (m_pfnSuper)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Commands and notifications go through their own virtual methods, everything else through the
// message map. FALSE means unhandled and makes WindowProc call DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND)
    {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        lResult = 1;
    }
    else if (message == WM_NOTIFY)
    {
        const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
        // OnNotify reads the header without checking it, so a null header or sender has to be
        // stopped here.
        if (!pNMHDR || !pNMHDR->hwndFrom || !OnNotify(wParam, lParam, &lResult))
            return FALSE;
    }
    else if (!DispatchMessageMap(message, wParam, lParam, &lResult))
        return FALSE;
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the command or control id, the high word the notification code. A null
    // lParam marks a menu or accelerator command rather than a control.
    const UINT nID = LOWORD(wParam);
    const HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hWndCtrl)
    {
        // Menu or accelerator: id 0 is no command, and a command disabled since the menu was
        // shown is not carried out.
        if (nID == 0)
            return FALSE;
        TestCmdUI state;
        state.m_nID = nID;
        // The request takes the same route as the command itself, so the update handlers along
        // that route decide.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
        {
            TRACE("Disabled command %u ignored\n", nID);
            // Reported as handled, so default processing does not see the refused command.
            return TRUE;
        }
        // Replaces the high word, which differs between a menu and an accelerator, so that both
        // reach the same handlers.
        nCode = CN_COMMAND;
    }
    else if (tarvik::ui::NotifyLockoutWindow() == m_hWnd)
        return TRUE; // UpdateData is filling the controls: their notifications wait
    else if (ReflectLastMsg(hWndCtrl))
        return TRUE; // the control handled its own notification
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    // The control is asked first; if it handles its notification, the parent's map is not
    // searched.
    if (ReflectLastMsg(pNMHDR->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify = {pResult, pNMHDR};
    // The high word marks the code as a WM_NOTIFY one, so it cannot match a WM_COMMAND entry with
    // the same number. MAKELONG keeps 16 bits of the code: NM_CLICK, which is -2, arrives as
    // 0xFFFE.
    return OnCmdMsg(static_cast<UINT>(pNMHDR->idFrom), MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Runs on the control's object with a message its parent received. The added WM_REFLECT_BASE keeps
// it apart from messages sent to the control itself, so only reflection entries match.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message)
    {
    case WM_COMMAND:
        // Only this class's maps: a reflected notification is the control's own business.
        if (CCmdTarget::OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr))
        {
            if (pResult)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    case WM_NOTIFY:
    {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        // Handlers write their result through this pointer, so a caller that wants none still
        // needs somewhere for it to go.
        LRESULT ignored = 0;
        AFX_NOTIFY notify = {pResult ? pResult : &ignored, pNMHDR};
        return CCmdTarget::OnCmdMsg(0, MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
    case WM_PARENTNOTIFY:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The qualified call goes directly to the base dispatch, so an OnWndMsg override in the
        // control's class is not entered.
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    default:
        return FALSE;
    }
}

// Reads the message from t_currentMessage, not from its arguments, so it works only while the
// parent is still handling that notification.
BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // Only an attached object can take a reflected message; for any other window the parent
    // carries on itself.
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    if (!pWnd)
        return FALSE;
    const MSG msg = t_currentMessage;
    return pWnd->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::IsFrameWnd() const
{
    return FALSE;
}

CScrollBar* CWnd::GetScrollBarCtrl(int) const
{
    return nullptr;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// ---- Modal loop ----------------------------------------------------------------------------------

namespace
{
// Shows a modal window normally and presents a top-level one (see ModalBox_p.h).
void presentModalWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd))
        return;
    // A window that is already visible and not minimized keeps its present state, for example
    // maximized.
    if (!(::GetWindowLong(hWnd, GWL_STYLE) & WS_VISIBLE) || ::IsIconic(hWnd))
        ::ShowWindow(hWnd, SW_SHOWNORMAL);
    tarvik::ui::WindowWidget* w = tarvik::ui::WindowWidget::FromHandle(hWnd);
    if (w && !w->IsChildWindow())
        tarvik::ui::PresentModalBox(w);
}
} // namespace

// Runs until EndModalLoop is called, the window is destroyed or the application quits. Members are
// read after the window may be gone, so the object must outlive the loop.
int CWnd::RunModalLoop(DWORD dwFlags)
{
    TARVIK_ON_UI_THREAD(RunModalLoop(dwFlags));
    const HWND hWnd = m_hWnd;
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    bool bShowIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    // The box is seen, on top and holding the keyboard before its loop starts, whatever else is
    // on the screen (a box nobody can see would hold the program for good).
    if (!bShowIdle)
        presentModalWindow(hWnd);
    // Runs before the first message is read. A hook that calls EndModalLoop here keeps the loop
    // from starting.
    if (g_modalLoopHook)
        g_modalLoopHook(this);
    bool bIdle = true;
    LONG lIdleCount = 0;
    const HWND hWndParent = ::GetParent(hWnd);
    MSG msg;
    while (ContinueModal() && ::IsWindow(hWnd))
    {
        // Idle work is done only while the queue is empty, and it stops once bIdle is cleared.
        while (bIdle && !::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && ContinueModal())
        {
            if (bShowIdle)
            {
                presentModalWindow(hWnd);
                UpdateWindow();
                bShowIdle = false;
            }
            // Sent on the first idle pass after activity, since the count then rises unless
            // kick-idle messages are turned off.
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent && lIdleCount == 0)
                ::SendMessage(hWndParent, WM_ENTERIDLE, 0 /* MSGF_DIALOGBOX */,
                              reinterpret_cast<LPARAM>(hWnd));
            // The window asks for more idle time by answering nonzero. Nonzero for counts 0 and 1
            // and zero for 2 makes three sends, after which the loop waits in GetMessage.
            if ((dwFlags & MLF_NOKICKIDLE) || !SendMessage(WM_KICKIDLE, 0, lIdleCount++))
                bIdle = false;
        }
        // An idle handler may have ended the loop; without this check GetMessage could wait for a
        // message nobody sends.
        if (!ContinueModal())
            break;
        if (!::GetMessage(&msg, nullptr, 0, 0))
        {
            // The application is ending: leave the quit request for the outer loop.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_nModalResult = -1;
            break;
        }
        UiThread::PumpOne(msg);
        // With a queue that never runs empty the idle pass above would not show the box, so these
        // messages show it too.
        if (bShowIdle && (msg.message == WM_SYSTIMER || msg.message == WM_SYSKEYDOWN))
        {
            presentModalWindow(hWnd);
            UpdateWindow();
            bShowIdle = false;
        }
        CWinThread* thread = AfxGetThread();
        // Messages that do not count as activity leave bIdle alone, so they do not start the idle
        // work over. Without a thread object every message counts.
        if (thread ? thread->IsIdleMessage(&msg) : TRUE)
        {
            bIdle = true;
            lIdleCount = 0;
        }
    }
    // With both flags cleared, a late EndModalLoop stores its result but posts nothing.
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    return m_nModalResult;
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) ? TRUE : FALSE;
}

void CWnd::EndModalLoop(int nResult)
{
    // Stores the result before the flag is cleared, so the loop finds it on leaving. The window is
    // not destroyed here.
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL)
    {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wakes the loop if it waits for a message.
        PostMessage(WM_NULL);
    }
}

void AfxSetModalLoopHook(std::function<void(CWnd*)> hook)
{
    // There is one hook for the process; an empty function turns it off.
    g_modalLoopHook = std::move(hook);
}

// ---- Classes -------------------------------------------------------------------------------------

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // The names live as long as the process, like the classes.
    static std::mutex lock;
    static std::unordered_map<std::string, CString>* names = new std::unordered_map<std::string, CString>;
    const CString name =
        tarvik::ui::WindowClassRegistry::RegisterAfx(nClassStyle, hCursor, hbrBackground, hIcon);
    std::lock_guard<std::mutex> guard(lock);
    // Map entries keep their address when the map grows, so a name returned earlier is not moved
    // by later registrations.
    CString& kept = (*names)[name.str()];
    kept = name;
    return kept;
}

BOOL AfxRegisterClass(WNDCLASS* lpWndClass)
{
    if (!lpWndClass)
        return FALSE;
    WNDCLASS existing;
    // A class registered earlier counts as success only if it has the same window procedure, with
    // null taken as DefWindowProc. Differences in style, cursor or background are not noticed.
    if (::GetClassInfo(nullptr, lpWndClass->lpszClassName, &existing))
        return existing.lpfnWndProc == (lpWndClass->lpfnWndProc ? lpWndClass->lpfnWndProc : DefWindowProc);
    return ::RegisterClass(lpWndClass) != 0;
}

BOOL AfxRegisterNamedWndClass(LPCTSTR lpszClassName, UINT nClassStyle, HBRUSH hbrBackground)
{
    // Zeroed first, so the icon, menu name and extra bytes that are not set below are empty.
    WNDCLASS wc = {};
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = hbrBackground;
    wc.lpszClassName = lpszClassName;
    return AfxRegisterClass(&wc);
}

// ---- Message map and default handlers --------------------------------------------------------------

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_COMPAREITEM()
ON_WM_DELETEITEM()
END_MESSAGE_MAP()

void CWnd::OnNcDestroy()
{
    // The main window of the application going ends the application's message loop.
    if (CWinThread* thread = AfxGetThread())
    {
        if (thread->m_pMainWnd == this)
        {
            ::PostQuitMessage(0);
            // Cleared so that the thread does not keep a pointer to an object that PostNcDestroy
            // may delete below.
            thread->m_pMainWnd = nullptr;
        }
        if (thread->m_pActiveWnd == this)
            thread->m_pActiveWnd = nullptr;
    }
    // The order matters: Default needs the handle, Detach then clears it so that the destructor
    // does not destroy the window again, and PostNcDestroy comes last because it may delete the
    // object.
    Default();
    Detach();
    PostNcDestroy();
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // A scroll-bar control may handle its own notification (reflection).
    if (pScrollBar && ReflectLastMsg(reinterpret_cast<CWnd*>(pScrollBar)->m_hWnd))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // As in OnHScroll, a bar that handles its own scrolling ends the matter. A null pointer means
    // the window's own bar, which has no object to ask.
    if (pScrollBar && ReflectLastMsg(reinterpret_cast<CWnd*>(pScrollBar)->m_hWnd))
        return;
    Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // For menus hwndItem holds a menu handle and not a window, so there is no control to reflect
    // to.
    if (lpDrawItemStruct && lpDrawItemStruct->CtlType != ODT_MENU &&
        ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    // This structure carries no window handle, so the control is found by its id.
    if (lpMeasureItemStruct && lpMeasureItemStruct->CtlType != ODT_MENU &&
        ReflectLastMsg(::GetDlgItem(m_hWnd, nIDCtl)))
        return;
    Default();
}

// A sorted owner-drawn list orders its items through its own CompareItem unless the parent does.
int CWnd::OnCompareItem(int, LPCOMPAREITEMSTRUCT lpCompareItemStruct)
{
    // Receives the control's own ordering, which becomes the return value when the reflection was
    // handled.
    LRESULT result = 0;
    if (lpCompareItemStruct && ReflectLastMsg(lpCompareItemStruct->hwndItem, &result))
        return static_cast<int>(result);
    return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (lpDeleteItemStruct && ReflectLastMsg(lpDeleteItemStruct->hwndItem))
        return;
    Default();
}

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // The default answer is passed on because it decides: -1 from WM_CREATE refuses the window.
    return static_cast<int>(Default());
}

BOOL CWnd::OnNcCreate(LPCREATESTRUCT)
{
    return static_cast<BOOL>(Default());
}

// clang-format off
void CWnd::OnDestroy() { Default(); }
// These handlers ignore their parameters because Default reads the message again from
// t_currentMessage. A derived handler that does not call its base version suppresses default
// processing.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
// Where a message has an answer, Default's result is narrowed to the handler's type and returned,
// so it still reaches the sender.
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnDeadChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysDeadChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
// The message carries a pointer to the structure, so what a derived handler writes into it before
// calling this version is visible to default processing.
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
UINT CWnd::OnNcHitTest(CPoint) { return static_cast<UINT>(Default()); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
// Here too the structure is shared through the pointer, so changes made before this call are what
// default processing sees.
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnChildActivate() { Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
// The answer matters to the sender: FALSE objects to the end of the session, so an override has to
// return a value deliberately.
BOOL CWnd::OnQueryEndSession() { return static_cast<BOOL>(Default()); }
void CWnd::OnEndSession(BOOL) { Default(); }
// clang-format on
