// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DBA toolbox: APaneControllerListEdit, the pane controller of a report of layout 5: its first tab
// is an edit pane (ADBAToolBoxEditView), which shows sub-pane 0. User-interface thread only.
#pragma once

#include "Lists/APaneController.h"

class APaneControllerListEdit : public APaneController
{
    DECLARE_DYNCREATE(APaneControllerListEdit)

protected:
    APaneControllerListEdit() = default;

    int FirstTabKind() const override { return 4; }
    // The edit pane of tab 0 shows sub-pane 0.
    void PrepareFirstTab() override;
};
