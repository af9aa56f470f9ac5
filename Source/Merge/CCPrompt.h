// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// File compare and merge: CCPrompt, the comment of a Rational ClearCase check-out (template 1916).
// DoModal gives IDOK ("CheckOut", the comment in comments), IDCANCEL, or 5 ("Save As...", which
// ends the dialog without reading the comment). No command of the program checks files out yet,
// so nothing shows it. User-interface thread only.
#pragma once

#include "Dialogs/ADialog.h"

class CCPrompt : public ADialog
{
public:
    enum : UINT
    {
        IDD = 1916,
        kCommentsId = 116,
        kSaveAs = 5,
    };

    explicit CCPrompt(CWnd* pParent = nullptr);
    ~CCPrompt() override;

    CString comments;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSaveAs();
    DECLARE_MESSAGE_MAP()
};
