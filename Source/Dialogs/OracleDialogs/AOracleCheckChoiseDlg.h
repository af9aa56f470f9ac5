// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle dialogs: AOracleCheckChoiseDlg (template 30015, "Choose new Contrainttype"), the kind of
// a new constraint that a table's constraint folder asks for before it opens the kind's form:
// primary key (1090, checked when the dialog opens), unique key (1091), foreign key (1092) or
// check constraint (1618). The caller runs it modally and, after IDOK, asks the four buttons for
// their check state (kept by the buttons after the dialog has closed). User-interface thread only.
#pragma once

#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"

#include "ui/CDialog.h"

class AOracleCheckChoiseDlg : public CDialog
{
public:
    enum : UINT
    {
        IDD = 30015,
        kPrimaryKeyId = 1090,
        kUniqueKeyId = 1091,
        kForeignKeyId = 1092,
        kCheckId = 1618,
    };

    explicit AOracleCheckChoiseDlg(CWnd* pParent = nullptr);
    ~AOracleCheckChoiseDlg() override;

    CMacRadioButton m_primaryKey;
    CMacRadioButton m_uniqueKey;
    CMacRadioButton m_foreignKey;
    CMacRadioButton m_check;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The base's, then "Primary key constraint" checked.
    BOOL OnInitDialog() override;
};
