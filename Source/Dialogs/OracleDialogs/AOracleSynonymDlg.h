// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleSynonymDlg, the property form of one private or public Oracle
// synonym (dialog template 8605, first page of AOracleSynonymChildFrame). An existing synonym is
// shown read-only (synonyms are not altered); a new one is created with CREATE [PUBLIC] SYNONYM,
// optionally for an object behind a database link. A public synonym is saved and reloaded under
// the owner PUBLIC. The statement text comes from AOracleSynonymSql; the form is its row and its
// binding rows with the target's owner list and the public save. User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/MacButtons/CMacCheckBox.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleSynonymSql.h"

class AOracleSynonymDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleSynonymDlg)
public:
    enum ControlId
    {
        IDC_SCHEMA = 1141,
        IDC_SYNONYM = 1142,
        IDC_PUBLIC = 1008,
        IDC_OBJECT_SCHEMA = 1138,
        IDC_OBJECT = 1139,
        IDC_DB_LINK = 1140,
    };
    // The lookup of the database-link list: the link names alone, which is what a loaded
    // synonym's db_link holds and what the statement writes after "@".
    static constexpr const char* kLinkLookup = "SELECT DISTINCT db_link FROM sys.all_db_links";

    AOracleSynonymSql::Values ReadValues();

    CString GetCreateSQL(BOOL bFormatted) override;
    // A public synonym first moves the owner combo to PUBLIC, so the reload and the result line
    // use that owner.
    void SaveObject() override;

protected:
    AOracleSynonymDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnObjectSchemaChanged();
    DECLARE_MESSAGE_MAP()

private:
    OracleIconListBox m_schemaCombo, m_synonymCombo, m_objectSchemaCombo, m_objectCombo, m_linkCombo;
    CMacCheckBox m_publicCheck;
};
