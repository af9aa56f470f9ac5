// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui, for tests: drags without a mouse. A queued path replaces the mouse for the next
// COleDataSource::DoDragDrop; data can be dragged in as if from another program, and files
// dropped as from the desktop. The events go through the same translation as a real drag, so
// drop targets and WM_DROPFILES handlers see what a user's drag gives them. Only tests use this
// header. No Qt.
#pragma once

#include "core/CString.h"
#include "ui/OleDragDrop.h"

#include <vector>

class CWnd;
class COleDataSource;

// One place the mouse passes during a drag: a client point of a window and the MK_ key state
// there (MK_LBUTTON for a left-button drag, plus MK_CONTROL, MK_SHIFT, MK_ALT).
struct AFX_TEST_DRAG_POINT
{
    CWnd* pWnd = nullptr;
    int x = 0;
    int y = 0;
    DWORD dwKeyState = MK_LBUTTON;
};

// The next drag of the program follows the path: it enters, moves over and leaves the windows
// at those points in turn; with bDrop it drops at the last point (the buttons released, the keys
// still held), else it is cancelled there as with Escape. Paths queue; each drag takes the first.
void AfxQueueTestDrag(const std::vector<AFX_TEST_DRAG_POINT>& path, BOOL bDrop = TRUE);
// Drops every queued path.
void AfxClearTestDrags();
// Drags the data of source (its cached formats, as another program would offer them) along the
// path with the effects dwEffects allowed; returns the effect of the drop (DROPEFFECT_NONE when
// refused or not dropped). The source stays the caller's.
DROPEFFECT AfxTestDragIn(COleDataSource& source, DWORD dwEffects,
                         const std::vector<AFX_TEST_DRAG_POINT>& path, BOOL bDrop = TRUE);
// Drops files from the desktop at a client point of the window; FALSE when the window does not
// take files (DragAcceptFiles) or has no window. The WM_DROPFILES message is posted, as a real
// drop posts it: pump events to have it handled.
BOOL AfxTestDropFiles(CWnd* pWnd, int x, int y, const std::vector<CString>& files);
