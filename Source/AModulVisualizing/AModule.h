// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Module graph: AModule, one node of the dependency graph: one occurrence of a database object
// in the walk (an object reached over two paths is two modules). It holds its ids, the ids of the
// objects it references and of the module that references it, its name and box, its marks and
// picture ids, and what the ring layout gives it (ring, layout parent, angle). The seven kinds
// (AFunctionModule ... ASequenceModule) only set their picture; the bare record has none and
// takes no part in the mouse. Owned by the graph view's AModuleList; user-interface thread.
#pragma once

#include "core/CObject.h"
#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/CString.h"
#include "core/CUIntArray.h"

class CMenu;

class AModule : public CObject
{
public:
    AModule();
    ~AModule() override;

    // Hooks of the view's mouse handling; empty here and in every kind.
    // Adds the module's entries to a popup menu the view is about to show.
    virtual void FillContextMenu(CMenu* pMenu);
    // A double click on an entry of the module (never called for the modules of the walk).
    virtual void OnEntryDoubleClick(int nIndex);
    // The module was double-clicked.
    virtual void OnModuleDoubleClick();

    // The box: m_pPosition and m_sSize.
    int Left() const { return m_pPosition.x; }
    int Top() const { return m_pPosition.y; }
    int Right() const { return m_pPosition.x + m_sSize.cx; }
    int Bottom() const { return m_pPosition.y + m_sSize.cy; }
    CPoint Centre() const { return CPoint(m_pPosition.x + m_sSize.cx / 2, m_pPosition.y + m_sSize.cy / 2); }
    // The point lies strictly inside the box.
    BOOL Contains(CPoint point) const
    {
        return point.x > Left() && point.x < Right() && point.y > Top() && point.y < Bottom();
    }
    // Takes part in mouse-over, clicks and double clicks: selectable with a mouse-over picture.
    BOOL IsHitBy(CPoint point) const { return m_bSelectable && m_nHoverPicture != 0 && Contains(point); }

    int m_nLevel = 0;         // ring of the layout; 0 for the root
    int m_nId = 0;            // the root is 1; one more per visited reference, in walk order
    CUIntArray m_arrChildren; // ids given to the object's references, in fetch order
    CUIntArray m_arrParents;  // the id of the module whose reference this is; empty for the root
    CString m_strName;        // the object's name, painted in the box
    CString m_strSecondName;  // the object's name as well; not shown
    CPoint m_pPosition;       // top-left corner of the box, logical units
    CSize m_sSize;            // the normal picture's width and height
    int m_bSelected = 0;
    int m_bHover = 0;
    int m_bChanged = 1; // must be painted again
    UINT m_nPicture = 0;
    UINT m_nSelectedPicture = 0;
    UINT m_nHoverPicture = 0;
    int m_bSelectable = 0;
    int m_nLayoutParent = 0; // id of the module it hangs on in the ring layout; 0: none (the root)
    float m_fAngle = 0.0f;   // on its ring, radians; 0 straight above the centre, anticlockwise

protected:
    // What every kind's constructor does: all three pictures nPicture, selected and selectable.
    void SetKindPicture(UINT nPicture);
};
