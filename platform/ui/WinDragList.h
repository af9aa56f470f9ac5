// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform ui: drag lists — list boxes whose items the user drags into another place
// (MakeDragList, the registered DRAGLISTMSGSTRING message with DRAGLISTINFO, DrawInsert and
// LBItemFromPt) with the Windows values. Included from CommCtrl.h; used by CDragListBox. No Qt.
#pragma once

#include "ui/WinUser.h"

#define DRAGLISTMSGSTRING "commctrl_DragListMsg"

// DRAGLISTINFO::uNotification
#define DL_BEGINDRAG (WM_USER + 133) // answer TRUE to start dragging
#define DL_DRAGGING (WM_USER + 134)  // answer one of the DL_ cursors
#define DL_DROPPED (WM_USER + 135)
#define DL_CANCELDRAG (WM_USER + 136)

// Cursors answered to DL_DRAGGING.
#define DL_CURSORSET 0
#define DL_STOPCURSOR 1
#define DL_COPYCURSOR 2
#define DL_MOVECURSOR 3

typedef struct tagDRAGLISTINFO
{
    UINT uNotification;
    HWND hWnd;      // the list box
    POINT ptCursor; // screen coordinates
} DRAGLISTINFO, *LPDRAGLISTINFO;

// Makes a single-selection list box a drag list: from then on its parent gets the drag list
// message (registered as DRAGLISTMSGSTRING) with a DRAGLISTINFO as lParam. FALSE for a window
// that is not a list box.
BOOL WINAPI MakeDragList(HWND hLB);
// The item at screen point pt of the list box, -1 when none; with bAutoScroll the list scrolls
// when the point lies above or below it.
int WINAPI LBItemFromPt(HWND hLB, POINT pt, BOOL bAutoScroll);
// Draws (or with nItem -1 removes) the insertion mark before item nItem of the list box, in the
// parent window hParent.
void WINAPI DrawInsert(HWND hParent, HWND hLB, int nItem);
