// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCmdTarget, the base of every class that receives commands and messages
// (threads, the application, documents, windows). It dispatches commands, notifications and
// messages through its class's message map and the maps of its bases; which targets a command
// visits, and in what order, is decided by the OnCmdMsg overrides of the window classes.
#pragma once

#include "core/CObject.h"
#include "core/MessageMap.h"
#include "core/CCmdUI.h"

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Dispatches a command, an update request, a control notification or a WM_NOTIFY to the
    // first matching entry of this class's map or, failing that, its bases' maps (see CN_COMMAND
    // for nCode). With pHandlerInfo the handler is not called: the info is filled and TRUE
    // returned when there is one. Returns TRUE when the entry handled it; the _EX handlers and
    // update handlers that continue routing make it FALSE. Overrides add further targets.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Dispatches a window or thread message to the first entry for it (code 0, id 0, or a
    // registered message) in this class's map or its bases'. Returns TRUE and the handler's
    // result in *pResult (may be nullptr) when an entry took it; FALSE and *pResult untouched
    // otherwise. CWnd::OnWndMsg and CWinThread call it after their own special cases.
    BOOL DispatchMessageMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Finds the first entry of pMap or, failing that, its bases' maps that matches the message,
    // code and id (ids match within an entry's range). The first look-up on a map builds a table
    // over the map and its bases, kept for the life of the process, so later ones cost one hash
    // probe; registered messages are compared with their variables' values at each look-up.
    // Returns nullptr when no entry matches. Thread-safe.
    static const AFX_MSGMAP_ENTRY* PASCAL FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode,
                                                           UINT nID);

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
