// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: CTarvikApp's keyboard shortcuts — the commands the user may give shortcuts,
// registered with the accelerator manager at start, and the load of the user's own ones.
#include "CTarvikApp.h"

#include "CMainFrame.h"
#include "DBUtilities/AUtil.h"

namespace
{
struct EditableCommand
{
    WORD wID;
    const char* pszName;
};

// In registration order, which is also the order of the frame's rebuilt table.
const EditableCommand kEditableCommands[] = {
    {57600, "File new"},
    {57601, "File open"},
    {32857, "File save"},
    {32925, "Remove files from project"},
    {32786, "View workspace window"},
    {8756, "View sourccode examer"},
    {32776, "View output window"},
    {32946, "View watchlist window"},
    {32949, "View breakpoint window"},
    {32950, "View callstack window"},
    {32844, "Alter database objects"},
    {57634, "Copy edit text"},
    {32845, "Drop database objects"},
    {8739, "Open formular editor in grid"},
    {8736, "Generate SQL statement"},
    {32843, "Insert new database object"},
    {8721, "Project save"},
    {32900, "Start SQL editor"},
    {8731, "Show linenumbers in editor"},
    {32851, "Save database objects"},
    {57637, "Paste text"},
    {32921, "Add record in table dialog"},
    {57635, "Cut text"},
    {32836, "Goto end"},
    {57670, "Help"},
    {57669, "Context sensitive help"},
    {32883, "Debugger step over line"},
    {32886, "Debugger automatic step over line"},
    {32884, "Debugger step into line"},
    {32887, "Debugger automatic step into line"},
    {32842, "Full screen mode"},
    {32827, "Edit text"},
    {32837, "SQL Browser"},
    {32848, "Refresh"},
    {57680, "Next pane"},
    {57681, "Previous pane"},
    {32889, "Debugger set breakpoint"},
    {32882, "Debugger run to cursor"},
    {32840, "Execute statement"},
    {32885, "Debugger stop"},
    {32922, "Delete record in table dialog"},
    {8743, "Play a makro"},
    {32924, "View image"},
    {8751, "SQL history"},
    {32854, "Explainplan"},
    {32911, "Start SQL statement"},
    {8772, "Start Script in browser"},
    {8795, "Start Adaptor script"},
    {8796, "Find in files"},
    {8806, "Comment Sourcecode"},
    {8807, "Uncomment Sourcecode"},
    {8822, "Show properties"},
    {57642, "Select all"},
    {8825, "Select line"},
    {8826, "Select word"},
    {32798, "Delete"},
    {8828, "Delete line"},
    {8831, "Delete characters before cursor"},
    {8830, "Delete characters after cursor"},
    {8832, "Find brackets"},
    {8838, "Column selection mode"},
};

constexpr WORD kAboutCommand = 57664;
// "Could not open accelerator keys for active user."
constexpr UINT kShortcutsUnreadable = 1723;
} // namespace

void CTarvikApp::SetupShortcuts()
{
    m_acceleratorManager.Attach(m_pMainFrame, TRUE);
    for (const EditableCommand& command : kEditableCommands)
        m_acceleratorManager.AddCommandAccel(command.wID, command.pszName, TRUE);
    m_acceleratorManager.CreateEntry(kAboutCommand, "About");
    m_acceleratorManager.UpdateWndTable();
    m_acceleratorManager.CreateDefaultTable();
    if (!m_acceleratorManager.Load(HKEY_LOCAL_MACHINE, "Software\\Tarvik"))
        AUtil().ShowErrorById(kShortcutsUnreadable);
}

void CTarvikApp::ForgetShortcutWindow(CMainFrame* pFrame)
{
    if (pFrame != nullptr && m_acceleratorManager.GetConnectedWindow() == pFrame)
        m_acceleratorManager.DetachWindow();
}
