// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND Analytic Server forms: AAnalyticDomainDlg, the form of one SAND Analytic Server domain
// (dialog template 30056, the page "Domaindata" of AAnalyticDomainChildFrame). In create mode it
// builds CREATE DOMAIN from the schema and name (upper-cased as typed, each through the identifier
// rule of AAnalyticUtil::QuoteName), the data type with its length (character types) or length and
// scale (DECIMAL) and, while the type takes one and it is not "<none>", the collation; the fields
// are enabled by the chosen type. In alter mode it shows the domain read-only: a domain is not
// altered here, so a save sends nothing and reports the domain altered. Choosing a schema lists its
// domains, choosing an existing domain loads it (the form's row). Collation codes 2260 to 2263 show
// their names. The texts come from AAnalyticDomainSql; statements run on the statement runner's
// worker. Help 40000, syntax 29. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AComboBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/SandAnalyticServerDialogs/AAnalyticDomainSql.h"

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

    // The controls' values: the collation only while its box is enabled and not at "<none>".
    AAnalyticDomainSql::Values ReadValues();

    // The framework's, then the fields by type, then the collation list with "binary" chosen.
    BOOL EnableControls(CString* pSchema, CString* pName) override;
    // The framework's, then the collation list with the loaded collation chosen, disabled.
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    // Nothing to run (a domain is not altered here); formatted, the framework's note.
    CString GetAlterSQL(BOOL bFormatted) override;

protected:
    AAnalyticDomainDlg();
    void DoDataExchange(CDataExchange* pDX) override;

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
};
