// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Accelerator editor kit: CAccelsOb, the stored word and the text of one shortcut.
#include "AccelEditor/CAccelsOb.h"

#include "ui/WinAccel.h"

void CAccelsOb::SetData(DWORD dwData)
{
    m_wKey = LOWORD(dwData);
    m_cVirt = static_cast<BYTE>((dwData >> 16) & 0xFF);
    m_bLocked = ((dwData >> 24) & 0xFF) == kLockedKind;
}

DWORD CAccelsOb::GetData() const
{
    const DWORD dwKind = m_bLocked ? kLockedKind : kUserKind;
    return dwKind << 24 | static_cast<DWORD>(m_cVirt) << 16 | m_wKey;
}

CString CAccelsOb::GetString() const
{
    return AfxGetAcceleratorText(m_cVirt, m_wKey);
}
