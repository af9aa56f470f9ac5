// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Object-tree framework: AWorkTreeDropTarget, the work tree's drop target for data dragged from
// other programs. Text dropped on a project or folder node becomes a project file (the tree's
// DropText); resting on an item during the drag opens or closes it. A file list (the desktop's
// file drags) goes to the tree's dropped-files handler as WM_DROPFILES, as a shell drop would.
// The tree owns it. UI thread only.
#pragma once

#include "ui/COleDropTarget.h"

class AWorkTree;

class AWorkTreeDropTarget : public COleDropTarget
{
public:
    explicit AWorkTreeDropTarget(AWorkTree* pTree) : m_pTree(pTree) {}

    // Text (or files): copy with Ctrl held, move otherwise; none for other data. Marks the tree
    // as being dragged over.
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // The item under the point becomes the caret item and the active node; copy for text over
    // an item and for files anywhere, none otherwise.
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // Files go to the tree's WM_DROPFILES handler (TRUE: copied); text goes to
    // AWorkTree::DropText and gives FALSE, so the source never deletes the text it gave.
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    // Copy, never the scroll bit: the tree scrolls through its selection changes instead.
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    AWorkTree* m_pTree; // not owned
};
