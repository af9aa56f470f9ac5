// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway forms: ANORQSynonymDlg, the form of a new NORQ synonym (dialog template 30061, first
// page of ANORQSynonymChildFrame), opened in create mode from the Synonyms folder of a NORQ connection: it
// shows the Synonym box (1142) and the Object box (1139), both empty: nothing fills them. It binds no
// control, builds no statement (the base's empty text) and sends nothing: Show DDL stays empty and
// Save object stays disabled. Its row names its template, texts and help table, and no SELECT.
// User-interface thread only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/OracleIconListBox.h"

class ANORQSynonymDlg : public AFormView
{
    DECLARE_DYNCREATE(ANORQSynonymDlg)
public:
    enum ControlId
    {
        IDC_SYNONYM = 1142,
        IDC_OBJECT = 1139,
    };

    // With a synonym text and the schema of the form's folder (empty on a NORQ connection, as
    // the page has no schema box): the base's reload of that synonym; otherwise nothing.
    void ReloadObject(CString* pSchema, CString* pName) override;
    // The result line "Synonym <schema>.<synonym> ..." of the status.
    void ReportResult(int nStatus) override;

protected:
    ANORQSynonymDlg();
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The synonym box's text (empty while it does not exist).
    CString synonymText();

    OracleIconListBox m_synonymCombo;
    OracleIconListBox m_objectCombo;
};
