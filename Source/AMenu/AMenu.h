// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: AMenu, the program's popup menu with command icons. Items are appended by
// command: the caption comes from a given string id or from the menu's own table, the icon from
// the menu kit (BCMenu). The main frame keeps the editor context menu as one; views and toolbars
// build their own for drop-downs and context menus. No Qt.
#pragma once

#include "BCMenu/BCMenu.h"

#include <set>

class AMenu : public BCMenu
{
    DECLARE_DYNAMIC(AMenu)
public:
    // An empty menu; CreatePopupMenu (or AppendCommand, which makes the popup when there is none)
    // gives it its handle.
    AMenu() = default;
    ~AMenu() override = default;

    // Appends the command with its icon. The caption is string nStringId when given; otherwise
    // the menu's own caption of the command (GetCommandCaption). bNeedsConnection marks an item
    // that only makes sense in a view with a connection (the view asks NeedsConnection);
    // bChecked and bGrayed set the item's first state. A command without a caption of either kind
    // appends nothing. FALSE when nothing was appended.
    BOOL AppendCommand(UINT nCommandId, UINT nStringId = 0, BOOL bNeedsConnection = FALSE,
                       BOOL bChecked = FALSE, BOOL bGrayed = FALSE);
    BOOL NeedsConnection(UINT nCommandId) const { return m_needsConnection.count(nCommandId) != 0; }

    // The menu's caption of a command: its built-in table (cut, copy, paste, delete, select all,
    // the tree commands ...), else the short text of the command's string resource (the part
    // after the line break when there is one), else empty.
    static CString GetCommandCaption(UINT nCommandId);

private:
    std::set<UINT> m_needsConnection;
};
