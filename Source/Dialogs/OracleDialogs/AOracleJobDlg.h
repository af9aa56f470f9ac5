// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobDlg, the property form of one job of the Oracle job queue
// (dialog template 30010, first page "Jobdata" of AOracleJobChildFrame, document template 47).
// Its object name is the job number. It reads sys.user_jobs when opened from a schema's jobs
// (element types 205 and 206), else sys.dba_jobs, and learns the job's owner from the row. A new
// job is submitted through DBMS_JOB.SUBMIT (no number typed: the server's number comes back
// through the block's out-bind ":1" and is selected) or DBMS_JOB.ISUBMIT (a typed number), an
// existing one changed through DBMS_JOB.CHANGE; the job's PL/SQL text is edited on the page
// "Jobsource" (AOracleJobView). The job number must be digits only: other text is refused before
// anything runs and never written into a statement. The statement texts come from AOracleJobSql;
// the form is its row and its binding rows with its reload by job number. User-interface thread
// only.
#pragma once

#include "Forms/AFormView.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/MacButtons/CMacRadioButton.h"
#include "Dialogs/Controls/OracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleJobSql.h"

#include "ui/CComboBox.h"

class AOracleJobDlg : public AFormView
{
    DECLARE_DYNCREATE(AOracleJobDlg)
public:
    enum ControlId
    {
        IDC_JOB = 1489,
        IDC_PARSE = 1090,
        IDC_NO_PARSE = 1091,
        IDC_DATE = 1012,
        IDC_CALENDAR = 1000,
        IDC_TIME = 280,
        IDC_INTERVAL = 282,
        IDC_TEMPLATES = 1093,
        IDC_LAST_DATE = 283,
        IDC_LAST_TIME = 284,
        IDC_THIS_DATE = 287,
        IDC_THIS_TIME = 288,
        IDC_BROKEN = 1598,
        IDC_FAILURES = 1599,
        IDC_TOTAL_TIME = 1597,
    };
    static constexpr int kSourcePage = 1;
    static constexpr int kResultBufferSize = 4096;

    AOracleJobSql::Values ReadValues();
    // The job's text as last loaded; the statements use the source page's text once that page
    // exists.
    const CString& GetJobText() const { return m_jobText; }
    void SetJobText(CString* pText) { m_jobText = pText ? *pText : CString(); }
    CString GetStatementJobText();
    // The number the last successful submission returned; empty before.
    const CString& GetNewJobNumber() const { return m_newJob; }

    BOOL EnableControls(CString* pSchema, CString* pName) override;
    BOOL LoadData(CString* pSchema, CString* pName) override;
    CString GetAlterSQL(BOOL bFormatted) override;
    CString GetCreateSQL(BOOL bFormatted) override;
    // The row's set-up, with the SELECT of the jobs view of the node the form was opened for.
    void InitializeController(CString* pSchema, CString* pName) override;
    // Loads the job of the number in the job combo (its typed text when nothing is selected):
    // first by the number alone, then, the owner learnt from the row, with the owner as the
    // form's schema (title and view container follow).
    void ReloadObject(CString* pSchema, CString* pName) override;
    void ReportResult(int nStatus) override;
    // A job number that is not digits only is refused with message 61430: 0, nothing runs.
    int BeforeApplyCreate() override;
    int BeforeApplyAlter() override;
    // Runs a block on the form's connection through the statement runner, its ":1" (when it holds
    // one) bound to a buffer of 4096 blanks; on success commits and, when the buffer came back
    // with a number, lists the jobs again and selects it. FALSE (the server's text on the output
    // bar) on failure and for an empty text.
    BOOL ExecuteStatement(CString sql) override;

protected:
    AOracleJobDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnCalendar();
    afx_msg void OnIntervalTemplate();
    DECLARE_MESSAGE_MAP()

private:
    // The four interval templates once for the form's life; "Parse" checked.
    void FillIntervalTemplates();
    int refuseJobNumber(BOOL bEmptyAllowed, int nStatus);

    OracleIconListBox m_jobCombo;
    CMacRadioButton m_parseRadio;
    CMacRadioButton m_noParseRadio;
    AEdit m_dateEdit;
    AEdit m_timeEdit;
    AEdit m_intervalEdit;
    CComboBox m_templateCombo;
    AEdit m_lastDateEdit;
    AEdit m_lastTimeEdit;
    AEdit m_thisDateEdit;
    AEdit m_thisTimeEdit;
    AEdit m_brokenEdit;
    AEdit m_failuresEdit;
    AEdit m_totalTimeEdit;
    CString m_jobText;
    CString m_newJob;
    BOOL m_bTemplatesFilled = FALSE;
};
