// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: CDragListBox, a single-selection list box whose items the user reorders by dragging:
// the drag list notifications (WinDragList.h) reach its virtuals BeginDrag, Dragging, Dropped and
// CancelDrag, whose defaults move the dragged item to the insertion mark. Points are in screen
// coordinates. Used by the column chooser of the report control.
#pragma once

#include "ui/CListBox.h"

class CDragListBox : public CListBox
{
    DECLARE_DYNAMIC(CDragListBox)
public:
    CDragListBox();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    // The item at screen point pt, -1 when none; with bAutoScroll the list scrolls when the
    // point lies above or below it.
    int ItemFromPt(CPoint pt, BOOL bAutoScroll = TRUE) const;

    // The button went down on an item: TRUE starts the drag (the default shows the mark there).
    virtual BOOL BeginDrag(CPoint pt);
    virtual void CancelDrag(CPoint pt);
    // The mouse moved while dragging: the cursor to show (DL_MOVECURSOR, DL_STOPCURSOR ...).
    virtual UINT Dragging(CPoint pt);
    // Shows the insertion mark before item nItem (-1: none).
    virtual void DrawInsert(int nItem);
    // The item nSrcIndex was dropped at pt: the default moves it (text and data) there.
    virtual void Dropped(int nSrcIndex, CPoint pt);

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    int m_nLast = -1; // the item the mark was last drawn at
};
