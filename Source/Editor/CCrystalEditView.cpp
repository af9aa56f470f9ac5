// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditView, the editable text view.
#include "Editor/CCrystalEditView.h"

IMPLEMENT_DYNCREATE(CCrystalEditView, CCrystalTextView)

CCrystalEditView::CCrystalEditView() = default;

CCrystalEditView::~CCrystalEditView() = default;
