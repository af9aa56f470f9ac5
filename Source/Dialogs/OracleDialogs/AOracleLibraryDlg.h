// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibraryDlg, the property form of one Oracle library (dialog
// template 318, first page of AOracleLibraryChildFrame): the schema, the library name and its
// file specification. Saving runs CREATE LIBRARY for a new library and CREATE OR REPLACE LIBRARY
// for a loaded one (AOracleLibrarySql). The form is its row and its binding rows; choosing a
// schema lists its libraries, choosing a library loads it. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleLibrarySql.h"

class AOracleLibraryDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleLibraryDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1215,
        IDC_LIBRARY = 1214,
        IDC_FILE_SPEC = 1216,
    };

    AOracleLibrarySql::Values ReadValues();

    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;

protected:
    AOracleLibraryDlg();
    void DoDataExchange(CDataExchange* pDX) override;

private:
    OracleIconListBox m_schemaCombo, m_libraryCombo;
    AEdit m_fileSpecEdit;
};
