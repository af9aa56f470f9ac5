// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileClass (see AOracleDatafileClass.h).
#include "Dialogs/OracleDialogs/AOracleDatafileClass.h"

// Freezes the reference point that the change tests below compare current with. Only the first
// call copies: when a file is edited, confirmed and opened again, the snapshot still holds the
// first state, so the tests report the sum of the edits, not just the last round.
void AOracleDatafileClass::TakeSnapshot()
{
    if (m_bSnapshotTaken)
        return;
    m_snapshot = current;
    m_bSnapshotTaken = TRUE;
}

BOOL AOracleDatafileClass::IsStatusChanged() const
{
    return current.bOnline != m_snapshot.bOnline || current.bOffline != m_snapshot.bOffline;
}

BOOL AOracleDatafileClass::IsAutoextendChanged() const
{
    return current.bAutoextend != m_snapshot.bAutoextend;
}

BOOL AOracleDatafileClass::IsNextChanged() const
{
    return current.next != m_snapshot.next || current.nextUnit != m_snapshot.nextUnit;
}

// One differing part is enough. "100" with "MB" turned into "102400" with "KB" counts as changed,
// since the texts are not converted to a common size.
BOOL AOracleDatafileClass::IsMaxSizeChanged() const
{
    return current.maxSize != m_snapshot.maxSize || current.maxUnit != m_snapshot.maxUnit ||
           current.bUnlimited != m_snapshot.bUnlimited;
}

BOOL AOracleDatafileClass::IsSizeChanged() const
{
    return current.size != m_snapshot.size || current.sizeUnit != m_snapshot.sizeUnit;
}

BOOL AOracleDatafileClass::IsNameChanged() const
{
    return current.fileName != m_snapshot.fileName;
}
