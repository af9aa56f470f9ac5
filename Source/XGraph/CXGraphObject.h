// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Chart controls: CXGraphObject, the base of everything an XGraph chart holds: its axes, its
// curves and the free objects of its object list (labels, data notations). It keeps the object's
// rectangle (position and hit rectangle in window pixels), its selection, visibility and editing
// flags, its colour, the owner chart and a resize tracker, and declares the drawing and editing
// slots the chart calls. User-interface thread only.
#pragma once

#include "core/CObject.h"
#include "core/CRect.h"
#include "ui/CRectTracker.h"

class CXGraph;
class CXGraphDC;

class CXGraphObject : public CObject
{
public:
    CXGraphObject() = default;
    // Copies every field, the tracker's rectangle, style, sizes and flags included.
    CXGraphObject(const CXGraphObject& other);
    CXGraphObject& operator=(const CXGraphObject& other);
    ~CXGraphObject() override = default;

    // Draws the object on the chart surface; the base draws nothing.
    virtual void Draw(CXGraphDC* pDC);
    // Starts and ends in-place editing; the base does nothing.
    virtual void Edit();
    virtual void EndEdit();
    // Shows the resize tracker (hatched border, handles outside) over the rectangle.
    virtual void BeginSize();
    // Hides it.
    virtual void EndSize();
    // The object's own properties; the base does nothing.
    virtual void InvokeProperties();

    const CRect& GetRect() const { return m_clRect; }
    void SetRect(const CRect& rect) { m_clRect = rect; }
    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(BOOL bSelected) { m_bSelected = bSelected != FALSE; }
    BOOL IsEditing() const { return m_bEditing; }
    BOOL CanResize() const { return m_bCanResize; }
    BOOL CanMove() const { return m_bCanMove; }
    BOOL CanEdit() const { return m_bCanEdit; }
    void SetCanEdit(BOOL bCanEdit) { m_bCanEdit = bCanEdit != FALSE; }
    BOOL IsSizing() const { return m_bSizing; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible != FALSE; }
    COLORREF GetColor() const { return m_crColor; }
    void SetColor(COLORREF crColor) { m_crColor = crColor; }
    CXGraph* GetGraph() const { return m_pGraph; }
    void SetGraph(CXGraph* pGraph) { m_pGraph = pGraph; }
    CRectTracker& GetTracker() { return m_Tracker; }

protected:
    CRect m_clRect;            // position and hit rectangle in window pixels
    bool m_bSelected = false;  // selected by the last click
    bool m_bEditing = false;   // in-place editing is active
    bool m_bCanResize = false; // the tracker may change the rectangle (together with m_bCanMove)
    bool m_bCanMove = false;   // the tracker may move the rectangle
    bool m_bSizing = false;    // the resize tracker is shown
    bool m_bVisible = true;    // drawn and hit-testable
    bool m_bCanEdit = true;    // may be edited in place
    COLORREF m_crColor = 0;    // the axis or curve colour
    CXGraph* m_pGraph = nullptr;
    CRectTracker m_Tracker;
};
