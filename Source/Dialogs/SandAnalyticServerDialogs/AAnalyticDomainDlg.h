// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainDlg, the form of one SAND Analytic Server domain
// (dialog template 30056, the page "Domaindata" of AAnalyticDomainChildFrame). In create mode it
// builds CREATE DOMAIN from the schema and name (upper-cased as typed, each through the identifier
// rule of AAnalyticUtil::QuoteName), the data type with its length (character types) or length and
// scale (DECIMAL) and, while the type takes one and it is not "<none>", the collation; the fields
// are enabled by the chosen type. In alter mode it shows the domain read-only: a domain is not
// altered here, so a save sends nothing and reports the domain altered. Choosing a schema lists its
// domains, choosing an existing domain loads it. Collation codes 2260 to 2263 show their names.
// Statements run on the statement runner's worker. Help 40000, syntax 29. User-interface thread
// only.
#pragma once

#include "AFormView.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"

#include "ui/CEdit.h"

class AAnalyticDomainDlg : public AFormView
{
    DECLARE_DYNCREATE(AAnalyticDomainDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 2029,
        IDC_DOMAIN = 2026,
        IDC_TYPE = 2027,
        IDC_LENGTH = 1489,
        IDC_SCALE = 1012,
        IDC_COLLATE = 2028,
    };

    // The load query of a domain: schema and name upper-cased, between quotes with each quote
    // doubled.
    static CString BuildSelectSQL(const CString& schema, const CString& name);
    // The collation's name for its stored code (2260 to 2263); empty for any other code.
    static CString CollationName(const CString& code);

    void InitializeController(CString* pSchema, CString* pName) override;
    // The framework's, then the fields by type, then the collation list with "binary" chosen.
    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // The framework's, then the collation list with the loaded collation chosen, disabled.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    // Nothing to run (a domain is not altered here); formatted, the framework's note.
    CString GetAlterSQL(BOOL bFormatted) override;
    // The statement on the connection through the statement runner.
    BOOL ExecuteStatement(CString sql) override;
    // The domain the two combo boxes name, when both do, in alter mode.
    void ReloadObject(CString* pSchema, CString* pName) override;
    // The result line "Domain <schema>.<domain> ..." of the status.
    void ReportResult(int nStatus) override;
    const DWORD* GetHelpIDs() override;
    void OnInitialUpdate() override;

protected:
    AAnalyticDomainDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnSchemaChanged();
    afx_msg void OnDomainChanged();
    afx_msg void OnTypeChanged();
    DECLARE_MESSAGE_MAP()

private:
    // Length, scale and collation enabled as the selected type takes them; a field the type does
    // not take is emptied.
    void EnableByType();
    // "<none>" and the four collations, "binary" chosen.
    void FillCollations();

    OracleIconListBox m_schemaCombo;
    OracleIconListBox m_domainCombo;
    AComboBox m_typeCombo;
    AComboBox m_collateCombo;
    CEdit m_length;
    CEdit m_scale;
    int m_nCollationBinding = 5; // the controller's binding that carries the loaded collation
};
