// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CCmdAccelOb, the shortcut list of one command.
#include "AccelEditor/CCmdAccelOb.h"

#include <algorithm>

// Keeps one command's shortcuts in a single list, in the order they were added, with the locked
// flag telling built-in ones from the user's. Add looks a key up through FindAccel before it
// appends, so a key added that way occurs once per command. Removing and counting touch unlocked
// entries only.
CCmdAccelOb::CCmdAccelOb(BYTE cVirt, WORD wKey, BOOL bLocked)
{
    m_Accels.emplace_back(cVirt, wKey, bLocked);
}

BOOL CCmdAccelOb::Add(const CAccelsOb& accel)
{
    // The comparison ignores the locked flag, so a user shortcut equal to a built-in one is turned
    // down and the built-in one stays locked.
    if (FindAccel(accel))
        return FALSE;
    m_Accels.push_back(accel);
    return TRUE;
}

BOOL CCmdAccelOb::RemoveUserAccel(const CAccelsOb& accel)
{
    const auto it = std::find_if(m_Accels.begin(), m_Accels.end(),
                                 [&](const CAccelsOb& a) { return !a.m_bLocked && a.IsSameKey(accel); });
    if (it == m_Accels.end())
        return FALSE;
    m_Accels.erase(it);
    return TRUE;
}

void CCmdAccelOb::DeleteUserAccels()
{
    // The remaining built-in shortcuts keep their order, but pointers obtained from FindAccel may
    // no longer be valid.
    std::erase_if(m_Accels, [](const CAccelsOb& a) { return !a.m_bLocked; });
}

int CCmdAccelOb::GetUserAccelCount() const
{
    return static_cast<int>(
        std::count_if(m_Accels.begin(), m_Accels.end(), [](const CAccelsOb& a) { return !a.m_bLocked; }));
}

const CAccelsOb* CCmdAccelOb::FindAccel(const CAccelsOb& accel) const
{
    for (const CAccelsOb& a : m_Accels)
        if (a.IsSameKey(accel))
            return &a;
    return nullptr;
}

CString CCmdAccelOb::GetAccelString() const
{
    CString text;
    for (const CAccelsOb& a : m_Accels)
    {
        // The separator goes in front of every text but the first, so one shortcut gives just its
        // own text and none gives an empty string.
        if (!text.IsEmpty())
            text += ", ";
        text += a.GetString();
    }
    return text;
}
