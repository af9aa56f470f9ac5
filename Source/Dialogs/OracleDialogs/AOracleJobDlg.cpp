// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobDlg, the job form (see AOracleJobDlg.h).
#include "Dialogs/OracleDialogs/AOracleJobDlg.h"

#include "AMainFrameServices.h"
#include "AOracle/ATreeOracleJob.h"
#include "ATabFrm.h"
#include "ATarvikAppServices.h"
#include "CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ACalendarDlg.h"
#include "Dialogs/ADialogController.h"
#include "ViewContainer.h"

#include "core/COleDateTime.h"
#include "ui/DialogDataExchange.h"

namespace
{
constexpr UINT kTemplate = 30010;
constexpr UINT kTitleFormat = 828;      // "Job : [%s.%s] / Oracle Database %s - %s"
constexpr int kFolderElementType = 204; // the database's jobs folder
constexpr UINT kTypeText = 836;         // "Job"
constexpr UINT kFirstTemplateText =
    1269; // "Every day", "Every Sunday", "Every day at 6am", "Every half hour"
constexpr UINT kNotAJobNumber = 61430;
constexpr int kHelpId = 6000;
constexpr int kOracleSyntax = 2;
constexpr int kJobImage = 165;

constexpr const char* kSelect =
    "SELECT schema_user,        job,  \t    TO_CHAR(last_date, 'MM-DD-YYYY'),  \t    last_sec,  \t    "
    "TO_CHAR(this_date, 'MM-DD-YYYY'), \t    this_sec, \t    TO_CHAR(next_date, 'MM-DD-YYYY'), \t    "
    "next_sec, \t    total_time, \t    broken, \t    interval, \t    failures, \t    what FROM   %s "
    "WHERE  job = %s";
constexpr const char* kJobLookup = "SELECT job FROM %s order by job";

// The intervals of the four templates, in the order of their texts.
constexpr const char* kIntervals[] = {"TRUNC(SYSDATE+1)", "NEXT_DAY(TRUNC(SYSDATE), 'SUNDAY')",
                                      "TRUNC(SYSDATE+1)+6/24", "SYSDATE+30/1440 "};

const DWORD kHelpIds[] = {1489, 6001, 1012, 6002, 1000, 6004, 280,  6005, 282,  6006, 1093,
                          6007, 283,  6008, 284,  6009, 287,  6010, 288,  6011, 1598, 6012,
                          1599, 6013, 1597, 6014, 1090, 6015, 1091, 6016, 0,    0};

CString text(CWnd& control)
{
    CString value;
    if (control.GetSafeHwnd())
        control.GetWindowText(value);
    return value;
}

CString intervalText(const CString& interval)
{
    CString value = AOracleUtil::QuoteLiteral(interval);
    value.Trim();
    return value.IsEmpty() ? CString("NULL") : value;
}
} // namespace

IMPLEMENT_DYNCREATE(AOracleJobDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleJobDlg, AFormView)
ON_BN_CLICKED(AOracleJobDlg::IDC_CALENDAR, OnCalendar)
ON_CBN_SELCHANGE(AOracleJobDlg::IDC_TEMPLATES, OnIntervalTemplate)
ON_CBN_SELCHANGE(AOracleJobDlg::IDC_JOB, OnJobSelected)
END_MESSAGE_MAP()

AOracleJobDlg::AOracleJobDlg() : AFormView(kTemplate)
{
    SetTitleIds(kTitleFormat, kFolderElementType);
}

// ---- Statement texts ---------------------------------------------------------------------------

CString AOracleJobDlg::JobTable(int nElementType)
{
    return nElementType == 205 || nElementType == 206 ? CString("sys.user_jobs") : CString("sys.dba_jobs");
}

CString AOracleJobDlg::BuildSelectSQL(const CString& table, const CString& job)
{
    CString number = job;
    number.MakeUpper();
    CString sql;
    sql.Format(kSelect, table.GetString(), ATreeOracleJob::IsJobNumber(number) ? number.GetString() : "NULL");
    return sql;
}

CString AOracleJobDlg::BlockText(const CString& what)
{
    CString line = what;
    line.Replace("\r\n", " ");
    line.Replace("\n", " ");
    return AOracleUtil::QuoteLiteral(line);
}

CString AOracleJobDlg::NextRunDate(const CString& date, const CString& time)
{
    CString day = date, hour = time;
    day.Trim();
    hour.Trim();
    if (day.IsEmpty())
        return "SYSDATE";
    const CString moment = day + " " + hour;
    const char* pszFormat = moment.Find('-') >= 0 ? "MM-DD-YYYY HH24:MI:SS" : "DD.MM.YYYY HH24:MI:SS";
    return "TO_DATE('" + AOracleUtil::QuoteLiteral(moment) + "', '" + pszFormat + "')";
}

CString AOracleJobDlg::BuildSubmitSQL(const Values& values, const CString& lineBreak)
{
    CString job = values.job;
    job.Trim();
    CString sql = "DECLARE" + lineBreak + "   nJob BINARY_INTEGER;" + lineBreak +
                  "   sRet VARCHAR2(20) := '';" + lineBreak + "BEGIN" + lineBreak + "   dbms_job.";
    sql += job.IsEmpty() ? CString("submit(nJob, ") : "isubmit(" + job + ", ";
    sql += "'" + BlockText(values.what) + "', ";
    sql += NextRunDate(values.date, values.time) + ", ";
    sql += "'" + intervalText(values.interval) + "', ";
    sql += values.parse ? "FALSE);" : "TRUE);";
    sql += lineBreak + "   sRet := TO_CHAR(nJob);" + lineBreak + "   :1 := sRet;" + lineBreak + "   COMMIT;" +
           lineBreak + "END;";
    return sql;
}

CString AOracleJobDlg::BuildChangeSQL(const Values& values, const CString& lineBreak)
{
    CString job = values.job;
    job.Trim();
    return "BEGIN" + lineBreak + "   dbms_job.change(" + job + ", '" + BlockText(values.what) + "', " +
           NextRunDate(values.date, values.time) + ", '" + intervalText(values.interval) + "');" + lineBreak +
           "   COMMIT;" + lineBreak + "END;";
}

CString AOracleJobDlg::GetStatementJobText()
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    if (auto* pPage = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetTabView(kSourcePage)) : nullptr)
        return pPage->GetSourceText();
    return m_jobText;
}

AOracleJobDlg::Values AOracleJobDlg::ReadValues()
{
    Values values;
    if (!GetSafeHwnd())
        return values;
    values.job = text(m_jobCombo);
    values.job.Trim();
    values.what = GetStatementJobText();
    values.date = text(m_dateEdit);
    values.time = text(m_timeEdit);
    values.interval = text(m_intervalEdit);
    values.parse = m_parseRadio.GetCheck() == BST_CHECKED;
    return values;
}

CString AOracleJobDlg::GetCreateSQL(BOOL bFormatted)
{
    return BuildSubmitSQL(ReadValues(), GetLineSeparator(bFormatted));
}

CString AOracleJobDlg::GetAlterSQL(BOOL bFormatted)
{
    return BuildChangeSQL(ReadValues(), GetLineSeparator(bFormatted));
}

// ---- The road of the form ----------------------------------------------------------------------

void AOracleJobDlg::DoDataExchange(CDataExchange* pDX)
{
    AFormView::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JOB, m_jobCombo);
    DDX_Control(pDX, IDC_PARSE, m_parseRadio);
    DDX_Control(pDX, IDC_NO_PARSE, m_noParseRadio);
    DDX_Control(pDX, IDC_DATE, m_dateEdit);
    DDX_Control(pDX, IDC_TIME, m_timeEdit);
    DDX_Control(pDX, IDC_INTERVAL, m_intervalEdit);
    DDX_Control(pDX, IDC_TEMPLATES, m_templateCombo);
    DDX_Control(pDX, IDC_LAST_DATE, m_lastDateEdit);
    DDX_Control(pDX, IDC_LAST_TIME, m_lastTimeEdit);
    DDX_Control(pDX, IDC_THIS_DATE, m_thisDateEdit);
    DDX_Control(pDX, IDC_THIS_TIME, m_thisTimeEdit);
    DDX_Control(pDX, IDC_BROKEN, m_brokenEdit);
    DDX_Control(pDX, IDC_FAILURES, m_failuresEdit);
    DDX_Control(pDX, IDC_TOTAL_TIME, m_totalTimeEdit);
}

void AOracleJobDlg::OnInitialUpdate()
{
    InitializeController(GetSchemaName(), GetObjectName());
    AFormView::OnInitialUpdate();
}

void AOracleJobDlg::InitializeController(CString* pSchema, CString* pName)
{
    (void)pSchema;
    const CString table = JobTable(GetElementType());
    PrepareController(BuildSelectSQL(table, pName ? *pName : CString()), kHelpId, kOracleSyntax);
    ADialogController* pController = GetDialogController();

    AControlBinding binding;
    m_nOwnerBinding = pController->GetBindingCount();
    binding.kind = DCI_VALUE;
    binding.columnPosition = 1;
    pController->AddBinding(binding);

    binding.kind = DCI_ICONCOMBO;
    binding.columnPosition = 2;
    binding.controlId = IDC_JOB;
    binding.upperCase = TRUE;
    binding.itemImage = kJobImage;
    binding.noAutoNone = TRUE;
    binding.lookupSQL.Format(kJobLookup, table.GetString());
    binding.enabledOnAlter = FALSE;
    pController->AddBinding(binding);

    // The edits in column order; only the next run and the interval can be edited.
    const struct
    {
        int nColumn, nControl;
        BOOL bEditable;
    } edits[] = {{3, IDC_LAST_DATE, FALSE},  {4, IDC_LAST_TIME, FALSE}, {5, IDC_THIS_DATE, FALSE},
                 {6, IDC_THIS_TIME, FALSE},  {7, IDC_DATE, TRUE},       {8, IDC_TIME, TRUE},
                 {9, IDC_TOTAL_TIME, FALSE}, {10, IDC_BROKEN, FALSE},   {11, IDC_INTERVAL, TRUE},
                 {12, IDC_FAILURES, FALSE}};
    for (const auto& edit : edits)
    {
        binding.kind = DCI_EDIT;
        binding.columnPosition = edit.nColumn;
        binding.controlId = edit.nControl;
        binding.enabledOnCreate = edit.bEditable;
        binding.enabledOnAlter = edit.bEditable;
        pController->AddBinding(binding);
    }

    m_nJobTextBinding = pController->GetBindingCount();
    binding.kind = DCI_VALUE;
    binding.columnPosition = 13;
    pController->AddBinding(binding);

    // Not filled: the two bindings only disable the parse choice in alter mode.
    for (const int nControl : {IDC_PARSE, IDC_NO_PARSE})
    {
        binding.kind = DCI_VALUE;
        binding.controlId = nControl;
        binding.enabledOnAlter = FALSE;
        pController->AddBinding(binding);
    }
}

void AOracleJobDlg::FillIntervalTemplates()
{
    if (!m_bTemplatesFilled && m_templateCombo.GetSafeHwnd())
    {
        for (UINT i = 0; i < 4; ++i)
        {
            CString entry;
            entry.LoadString(kFirstTemplateText + i);
            m_templateCombo.AddString(entry);
        }
        m_bTemplatesFilled = TRUE;
    }
    if (m_parseRadio.GetSafeHwnd())
    {
        m_parseRadio.SetCheck(BST_CHECKED);
        m_noParseRadio.SetCheck(BST_UNCHECKED);
    }
}

BOOL AOracleJobDlg::EnableControls(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::EnableControls(pSchema, pName);
    FillIntervalTemplates();
    const COleDateTime now = COleDateTime::GetCurrentTime();
    CString date, time;
    date.Format("%i-%i-%i", now.GetMonth(), now.GetDay(), now.GetYear());
    time.Format("%i:%i:%i", now.GetHour(), now.GetMinute(), now.GetSecond());
    m_dateEdit.SetWindowText(date);
    m_timeEdit.SetWindowText(time);
    m_jobCombo.SetNumbersOnly();
    return bResult;
}

BOOL AOracleJobDlg::LoadData(CString* pSchema, CString* pName)
{
    const BOOL bResult = AFormView::LoadData(pSchema, pName);
    FillIntervalTemplates();
    const AControlBinding* pText = GetDialogController()->GetBinding(m_nJobTextBinding);
    m_jobText = pText ? pText->value : CString();
    m_jobText.TrimRight();
    m_jobCombo.SetNumbersOnly();
    return bResult;
}

void AOracleJobDlg::ReloadObject(CString*, CString*)
{
    // Copied at once: the combo boxes hand out one shared string.
    CString job = m_jobCombo.GetSafeHwnd() ? m_jobCombo.GetSelectedText(FALSE) : CString();
    job.Trim();
    CString schema = *GetSchemaName();
    if (!job.IsEmpty())
    {
        CString noSchema;
        AFormView::ReloadObject(&noSchema, &job);
        const AControlBinding* pOwner = GetDialogController()->GetBinding(m_nOwnerBinding);
        schema = pOwner ? pOwner->value : CString();
        schema.Trim();
        SetSchemaName(&schema);
        SetObjectName(&job);
        UpdateTitle();
        if (ViewContainer* pContainer = GetViewTag().GetContainer())
            pContainer->SetObject(schema, job);
    }
    AFormView::ReloadObject(&schema, &job);
}

void AOracleJobDlg::ReportResult(int nStatus)
{
    CString job = m_jobCombo.GetSafeHwnd() ? m_jobCombo.GetSelectedText(FALSE) : CString();
    ShowResultMessage(nStatus, kTypeText, nullptr, &job);
}

const DWORD* AOracleJobDlg::GetHelpIDs()
{
    return kHelpIds;
}

int AOracleJobDlg::refuseJobNumber(BOOL bEmptyAllowed, int nStatus)
{
    CString job = text(m_jobCombo);
    job.Trim();
    if ((bEmptyAllowed && job.IsEmpty()) || ATreeOracleJob::IsJobNumber(job))
        return -1;
    AUtil().ShowInformationById(kNotAJobNumber);
    return nStatus;
}

int AOracleJobDlg::BeforeApplyCreate()
{
    return refuseJobNumber(TRUE, 0);
}

int AOracleJobDlg::BeforeApplyAlter()
{
    return refuseJobNumber(FALSE, 0);
}

BOOL AOracleJobDlg::ExecuteStatement(CString sql)
{
    AConnection* pConnection = GetConnection();
    if (sql.IsEmpty() || pConnection == nullptr)
        return FALSE;
    AStatementRunner runner(pConnection, sql, 0);
    runner.SetColumns(0);
    // Only the submission has a place for the job's number.
    const BOOL bNumbered = sql.Find(":1") >= 0;
    if (bNumbered)
        runner.AddParameter(CString(' ', kResultBufferSize));
    if (runner.Execute() != AStatementRunner::kDone)
    {
        ATarvikAppServices* pApp = TarvikApp();
        if (AMainFrameServices* pMain = pApp ? pApp->GetMainFrame() : nullptr)
            pMain->ShowOutput(&runner.GetError());
        return FALSE;
    }
    pConnection->Commit();
    CString number = bNumbered ? runner.GetParameter(0) : CString();
    number.Trim();
    if (!number.IsEmpty())
    {
        m_newJob = number;
        RefillControl(IDC_JOB);
        // A job the list does not show yet is still the one the reload reads.
        if (m_jobCombo.SelectItem(number) < 0)
            m_jobCombo.SetWindowText(number);
    }
    return TRUE;
}

// ---- Handlers ----------------------------------------------------------------------------------

void AOracleJobDlg::OnCalendar()
{
    ACalendarDlg calendar(this);
    if (calendar.DoModal() != IDOK)
        return;
    const COleDateTime day = calendar.GetDate();
    CString date;
    date.Format("%i-%i-%i", day.GetMonth(), day.GetDay(), day.GetYear());
    m_dateEdit.SetWindowText(date);
}

void AOracleJobDlg::OnIntervalTemplate()
{
    const int nIndex = m_templateCombo.GetCurSel();
    if (nIndex >= 0 && nIndex < 4)
        m_intervalEdit.SetWindowText(kIntervals[nIndex]);
}

void AOracleJobDlg::OnJobSelected()
{
    ReloadObject(nullptr, nullptr);
}
