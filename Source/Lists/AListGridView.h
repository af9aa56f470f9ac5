// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AListGridView, the view of document template 55. An empty CView until the
// subsystem that owns these windows fills it in; its runtime class lets the template's opener work.
#pragma once

#include "ui/CView.h"

class APaneData;

class AListGridView : public CView
{
    DECLARE_DYNCREATE(AListGridView)
public:
    // The pane data of the list window (not owned); the view takes the application's current
    // pane data when it is made.
    APaneData* GetPaneData() const { return m_pPaneData; }
    void SetPaneData(APaneData* pPaneData) { m_pPaneData = pPaneData; }

protected:
    APaneData* m_pPaneData = nullptr;

    AListGridView();

    void OnDraw(CDC* pDC) override;
};
