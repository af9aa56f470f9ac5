// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView, the base of every editor view. For now only the virtual text-buffer
// accessor (null here; derived views answer their document's buffer) and empty drawing; caret,
// selection, scrolling, drawing and printing come with the editor itself.
#pragma once

#include "ui/CView.h"

class CCrystalTextBuffer;

class CCrystalTextView : public CView
{
    DECLARE_DYNCREATE(CCrystalTextView)
public:
    ~CCrystalTextView() override;

    // The buffer this view shows; null when it has none (the default).
    virtual CCrystalTextBuffer* LocateTextBuffer();

protected:
    CCrystalTextView();

    void OnDraw(CDC* pDC) override;
};
