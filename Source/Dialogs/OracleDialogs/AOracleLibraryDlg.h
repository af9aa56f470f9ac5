// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleLibraryDlg, the property form of one Oracle library (dialog
// template 318, first page of AOracleLibraryChildFrame): the schema, the library name and its
// file specification. Saving runs CREATE LIBRARY for a new library and CREATE OR REPLACE LIBRARY
// for a loaded one; the file specification is written as a literal with its apostrophes doubled.
// The statement text is built by a static function that needs no window. User-interface thread
// only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class AConnection;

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

    struct Values
    {
        CString schema, name, fileSpec;
    };
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE [OR REPLACE] LIBRARY schema.name<separator>AS 'file specification'.
    static CString BuildSQL(AConnection* pConnection, const Values& values, BOOL bReplace,
                            const CString& separator);

    Values ReadValues();

    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    void InitializeController(CString* pSchema, CString* pName) override;
    void ReloadObject(CString* pSchema, CString* pName) override;
    void ReportResult(int nStatus) override;
    const DWORD* GetHelpIDs() override;
    void OnInitialUpdate() override;

protected:
    AOracleLibraryDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSchemaChanged();
    afx_msg void OnLibraryChanged();
    DECLARE_MESSAGE_MAP()

private:
    OracleIconListBox m_schemaCombo, m_libraryCombo;
    AEdit m_fileSpecEdit;
};
