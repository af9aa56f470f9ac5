// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CCmdAccelOb, one command the user may give shortcuts: its id, its name
// and its shortcuts, built-in (locked) and the user's own. Kept by CAcceleratorManager, shown by
// CAccelMapPage; a command-less one built from a key gives that combination's text.
#pragma once

#include "AccelEditor/CAccelsOb.h"

#include "core/CString.h"
#include "core/WinTypes.h"

#include <vector>

class CCmdAccelOb
{
public:
    CCmdAccelOb() = default;
    CCmdAccelOb(WORD wIDCommand, LPCTSTR szCommand) : m_wIDCommand(wIDCommand), m_szCommand(szCommand) {}
    // Command 0 with this one shortcut, for the combination's text (GetAccelString).
    CCmdAccelOb(BYTE cVirt, WORD wKey, BOOL bLocked = FALSE);

    // Adds the shortcut unless the command has that key already; FALSE then.
    BOOL Add(const CAccelsOb& accel);
    // Removes the user's shortcut with this key; built-in ones stay. FALSE when there was none.
    BOOL RemoveUserAccel(const CAccelsOb& accel);
    // Removes every shortcut the user gave.
    void DeleteUserAccels();
    int GetUserAccelCount() const;
    // The shortcut with this key, or null.
    const CAccelsOb* FindAccel(const CAccelsOb& accel) const;
    // The texts of the shortcuts in the order they were added, joined by ", ".
    CString GetAccelString() const;

    WORD m_wIDCommand = 0;
    CString m_szCommand;
    std::vector<CAccelsOb> m_Accels;
};
