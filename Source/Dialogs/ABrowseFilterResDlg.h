// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tool dialogs: ABrowseFilterResDlg (template 30042), "Filter name restriction": one name
// pattern of a filter entry for the filter browser, with the hint on "||" in red. OK takes any
// text, an empty one as well. UI thread only.
#pragma once

#include "Dialogs/ADialog.h"
#include "Dialogs/Controls/CLabel.h"

class ABrowseFilterResDlg : public ADialog
{
public:
    enum : UINT
    {
        IDD = 30042,
        kRestrictionId = 1912,
        kHintId = 1911,
        kHelpId = 33000,
    };

    explicit ABrowseFilterResDlg(CWnd* pParent = nullptr);

    void SetRestriction(const CString& strRestriction) { m_strRestriction = strRestriction; }
    const CString& GetRestriction() const { return m_strRestriction; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strRestriction;
    CLabel m_wndHint;
};
