// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls: CDropTarget, the drop target the work bar's object tree and the debugger's watch
// list register for their windows: copy with Ctrl, else move; a drop sets the window's text from
// the dragged text. Drags between this program's windows carry clipboard format 128 (a format
// private to the program); a drop from another program carries plain text, which sets the text
// the same way. No Qt; user-interface thread only.
#pragma once

#include "ui/COleDropTarget.h"

// The program's own drag format: a zero-terminated text.
#define CF_TARVIK_DRAGTEXT 128

class CDropTarget : public COleDropTarget
{
public:
    CDropTarget() = default;
    ~CDropTarget() override = default;

    // DROPEFFECT_COPY with MK_CONTROL in the key state, else DROPEFFECT_MOVE, whatever the data.
    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // Sets the window's text (WM_SETTEXT) from the format-128 text, else from plain text; TRUE
    // when a text was taken, FALSE when the data has neither.
    BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
};
