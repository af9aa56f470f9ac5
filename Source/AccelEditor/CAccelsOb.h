// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CAccelsOb, one keyboard shortcut of a command (key, modifier flags and
// whether it is a built-in one) and its 32-bit stored word. Used by CCmdAccelOb and the manager.
#pragma once

#include "core/CString.h"
#include "core/WinTypes.h"

// Stored word of a shortcut (the manager's Keyboard value):
//     bits 24-31  kind: kUserKind (2) for a shortcut the user gave, kLockedKind (1) for a built-in
//     bits 16-23  modifier flags as in an ACCEL entry (FVIRTKEY 0x01, FSHIFT 0x04, FCONTROL 0x08,
//                 FALT 0x10)
//     bits 0-15   key: virtual-key code with FVIRTKEY, else a character code
class CAccelsOb
{
public:
    static constexpr BYTE kLockedKind = 1;
    static constexpr BYTE kUserKind = 2;

    CAccelsOb() = default;
    CAccelsOb(BYTE cVirt, WORD wKey, BOOL bLocked = FALSE) : m_cVirt(cVirt), m_wKey(wKey), m_bLocked(bLocked)
    {
    }

    // Takes key, flags and kind from a stored word; any kind but 1 is the user's.
    void SetData(DWORD dwData);
    // The stored word, with the kind of the locked flag.
    DWORD GetData() const;
    // "Ctrl+Shift+F5", as menus write the combination.
    CString GetString() const;
    // Same key and modifiers, whoever gave the shortcut.
    BOOL IsSameKey(const CAccelsOb& other) const
    {
        return m_cVirt == other.m_cVirt && m_wKey == other.m_wKey;
    }

    BYTE m_cVirt = 0;
    WORD m_wKey = 0;
    BOOL m_bLocked = FALSE;
};
