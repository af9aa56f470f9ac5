// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: AMenu's items and their captions.
#include "AMenu/AMenu.h"

IMPLEMENT_DYNAMIC(AMenu, BCMenu)

namespace
{
struct CaptionEntry
{
    UINT nCommandId;
    UINT nStringId;
};
// Commands whose caption is a string of its own rather than the command's prompt.
const CaptionEntry kCaptions[] = {
    {1144, 1124},  // Save Dialogparameter
    {1148, 1215},  // Expand all treenodes
    {1149, 1216},  // Collapse all treenodes
    {57643, 8617}, // undo
    {57635, 431},  // cut
    {57634, 432},  // copy
    {57637, 433},  // paste
    {32798, 434},  // delete
    {57642, 1674}, // select all
    {33010, 889},  // What´s this ?
    {32846, 1129}, // Extract objects
    {32911, 886},  // &Execute statement
};
// Commands whose menu caption differs from their prompt: the new-connection entries of the work
// tree's context menu and the main toolbar's drop-downs.
struct TextEntry
{
    UINT nCommandId;
    const char* pszCaption;
};
const TextEntry kTexts[] = {
    {32787, "New Oracle connection"},
    {32826, "New MySQL connection"},
    {32898, "New Interbase connection"},
    {32892, "New Birdstep RDM(Velocis) connection"},
    {32983, "New PostgreSQL connection"},
    {33007, "New MSSQL Server connection"},
    {33008, "New DB2 connection"},
    {33009, "New Ingres connection"},
    {33015, "New Sand Analytic Server connection"},
    {33016, "New Sand Searchable Archive connection"},
    {33018, "New NORQ Server connection"},
    // The SQL editor openers of the "Open SQL editor" drop-down.
    {32913, "Oracle SQL editor"},
    {32914, "MySQL SQL editor"},
    {32916, "Interbase SQL editor"},
    {32915, "Birdstep RDM(Velocis) SQL editor"},
    {32984, "PostgreSQL SQL editor"},
    {32951, "MSSQL Server SQL editor"},
    {33012, "DB2 SQL editor"},
    {33011, "Ingres SQL editor"},
    {33013, "Sand Analytic Server SQL editor"},
    {33014, "Sand Searchable Archive SQL editor"},
    {33017, "NORQ Server SQL editor"},
    // The SQL history window's context menu.
    {1145, "Delete all entries"},
    {1131, "Delete all selected entries"},
    {1146, "Select all entries"},
};
} // namespace

CString AMenu::GetCommandCaption(UINT nCommandId)
{
    CString strCaption;
    for (const CaptionEntry& entry : kCaptions)
        if (entry.nCommandId == nCommandId && strCaption.LoadString(entry.nStringId))
            return strCaption;
    for (const TextEntry& entry : kTexts)
        if (entry.nCommandId == nCommandId)
            return entry.pszCaption;
    if (strCaption.LoadString(nCommandId))
    {
        const int nBreak = strCaption.Find('\n');
        if (nBreak >= 0)
            strCaption = strCaption.Mid(nBreak + 1);
        if (!strCaption.IsEmpty())
            return strCaption;
    }
    return CString();
}

BOOL AMenu::AppendCommand(UINT nCommandId, UINT nStringId, BOOL bNeedsConnection, BOOL bChecked, BOOL bGrayed)
{
    if (m_hMenu == nullptr && !CreatePopupMenu())
        return FALSE;
    CString strCaption;
    if (nStringId == 0 || !strCaption.LoadString(nStringId))
        strCaption = GetCommandCaption(nCommandId);
    if (strCaption.IsEmpty())
        return FALSE;
    UINT nFlags = MF_STRING;
    if (bChecked)
        nFlags |= MF_CHECKED;
    if (bGrayed)
        nFlags |= MF_GRAYED;
    if (!AppendODMenu(strCaption, nFlags, nCommandId))
        return FALSE;
    if (bNeedsConnection)
        m_needsConnection.insert(nCommandId);
    return TRUE;
}
