// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Pane controller services: APaneControllerServices, a DBA toolbox pane controller as the views in
// its tabs see it (the chart pane): its report, which tab holds a view, and whether its upper list
// still runs. Windows-and-controls floor; APaneController (Lists/) derives from it, so a view in a
// tab reaches it by walking its parents with dynamic_cast. User-interface thread only.
#pragma once

#include "Windows/AView.h"

class APaneData;

class APaneControllerServices : public AView
{
public:
    ~APaneControllerServices() override = default;

    // The report whose list and sub-panes the controller shows (not owned); null before it took one.
    virtual APaneData* GetReport() const = 0;
    // The index of the tab that shows pView; -1 when no tab holds it or the controller has no tabs.
    virtual int GetTabIndexOf(const CWnd* pView) const = 0;
    // TRUE while the upper list runs its statement (on the connection the tabs use too).
    virtual BOOL IsListRunning() const = 0;

protected:
    APaneControllerServices() = default;
};
