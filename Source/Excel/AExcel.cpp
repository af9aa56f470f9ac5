// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Result grid and export: the Excel automation object's start and end.
#include "Excel/AExcel.h"

AExcel::~AExcel()
{
    Quit();
}

BOOL AExcel::Start()
{
    // Excel's automation server does not exist on this system, so it cannot be created; the
    // callers report "0" for every operation then, as for any Excel that cannot be created.
    return m_bStarted;
}

BOOL AExcel::EnsureStarted()
{
    return m_bStarted ? TRUE : Start();
}

void AExcel::Quit()
{
    if (!m_bStarted)
        return;
    m_bStarted = FALSE;
}
