// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneControllerListList, the pane controller of a report of layout 2: its first tab
// is a detail list. User-interface thread only.
#pragma once

#include "Lists/APaneController.h"

class APaneControllerListList : public APaneController
{
    DECLARE_DYNCREATE(APaneControllerListList)

protected:
    APaneControllerListList() = default;

    int FirstTabKind() const override { return 1; }
};
