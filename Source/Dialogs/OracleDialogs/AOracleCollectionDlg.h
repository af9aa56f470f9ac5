// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionDlg, the property form of one Oracle collection
// type (dialog template 380, first page of AOracleCollectionChildFrame): a VARRAY or a nested
// table type over a built-in scalar type (with length and scale) or an object type of a schema,
// optionally as a REF. In alter mode it loads the type from sys.all_coll_types through its
// ADialogController; creating and altering both build the same CREATE OR REPLACE TYPE, by a
// static function that needs no window. User-interface thread only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class AConnection;

class AOracleCollectionDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleCollectionDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1317,
        IDC_VARRAY = 1319,
        IDC_NESTED_TABLE = 1321,
        IDC_UPPER_BOUND = 1314,
        IDC_UPPER_BOUND_SPIN = 1322,
        IDC_LENGTH = 1315,
        IDC_LENGTH_SPIN = 1325,
        IDC_SCALE = 1316,
        IDC_SCALE_SPIN = 1326,
        IDC_TYPE_SCHEMA = 1323,
        IDC_DATATYPE = 1324,
        IDC_REF = 1313,
    };
    // The data type schema's entry for the built-in types.
    static constexpr const char* kScalarMarker = "<SCALAR_TYPE>";

    // What the controls hold (the combo boxes' selected or typed texts).
    struct Values
    {
        CString schema, varray, nestedTable, size, typeSchema, datatype, length, scale;
        BOOL ref = FALSE;
    };
    // The form's SELECT for owner and type name (both upper-cased, apostrophes doubled).
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // CREATE OR REPLACE TYPE: a VARRAY when its name is given, else a nested table; separator
    // stands before the element type (one blank, or a line end and two tabs).
    static CString BuildCreateSQL(AConnection* pConnection, const Values& values, const CString& separator);
    // Whether a built-in type takes a length, and a scale.
    static BOOL TakesLength(const CString& type);
    static BOOL TakesScale(const CString& type);

    Values ReadValues();
    // The name the reload and the result line use: the VARRAY's, else the nested table's.
    CString TypeName();

    // Adds "<SCALAR_TYPE>" to the data type schema list when it lacks it.
    void AddScalarTypeEntry();
    // The built-in types into the data type list ("CHAR" chosen); REF unchecked and disabled.
    void FillScalarTypes();
    // The object types of the chosen data type schema; REF enabled when there is one.
    void FillObjectTypes();
    // Length and Scale enabled as the chosen data type takes them.
    void UpdateLengthAndScale();

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    void InitializeController(CString* pSchema, CString* pName) override;
    void ReloadObject(CString* pSchema, CString* pName) override;
    void ReportResult(int nStatus) override;
    const DWORD* GetHelpIDs() override;
    void OnInitialUpdate() override;

protected:
    AOracleCollectionDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSchemaChanged();
    afx_msg void OnVarrayTypeSelected();
    afx_msg void OnNestedTableTypeSelected();
    afx_msg void OnNestedTableTypeEdited();
    afx_msg void OnVarrayTypeEdited();
    afx_msg void OnTypeSchemaChanged();
    DECLARE_MESSAGE_MAP()

private:
    void enableSize(BOOL bEnable);
    void enableLengthAndScale(BOOL bLength, BOOL bScale);

    OracleIconListBox m_schemaCombo, m_varrayCombo, m_nestedTableCombo, m_typeSchemaCombo, m_datatypeCombo;
    AEdit m_sizeEdit, m_lengthEdit, m_scaleEdit;
    ASpinCtrl m_sizeSpin, m_lengthSpin, m_scaleSpin;
    CMacCheckBox m_refCheck;
    const CString m_scalarMarker = kScalarMarker;
    int m_nTypeSchemaBinding = 4; // table positions of the data type schema and data type bindings
    int m_nDatatypeBinding = 5;
};
