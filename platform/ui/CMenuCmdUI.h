// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CMenuCmdUI, the update request for one item of a popup menu, and the routine that
// runs the ON_UPDATE_COMMAND_UI handlers over a popup as it opens (the frame's answer to
// WM_INITMENUPOPUP). No Qt.
#pragma once

#include "core/CCmdUI.h"
#include "ui/CMenu.h"

class CCmdTarget;

// Applies a handler's decisions to the item m_nIndex of m_pMenu. For an item that opens a popup
// (m_pSubMenu set) nothing is changed: popups are not enabled or checked through their first
// item's handler.
class CMenuCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;  // 0 clears the mark; 1 and 2 (indeterminate) check
    void SetRadio(BOOL bOn = TRUE) override; // a radio bullet instead of the check mark
    void SetText(LPCTSTR lpszText) override; // replaces the whole text, shortcut part included
};

// Asks pTarget (and the targets its OnCmdMsg routes to) to update every item of pPopup, in order:
// separators are skipped; an item that opens a popup is updated under the id of that popup's
// first item, with m_pSubMenu set, so a handler can fill the popup (a list of recent files);
// other items are updated under their own id and, with bAutoMenuEnable, disabled when no
// target handles their command (ids from 0xF000 up, the system commands, are left alone).
// Handlers may insert or delete items of pPopup: the walk continues after the item it updated.
void AfxUpdateMenuCommandUI(CMenu* pPopup, CCmdTarget* pTarget, BOOL bAutoMenuEnable = TRUE);
