// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView, the base of every editor view. For now only the virtual text-buffer
// accessor (null here; derived views answer their document's buffer), the update operation the
// buffer calls (ATextBufferView) and empty drawing; caret, selection, scrolling, drawing and
// printing come with the editor itself.
#pragma once

#include "Editor/ATextBufferView.h"

#include "ui/CView.h"

class CCrystalTextBuffer;

class CCrystalTextView : public CView, public ATextBufferView
{
    DECLARE_DYNCREATE(CCrystalTextView)
public:
    ~CCrystalTextView() override;

    // The buffer this view shows; null when it has none (the default).
    virtual CCrystalTextBuffer* LocateTextBuffer();

    // Told by the attached buffer of each change; nothing to do yet.
    void UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags, int nLineIndex) override;

protected:
    CCrystalTextView();

    void OnDraw(CDC* pDC) override;
};
