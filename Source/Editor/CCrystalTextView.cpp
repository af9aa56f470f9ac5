// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalTextView, the editor view base.
#include "Editor/CCrystalTextView.h"

IMPLEMENT_DYNCREATE(CCrystalTextView, CView)

CCrystalTextView::CCrystalTextView() = default;

CCrystalTextView::~CCrystalTextView() = default;

CCrystalTextBuffer* CCrystalTextView::LocateTextBuffer()
{
    return nullptr;
}

void CCrystalTextView::UpdateView(ATextBufferView*, EditContext*, DWORD, int) {}

void CCrystalTextView::OnDraw(CDC*) {}
