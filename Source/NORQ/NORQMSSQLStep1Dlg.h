// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQMSSQLStep1Dlg (template 30003), step 1 of the SQL Server publishing
// wizard: NORQStep1Dlg proposing "SELECT * FROM dbo.%s". User-interface thread only.
#pragma once

#include "NORQ/NORQStep1Dlg.h"

class NORQMSSQLStep1Dlg : public NORQStep1Dlg
{
public:
    explicit NORQMSSQLStep1Dlg(CWnd* pParent = nullptr);
};
