// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Custom controls, MacButtons kit: CMacRadioButton, a flat radio button. It answers WM_GETDLGCODE
// with DLGC_RADIOBUTTON, so DDX_Radio and the radio groups of the dialog (from a WS_GROUP control
// to the next) treat it as a radio button; a click checks it and unchecks the other radio
// buttons of its group (the kit's and the standard ones alike). UI thread only.
#pragma once

#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"

class CMacRadioButton : public CMacCheckBox
{
    DECLARE_DYNAMIC(CMacRadioButton)
public:
    CMacRadioButton();
    ~CMacRadioButton() override;

protected:
    void DrawMark(CDC* pDC, const CRect& box, UINT nState) override;
    void OnClicked() override;
    UINT DialogCode() const override;
};
