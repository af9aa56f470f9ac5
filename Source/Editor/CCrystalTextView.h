// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView, the base of every editor view. For now the virtual text-buffer
// accessor (null here; derived views answer their document's buffer), the update operation the
// buffer calls (ATextBufferView), the caret and the selection, which follow the buffer's edits,
// and empty drawing; scrolling, drawing and printing come with the editor itself.
// Positions are CPoint(x = character index in bytes, y = line), zero-based.
#pragma once

#include "Editor/ATextBufferView.h"

#include "core/CPoint.h"
#include "ui/CView.h"

class CCrystalTextBuffer;

class CCrystalTextView : public CView, public ATextBufferView
{
    DECLARE_DYNCREATE(CCrystalTextView)
public:
    ~CCrystalTextView() override;

    // The buffer this view shows; null when it has none (the default).
    virtual CCrystalTextBuffer* LocateTextBuffer();

    // Told by the attached buffer of each change: the caret and the selection move with the
    // text (a reset puts both at the start).
    void UpdateView(ATextBufferView* pSource, EditContext* pContext, DWORD dwFlags, int nLineIndex) override;

    // ---- Caret and selection ----
    // The caret.
    CPoint GetCursorPos() const { return m_ptCursorPos; }
    void SetCursorPos(const CPoint& ptCursorPos);
    // The selection, start before end; both are the caret when nothing is selected.
    void GetSelection(CPoint& ptStart, CPoint& ptEnd) const;
    // Selects from ptStart to ptEnd (either order); the caret goes to ptEnd.
    void SetSelection(const CPoint& ptStart, const CPoint& ptEnd);
    // TRUE when the selection is not empty.
    BOOL IsSelection() const;
    // Selects the whole text of the buffer (nothing without a buffer).
    void SelectAll();

protected:
    CCrystalTextView();

    void OnDraw(CDC* pDC) override;

    CPoint m_ptCursorPos;
    CPoint m_ptSelStart;
    CPoint m_ptSelEnd;
};
