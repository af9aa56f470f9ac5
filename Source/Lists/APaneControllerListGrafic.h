// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneControllerListGrafic, the pane controller of a report of layout 3: its first
// tab is a chart; the upper list's required objects are probed before the tabs are built, and a
// report that lacks them gets none. A chart tab needs the chart view (AGraficControllerView): a
// sub-pane shown as a chart gets no tab where that view does not exist. User-interface thread
// only.
#pragma once

#include "Lists/APaneController.h"

class APaneControllerListGrafic : public APaneController
{
    DECLARE_DYNCREATE(APaneControllerListGrafic)

protected:
    APaneControllerListGrafic() = default;

    int FirstTabKind() const override { return 2; }
    // The upper list's required objects are probed now (once for the view).
    void BeforeTabs() override;
};
