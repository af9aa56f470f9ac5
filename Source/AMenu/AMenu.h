// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: AMenu, the pop-up menu every context menu of the program is built with. A caller
// names a command; the menu's command table gives the default caption (a string id) and the
// picture (an index into the menu's own list of 97 command pictures, built for the first entry
// that shows one). Entries
// that need a database connection are grayed when the work tree's current node has none, which
// the work bar answers through the query it installs. Built on the menu kit (Source/BCMenu); no
// Qt. Windows-and-controls floor.
#pragma once

#include "BCMenu/BCMenu.h"

class AMenu : public BCMenu
{
    DECLARE_DYNAMIC(AMenu)
public:
    // Number of command pictures and their size.
    static constexpr int kImageCount = 97;
    static constexpr int kImageWidth = 16;
    static constexpr int kImageHeight = 15;

    // One entry of the command table.
    struct CommandEntry
    {
        UINT nCommandId;
        UINT nStringId; // the default caption
        int nImage;     // index into the command pictures; -1: no picture
    };

    // An empty menu without pictures; CreatePopupMenu (or the first append, which makes the
    // popup when there is none) gives it its handle.
    AMenu() = default;
    // Deletes the command pictures, then the base.
    ~AMenu() override;

    // Appends the entry of commandId from the command table: the caption of stringId, or the
    // table's default caption when stringId is 0, and the table's picture. needsConnection grays
    // the entry when the work tree has a current node without a connection (no current node
    // changes nothing); checked and grayed set the entry's state. A command that is not in the
    // table gets the caption of stringId, else the short text of its own prompt string, and no
    // picture; with neither it appends nothing.
    void AppendCommand(UINT commandId, UINT stringId = 0, BOOL needsConnection = FALSE, BOOL checked = FALSE,
                       BOOL grayed = FALSE);
    // The same with the string id first; imageIndex is ignored (the picture comes from the table).
    void AppendCommand(UINT stringId, UINT commandId, int imageIndex, BOOL needsConnection, BOOL checked,
                       BOOL grayed);
    // Appends one entry with the caption of stringId (empty when there is no such string) and the
    // picture imageIndex of the command pictures (-1: none); the flags as for AppendCommand.
    void AppendItem(UINT stringId, UINT commandId, int imageIndex, BOOL needsConnection = FALSE,
                    BOOL checked = FALSE, BOOL grayed = FALSE);
    // Builds the command pictures unless this menu object has them already.
    void LoadImages();

    // Appends a pop-up entry and returns its sub-menu, an AMenu with pictures of its own, owned
    // by this menu object (see BCMenu::AppendODPopupMenu).
    AMenu* AppendODPopupMenu(LPCTSTR lpszText)
    {
        return static_cast<AMenu*>(BCMenu::AppendODPopupMenu(lpszText));
    }

    // The table entry of a command; null when the table has none.
    static const CommandEntry* FindCommand(UINT commandId);
    // The whole table and its length.
    static const CommandEntry* GetCommandTable(int* pCount);
    // The icon resource of each command picture, in picture order.
    static const UINT* GetImageIcons(int* pCount);

    // The test of needsConnection: TRUE when the work tree has a current node and that node has
    // no connection. The work bar installs it as the program is loaded; without one no entry is
    // grayed for needing a connection. Returns the query installed before.
    typedef BOOL (*NO_CONNECTION_QUERY)();
    static NO_CONNECTION_QUERY SetNoConnectionQuery(NO_CONNECTION_QUERY query);

protected:
    BCMenu* NewSubMenu() const override { return new AMenu; }
};
