// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlFormView, what the pages of the MySQL table, index and user forms do alike:
// their own controls are subclassed once, at the first data exchange or at the initial update,
// whichever comes first (SubclassControls), so that the base finds them when it sets the form up;
// an existing object picked in the name combo while creating one is shown for altering.
// User-interface thread only.
#pragma once

#include "Forms/AFormView.h"

class OracleIconListBox;

class AMySqlFormView : public AFormView
{
    DECLARE_DYNAMIC(AMySqlFormView)
protected:
    explicit AMySqlFormView(const FormRow& row);

    // The page's own controls, subclassed by SubclassOnce.
    virtual void SubclassControls() = 0;
    // SubclassControls the first time only.
    void SubclassOnce();
    // The base's exchange, then SubclassOnce.
    void DoDataExchange(CDataExchange* pDX) override;
    // SubclassOnce, then the base's initial update.
    void OnInitialUpdate() override;
    // An existing object picked in the page's name combo while the form creates one: the combo
    // shows the picked name, which is returned for the page to load. Empty in alter mode and when
    // nothing is picked.
    CString TakePickedName(OracleIconListBox& nameCombo);

private:
    BOOL m_bSubclassed = FALSE;
};
