// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CCmdUI, the update request for one user-interface item (menu item, toolbar
// button, status pane, dialog control) that ON_UPDATE_COMMAND_UI handlers receive. This base
// only records what the handler did; the window layer derives one class per kind of item that
// applies Enable/SetCheck/SetText to it.
#pragma once

#include "core/WinTypes.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI
{
public:
    UINT m_nID = 0;                 // command id of the item
    UINT m_nIndex = 0;              // position of the item in its menu, toolbar or status bar
    CMenu* m_pMenu = nullptr;       // the menu holding the item, when it is a menu item
    CMenu* m_pSubMenu = nullptr;    // the popup the item opens, when it opens one
    CWnd* m_pOther = nullptr;       // the bar or control, when the item is not a menu item
    CMenu* m_pParentMenu = nullptr; // the menu holding m_pMenu as a popup, for popups of popups
    UINT m_nIndexMax = 0;           // number of items in the menu or bar being updated

    BOOL m_bEnableChanged = FALSE;   // set by Enable: the handler decided the enabled state
    BOOL m_bContinueRouting = FALSE; // set by ContinueRouting: the next target is asked too

    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    // The handler's decisions. The base records that the enabled state was decided; derived
    // classes apply the state to their item and call the base Enable.
    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    // Checked with a radio mark; the base calls SetCheck(bOn ? 1 : 0).
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // Lets the update request go on to the next command target after this handler returns.
    void ContinueRouting();

    // Asks pTarget (and whatever it routes to) to update this item. When no update handler
    // decided the enabled state and bDisableIfNoHndler is TRUE, the item is enabled exactly when
    // some target has a command handler for m_nID, and disabled otherwise. Ids 0 (separators)
    // and 0xFFFF in the low word (popups) are left alone. Returns TRUE when an update handler
    // took the request.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

private:
    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;
};
