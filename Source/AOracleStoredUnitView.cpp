// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Window classes: AOracleStoredUnitView, empty until its subsystem fills it in.
#include "AOracleStoredUnitView.h"

#include "AView.h"
#include "ViewContainer.h"

IMPLEMENT_DYNCREATE(AOracleStoredUnitView, CView)

AOracleStoredUnitView::~AOracleStoredUnitView()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
}

BOOL AOracleStoredUnitView::DestroyWindow()
{
    delete m_viewTag.GetContainer();
    m_viewTag.SetContainer(nullptr);
    return CView::DestroyWindow();
}

void AOracleStoredUnitView::OnDraw(CDC* /*pDC*/) {}

void AOracleStoredUnitView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_viewTag.GetContainer() == nullptr)
        ViewBase::AttachContainer(this, m_viewTag);
}
