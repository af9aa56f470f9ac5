// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: CCrystalEditView, the editable text view that the SQL editor, script and compare
// views derive from. For now it adds nothing to CCrystalTextView; typing, clipboard and undo come
// with the editor itself.
#pragma once

#include "Editor/CCrystalTextView.h"

class CCrystalEditView : public CCrystalTextView
{
    DECLARE_DYNCREATE(CCrystalEditView)
public:
    ~CCrystalEditView() override;

protected:
    CCrystalEditView();
};
