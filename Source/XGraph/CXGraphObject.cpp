// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphObject, the base slots (see CXGraphObject.h).
#include "XGraph/CXGraphObject.h"

// Holds the state shared by the chart's objects and gives them drawing and editing slots that do
// nothing until overridden, plus a resize mode that BeginSize turns on and EndSize turns off.
CXGraphObject::CXGraphObject(const CXGraphObject& other) : CObject()
{
    *this = other;
}

CXGraphObject& CXGraphObject::operator=(const CXGraphObject& other)
{
    m_clRect = other.m_clRect;
    m_bSelected = other.m_bSelected;
    m_bEditing = other.m_bEditing;
    m_bCanResize = other.m_bCanResize;
    m_bCanMove = other.m_bCanMove;
    m_bSizing = other.m_bSizing;
    m_bVisible = other.m_bVisible;
    m_bCanEdit = other.m_bCanEdit;
    m_crColor = other.m_crColor;
    // Only the pointer is copied: both objects then refer to the same chart.
    m_pGraph = other.m_pGraph;
    m_Tracker = other.m_Tracker;
    return *this;
}

void CXGraphObject::Draw(CXGraphDC*) {}

void CXGraphObject::Edit() {}

void CXGraphObject::EndEdit() {}

void CXGraphObject::BeginSize()
{
    m_bSizing = true;
    m_Tracker.m_nStyle = CRectTracker::resizeOutside | CRectTracker::hatchedBorder;
    // The tracker works on its own copy, which a later SetRect does not move.
    m_Tracker.m_rect = m_clRect;
}

void CXGraphObject::EndSize()
{
    m_bSizing = false;
}

void CXGraphObject::InvokeProperties() {}
