// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: message maps. The entry and map records, DECLARE_MESSAGE_MAP/BEGIN_MESSAGE_MAP/
// END_MESSAGE_MAP, and the entry macros for commands, update handlers, control notifications,
// WM_NOTIFY, reflected notifications, user, registered and thread messages. CCmdTarget
// dispatches through these tables; the window layer adds the ON_WM_ macros in the same way.
//
// How an entry works. Each entry holds the numbers it matches (message, code, id range) and a
// thunk: a captureless lambda, converted to a plain function pointer, that casts the target to
// the class the map belongs to and calls the handler with the arguments decoded from the
// dispatch record (AFX_MSGCALL). The handler is named through a pointer to member of the exact
// type the entry requires, so a handler with a wrong signature does not compile; nothing is cast
// to a generic member-function type. The lambda is written inside the map's own static member
// function, so handlers may be private or protected, and the typedef ThisClass names the class.
//
// Handlers are named the way MFC code of the VC6 era names them, by bare name (OnFileNew) or
// qualified with the class or one of its bases (CBaseView::OnFileNew); the "&Class::Fn" form is
// not accepted.
//
// Adding entry macros elsewhere (the window layer's ON_WM_ macros, a control's own ON_xxN_
// shorthands): build the entry with AFX_MSG_ENTRY and the thunk with AFX_MSG_THUNK, e.g.
//
//     #define ON_WM_SIZE() AFX_MSG_ENTRY(WM_SIZE, 0, 0, 0, AFX_MSG_THUNK(void(UINT, int, int), OnSize,
//         (pThis_->*pmf_)((UINT)call_.wParam, (short)LOWORD(call_.lParam), (short)HIWORD(call_.lParam));
//         return TRUE;))
//
// Window messages use code 0 and id 0, and CWnd::OnWndMsg finds them with
// CCmdTarget::DispatchMessageMap, after turning WM_COMMAND into
// OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr) and WM_NOTIFY into
// OnCmdMsg(idFrom, MAKELONG(code, WM_NOTIFY), &AFX_NOTIFY, nullptr); reflection to a control is
// OnCmdMsg(0, MAKELONG(code, WM_REFLECT_BASE + WM_COMMAND or WM_NOTIFY), ...) on the control.
//
// A thunk stores the handler's result, if any, in call_.lResult and returns TRUE ("handled");
// inside the body pThis_ is the target as ThisClass*, pmf_ the handler and call_ the AFX_MSGCALL.
#pragma once

#include "core/WinMessages.h"

#include <atomic>

class CCmdTarget;
class CCmdUI;

// Marks message handlers in class declarations; expands to nothing.
#define afx_msg

// ---- Command codes of OnCmdMsg ------------------------------------------------------------------
// OnCmdMsg's nCode is CN_COMMAND (a menu or accelerator command, same as BN_CLICKED),
// CN_UPDATE_COMMAND_UI (pExtra is the CCmdUI), or a control notification code; its high word
// may carry the message (WM_NOTIFY, or WM_REFLECT_BASE + WM_COMMAND/WM_NOTIFY for reflection),
// zero meaning WM_COMMAND.
#define CN_COMMAND 0
#define CN_UPDATE_COMMAND_UI (-1)

// pExtra of OnCmdMsg for WM_NOTIFY and reflected WM_NOTIFY.
struct AFX_NOTIFY
{
    LRESULT* pResult; // where the handler puts its answer to the control
    NMHDR* pNMHDR;
};

// One dispatch, as a thunk sees it: the message with its parameters, or the command with its
// id, code and extra pointer, and the slot for the result.
struct AFX_MSGCALL
{
    UINT nMessage;   // the message dispatched; for registered messages the number at dispatch
    WPARAM wParam;   // window and thread messages
    LPARAM lParam;   // window and thread messages
    UINT nID;        // command, control or notifying control id (commands and notifications)
    int nCode;       // CN_COMMAND, CN_UPDATE_COMMAND_UI or the notification code (low word)
    void* pExtra;    // CCmdUI* for update requests, AFX_NOTIFY* for notifications, else as given
    LRESULT lResult; // the handler's result for window messages; 0 when it returns none
};

// Calls one handler. Returns TRUE when the call counts as handled: always for plain handlers,
// the handler's answer for the _EX forms, and for update handlers TRUE unless the handler
// asked to continue routing.
typedef BOOL (*AFX_PMSGTHUNK)(CCmdTarget* pTarget, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;                   // window message, WM_COMMAND, WM_NOTIFY, or reflection of those
    UINT nCode;                      // CN_ or notification code (low word); 0 for window messages
    UINT nID;                        // first command or control id; 0 for window messages
    UINT nLastID;                    // last id of the range; equal to nID for single ids
    const UINT* pnRegisteredMessage; // not null: the entry matches the number held here instead
    AFX_PMSGTHUNK pfnThunk;          // nullptr ends the table
};

// Look-up table over a map and all its bases, built by CCmdTarget on the first dispatch.
struct AFX_MSGMAP_INDEX;

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)(); // the base class's map; nullptr for CCmdTarget's
    const AFX_MSGMAP_ENTRY* lpEntries;    // ends with an entry whose thunk is nullptr
    mutable std::atomic<const AFX_MSGMAP_INDEX*> pIndex = nullptr; // set once, never changed after
};

// Filled by OnCmdMsg instead of calling the handler when the caller only asks whether one exists.
// (Holds the entry where MFC holds a member-function pointer.)
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// Pointer to a member function of class T with the function type Sig, e.g. AfxPmf<CView, void(UINT)>.
template <class T, class Sig> using AfxPmf = Sig T::*;

// ---- Building blocks of entry macros --------------------------------------------------------------
#define AFX_MSG_ENTRY(message, code, id, lastId, thunk)                                                      \
    {(UINT)(message), (UINT)(code), (UINT)(id), (UINT)(lastId), nullptr, thunk},

// An entry for a message whose number is read from the UINT variable at dispatch time.
#define AFX_MSG_ENTRY_REGISTERED(nMessageVariable, thunk) {0, 0, 0, 0, &(nMessageVariable), thunk},

// A thunk calling ThisClass::memberFxn, which must have the function type sig; the body after
// the handler name is the thunk's code (see the head of this file for the names it can use).
#define AFX_MSG_THUNK(sig, memberFxn, ...)                                                                   \
    [](CCmdTarget* pTarget_, AFX_MSGCALL& call_) -> BOOL                                                     \
    {                                                                                                        \
        constexpr AfxPmf<ThisClass, sig> pmf_ = &ThisClass::memberFxn;                                       \
        ThisClass* pThis_ = static_cast<ThisClass*>(pTarget_);                                               \
        (void)call_;                                                                                         \
        __VA_ARGS__                                                                                          \
    }

// ---- Declaring and defining a map -----------------------------------------------------------------
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();                                                     \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* PASCAL theClass::GetThisMessageMap()                                                   \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = theClass;                                                         \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// For a class template: BEGIN_TEMPLATE_MESSAGE_MAP(CListOf, T, CWnd) for template <class T> CListOf.
#define BEGIN_TEMPLATE_MESSAGE_MAP(theClass, type_name, baseClass)                                           \
    template <typename type_name> const AFX_MSGMAP* theClass<type_name>::GetMessageMap() const               \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    template <typename type_name> const AFX_MSGMAP* PASCAL theClass<type_name>::GetThisMessageMap()          \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = theClass<type_name>;                                              \
        using TheBaseClass = baseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// clang-format off
#define END_MESSAGE_MAP()                                                                             \
            {0, 0, 0, 0, nullptr, nullptr}};                                                          \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
        return &messageMap;                                                                           \
    }
// clang-format on

// ---- Commands ---------------------------------------------------------------------------------------
// void fn()
#define ON_COMMAND(id, memberFxn)                                                                            \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id,                                                            \
                  AFX_MSG_THUNK(void(), memberFxn, (pThis_->*pmf_)(); return TRUE;))
// BOOL fn(UINT nID); FALSE lets the command route on to the next target
#define ON_COMMAND_EX(id, memberFxn)                                                                         \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, id,                                                            \
                  AFX_MSG_THUNK(BOOL(UINT), memberFxn, return (pThis_->*pmf_)(call_.nID);))
// void fn(UINT nID)
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                                                              \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast,                                                        \
                  AFX_MSG_THUNK(void(UINT), memberFxn, (pThis_->*pmf_)(call_.nID); return TRUE;))
// BOOL fn(UINT nID)
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                                                           \
    AFX_MSG_ENTRY(WM_COMMAND, CN_COMMAND, id, idLast,                                                        \
                  AFX_MSG_THUNK(BOOL(UINT), memberFxn, return (pThis_->*pmf_)(call_.nID);))

// void fn(CCmdUI* pCmdUI); pCmdUI->ContinueRouting() passes the request on to the next target
#define AFX_UPDATE_THUNK(memberFxn)                                                                          \
    AFX_MSG_THUNK(void(CCmdUI*), memberFxn, CCmdUI* pCmdUI_ = static_cast<CCmdUI*>(call_.pExtra);            \
                  pCmdUI_->m_bContinueRouting = FALSE; (pThis_->*pmf_)(pCmdUI_);                             \
                  return !pCmdUI_->m_bContinueRouting;)
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                                  \
    AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, AFX_UPDATE_THUNK(memberFxn))
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                                    \
    AFX_MSG_ENTRY(WM_COMMAND, CN_UPDATE_COMMAND_UI, id, idLast, AFX_UPDATE_THUNK(memberFxn))

// ---- Control notifications (WM_COMMAND) --------------------------------------------------------------
// void fn()
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                                               \
    AFX_MSG_ENTRY(WM_COMMAND, (WORD)(wNotifyCode), id, id,                                                   \
                  AFX_MSG_THUNK(void(), memberFxn, (pThis_->*pmf_)(); return TRUE;))
// void fn(UINT nID)
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                                                 \
    AFX_MSG_ENTRY(WM_COMMAND, (WORD)(wNotifyCode), id, idLast,                                               \
                  AFX_MSG_THUNK(void(UINT), memberFxn, (pThis_->*pmf_)(call_.nID); return TRUE;))
// Reflected to the control itself. void fn()
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                                           \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, (WORD)(wNotifyCode), 0, 0,                                   \
                  AFX_MSG_THUNK(void(), memberFxn, (pThis_->*pmf_)(); return TRUE;))
// BOOL fn(); FALSE lets the parent handle the notification as well
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                                        \
    AFX_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, (WORD)(wNotifyCode), 0, 0,                                   \
                  AFX_MSG_THUNK(BOOL(), memberFxn, return (pThis_->*pmf_)();))

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_ERRSPACE(id, memberFxn) ON_CONTROL(EN_ERRSPACE, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_ERRSPACE(id, memberFxn) ON_CONTROL(CBN_ERRSPACE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_LBN_ERRSPACE(id, memberFxn) ON_CONTROL(LBN_ERRSPACE, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)
#define ON_STN_ENABLE(id, memberFxn) ON_CONTROL(STN_ENABLE, id, memberFxn)
#define ON_STN_DISABLE(id, memberFxn) ON_CONTROL(STN_DISABLE, id, memberFxn)

// ---- WM_NOTIFY ---------------------------------------------------------------------------------------
#define AFX_NOTIFY_ARGS_                                                                                     \
    static_cast<AFX_NOTIFY*>(call_.pExtra)->pNMHDR, static_cast<AFX_NOTIFY*>(call_.pExtra)->pResult
// void fn(NMHDR* pNMHDR, LRESULT* pResult)
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                                                \
    AFX_MSG_ENTRY(                                                                                           \
        WM_NOTIFY, (WORD)(wNotifyCode), id, id,                                                              \
        AFX_MSG_THUNK(void(NMHDR*, LRESULT*), memberFxn, (pThis_->*pmf_)(AFX_NOTIFY_ARGS_); return TRUE;))
// void fn(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                                                  \
    AFX_MSG_ENTRY(                                                                                           \
        WM_NOTIFY, (WORD)(wNotifyCode), id, idLast,                                                          \
        AFX_MSG_THUNK(void(UINT, NMHDR*, LRESULT*), memberFxn, (pThis_->*pmf_)(call_.nID, AFX_NOTIFY_ARGS_); \
                      return TRUE;))
// BOOL fn(UINT nID, NMHDR* pNMHDR, LRESULT* pResult); FALSE routes the notification on
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                                             \
    AFX_MSG_ENTRY(WM_NOTIFY, (WORD)(wNotifyCode), id, id,                                                    \
                  AFX_MSG_THUNK(BOOL(UINT, NMHDR*, LRESULT*), memberFxn,                                     \
                                return (pThis_->*pmf_)(call_.nID, AFX_NOTIFY_ARGS_);))
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                                               \
    AFX_MSG_ENTRY(WM_NOTIFY, (WORD)(wNotifyCode), id, idLast,                                                \
                  AFX_MSG_THUNK(BOOL(UINT, NMHDR*, LRESULT*), memberFxn,                                     \
                                return (pThis_->*pmf_)(call_.nID, AFX_NOTIFY_ARGS_);))
// Reflected to the control itself. void fn(NMHDR* pNMHDR, LRESULT* pResult)
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                            \
    AFX_MSG_ENTRY(                                                                                           \
        WM_REFLECT_BASE + WM_NOTIFY, (WORD)(wNotifyCode), 0, 0,                                              \
        AFX_MSG_THUNK(void(NMHDR*, LRESULT*), memberFxn, (pThis_->*pmf_)(AFX_NOTIFY_ARGS_); return TRUE;))
// BOOL fn(NMHDR* pNMHDR, LRESULT* pResult); FALSE lets the parent handle it as well
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                                         \
    AFX_MSG_ENTRY(                                                                                           \
        WM_REFLECT_BASE + WM_NOTIFY, (WORD)(wNotifyCode), 0, 0,                                              \
        AFX_MSG_THUNK(BOOL(NMHDR*, LRESULT*), memberFxn, return (pThis_->*pmf_)(AFX_NOTIFY_ARGS_);))

// ---- User, registered and thread messages -------------------------------------------------------
// LRESULT fn(WPARAM, LPARAM); the result goes back to the sender
#define AFX_LWL_THUNK(memberFxn)                                                                             \
    AFX_MSG_THUNK(LRESULT(WPARAM, LPARAM), memberFxn,                                                        \
                  call_.lResult = (pThis_->*pmf_)(call_.wParam, call_.lParam);                               \
                  return TRUE;)
#define ON_MESSAGE(message, memberFxn) AFX_MSG_ENTRY(message, 0, 0, 0, AFX_LWL_THUNK(memberFxn))
// nMessageVariable: a UINT (usually set from RegisterWindowMessage) read at each dispatch
#define ON_REGISTERED_MESSAGE(nMessageVariable, memberFxn)                                                   \
    AFX_MSG_ENTRY_REGISTERED(nMessageVariable, AFX_LWL_THUNK(memberFxn))

// void fn(WPARAM, LPARAM); for messages posted to a thread (PostThreadMessage)
#define AFX_VWL_THUNK(memberFxn)                                                                             \
    AFX_MSG_THUNK(void(WPARAM, LPARAM), memberFxn, (pThis_->*pmf_)(call_.wParam, call_.lParam); return TRUE;)
#define ON_THREAD_MESSAGE(message, memberFxn) AFX_MSG_ENTRY(message, 0, 0, 0, AFX_VWL_THUNK(memberFxn))
#define ON_REGISTERED_THREAD_MESSAGE(nMessageVariable, memberFxn)                                            \
    AFX_MSG_ENTRY_REGISTERED(nMessageVariable, AFX_VWL_THUNK(memberFxn))
