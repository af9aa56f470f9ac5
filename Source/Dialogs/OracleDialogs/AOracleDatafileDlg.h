// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleDatafileDlg, the form of one data file (dialog template
// 30006, first page of AOracleDatafileChildFrame). It shows the layout of a data file's
// properties only: it reads nothing from the server, binds no control and writes no statement;
// data files are edited in the tablespace form. The form is its row (title, result line, help
// table) with a controller that is never set up. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class AOracleDatafileDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleDatafileDlg)
public:
    enum ControlId
    {
        IDC_DATAFILE = 1538,
        IDC_TABLESPACE = 1539,
    };

    // Nothing: no query, no cursors, no bindings.
    void InitializeController(CString* pSchema, CString* pName) override;

protected:
    AOracleDatafileDlg();
    void DoDataExchange(CDataExchange* pDX) override;

private:
    OracleIconListBox m_datafileCombo;
};
