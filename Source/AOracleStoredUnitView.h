// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleStoredUnitView, the view of the stored-unit templates. An empty CView
// until the subsystem that owns these windows fills it in; it already enters the list of open
// windows (a ViewContainer made at the initial update), so a shown unit can be found again.
#pragma once

#include "AViewTag.h"

#include "ui/CView.h"

class AOracleStoredUnitView : public CView
{
    DECLARE_DYNCREATE(AOracleStoredUnitView)
public:
    ~AOracleStoredUnitView() override;
    AViewTag& GetViewTag() { return m_viewTag; }
    // Leaves the list of open windows.
    BOOL DestroyWindow() override;

protected:
    AOracleStoredUnitView() = default;

    void OnDraw(CDC* pDC) override;
    // The base's update, then the view's ViewContainer when it has none yet.
    void OnInitialUpdate() override;

private:
    AViewTag m_viewTag{2}; // a text editor view
};
