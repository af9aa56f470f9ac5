// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: AGotoLineDlg (template 317), the modal dialog in which the user types the line an
// editor view goes to. It only reads the number: OK leaves the zero-based line in the owner
// view's go-to line, Cancel leaves -1 there; the view moves the caret. User-interface thread.
#pragma once

#include "ui/CDialog.h"

class CCrystalTextView;

class AGotoLineDlg : public CDialog
{
    DECLARE_DYNAMIC(AGotoLineDlg)
public:
    enum : UINT
    {
        IDD = 317,
        kLineId = 1499,
    };

    // Over the main window; pOwner receives the answer.
    explicit AGotoLineDlg(CCrystalTextView* pOwner);
    ~AGotoLineDlg() override;

    // The number a text holds as a decimal integer: leading blanks and a sign allowed, reading
    // stops at the first other character, no digit gives 0.
    static int ParseNumber(const CString& text);

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    CCrystalTextView* m_pOwner; // not owned
};
