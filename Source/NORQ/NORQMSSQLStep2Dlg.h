// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQMSSQLStep2Dlg (template 30004), step 2 of the SQL Server publishing
// wizard: the page of NORQStep2Dlg. User-interface thread only.
#pragma once

#include "NORQ/NORQStep2Dlg.h"

class NORQMSSQLStep2Dlg : public NORQStep2Dlg
{
public:
    explicit NORQMSSQLStep2Dlg(CWnd* pParent = nullptr);
};
