// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleCollectionDlg, the property form of one Oracle collection
// type (dialog template 380, first page of AOracleCollectionChildFrame): a VARRAY or a nested
// table type over a built-in scalar type (with length and scale) or an object type of a schema,
// optionally as a REF. In alter mode it loads the type from sys.all_coll_types through its
// ADialogController; creating and altering both build the same CREATE OR REPLACE TYPE
// (AOracleCollectionSql). The form is its row and its binding rows with the type lists it fills
// itself and the name it takes from one of two combo boxes. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASpinCtrl.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleCollectionSql.h"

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
    static constexpr const char* kScalarMarker = AOracleCollectionSql::kScalarMarker;

    AOracleCollectionSql::Values ReadValues();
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
    CString GetCreateSQL(BOOL bFormatted) override;
    // The object the schema combo and TypeName name, when both are given.
    void ReloadObject(CString* pSchema, CString* pName) override;
    // The result line with the schema and TypeName.
    void ReportResult(int nStatus) override;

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
};
