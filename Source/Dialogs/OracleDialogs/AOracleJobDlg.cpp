// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle schema object forms: AOracleJobDlg, the job form (see AOracleJobDlg.h).
#include "Dialogs/OracleDialogs/AOracleJobDlg.h"

#include "Services/AMainFrameServices.h"
#include "Frames/ATabFrm.h"
#include "Services/ATarvikAppServices.h"
#include "SqlEditor/CSampleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/ACalendarDlg.h"
#include "Forms/ADialogController.h"
#include "Windows/ViewContainer.h"

#include "core/COleDateTime.h"
#include "ui/DialogDataExchange.h"

namespace
{
using Dlg = AOracleJobDlg;
using Sql = AOracleJobSql;

constexpr UINT kTypeText = 836; // "Job"
constexpr UINT kFirstTemplateText =
    1269; // "Every day", "Every Sunday", "Every day at 6am", "Every half hour"
constexpr UINT kNotAJobNumber = 61430;
constexpr int kJobImage = 165;
// The SELECT columns read after a load: the job's owner and its text.
constexpr int kOwnerColumn = 1;
constexpr int kJobTextColumn = 13;

// The intervals of the four templates, in the order of their texts.
constexpr const char* kIntervals[] = {"TRUNC(SYSDATE+1)", "NEXT_DAY(TRUNC(SYSDATE), 'SUNDAY')",
                                      "TRUNC(SYSDATE+1)+6/24", "SYSDATE+30/1440 "};

const DWORD kHelpIds[] = {1489, 6001, 1012, 6002, 1000, 6004, 280,  6005, 282,  6006, 1093,
                          6007, 283,  6008, 284,  6009, 287,  6010, 288,  6011, 1598, 6012,
                          1599, 6013, 1597, 6014, 1090, 6015, 1091, 6016, 0,    0};

// The jobs of the view the form reads.
CString jobLookup(const AControlBindingRow::Context& context)
{
    return Sql::BuildJobLookup(Sql::JobTable(context.pForm ? context.pForm->GetElementType() : -1));
}

// clang-format off
// The owner (read without a control), the job chosen in create mode only, the edits in column
// order (only the next run and the interval can be edited), the job's text (read without a
// control); the parse choice is not filled, its rows only disable it in alter mode. The rows after
// the job keep its picture.
const AControlBindingRow kBindings[] = {
    {.kind = DCI_VALUE, .column = kOwnerColumn},
    {.kind = DCI_ICONCOMBO, .control = Dlg::IDC_JOB, .column = 2, .picture = kJobImage, .upperCase = TRUE,
     .noAutoNone = TRUE, .lookupHook = jobLookup, .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_LAST_DATE, .column = 3, .picture = kJobImage, .onCreate = FALSE,
     .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_LAST_TIME, .column = 4, .picture = kJobImage, .onCreate = FALSE,
     .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_THIS_DATE, .column = 5, .picture = kJobImage, .onCreate = FALSE,
     .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_THIS_TIME, .column = 6, .picture = kJobImage, .onCreate = FALSE,
     .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_DATE, .column = 7, .picture = kJobImage},
    {.kind = DCI_EDIT, .control = Dlg::IDC_TIME, .column = 8, .picture = kJobImage},
    {.kind = DCI_EDIT, .control = Dlg::IDC_TOTAL_TIME, .column = 9, .picture = kJobImage, .onCreate = FALSE,
     .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_BROKEN, .column = 10, .picture = kJobImage, .onCreate = FALSE,
     .onAlter = FALSE},
    {.kind = DCI_EDIT, .control = Dlg::IDC_INTERVAL, .column = 11, .picture = kJobImage},
    {.kind = DCI_EDIT, .control = Dlg::IDC_FAILURES, .column = 12, .picture = kJobImage, .onCreate = FALSE,
     .onAlter = FALSE},
    {.kind = DCI_VALUE, .column = kJobTextColumn, .picture = kJobImage},
    {.kind = DCI_VALUE, .control = Dlg::IDC_PARSE, .picture = kJobImage, .onAlter = FALSE},
    {.kind = DCI_VALUE, .control = Dlg::IDC_NO_PARSE, .picture = kJobImage, .onAlter = FALSE},
};

// "Job : [%s.%s] / Oracle Database %s - %s" of the database's jobs folder (204); "Job". The SELECT
// depends on the node the form was opened for (InitializeController).
const AFormView::FormRow kForm = {
    .templateId = 30010, .titleFormat = 828, .ownerElementType = 204, .typeText = kTypeText, .helpId = 6000,
    .helpIds = kHelpIds, .syntax = 2, .bindings = kBindings};
// clang-format on

} // namespace

IMPLEMENT_DYNCREATE(AOracleJobDlg, AFormView)

BEGIN_MESSAGE_MAP(AOracleJobDlg, AFormView)
ON_BN_CLICKED(AOracleJobDlg::IDC_CALENDAR, OnCalendar)
ON_CBN_SELCHANGE(AOracleJobDlg::IDC_TEMPLATES, OnIntervalTemplate)
END_MESSAGE_MAP()

AOracleJobDlg::AOracleJobDlg() : AFormView(kForm) {}

// ---- Statement texts ---------------------------------------------------------------------------

CString AOracleJobDlg::GetStatementJobText()
{
    auto* pFrame = dynamic_cast<ATabFrm*>(GetParentFrame());
    if (auto* pPage = pFrame ? dynamic_cast<CSampleView*>(pFrame->GetTabView(kSourcePage)) : nullptr)
        return pPage->GetSourceText();
    return m_jobText;
}

AOracleJobSql::Values AOracleJobDlg::ReadValues()
{
    Sql::Values values;
    if (!GetSafeHwnd())
        return values;
    values.job = WindowText(&m_jobCombo);
    values.job.Trim();
    values.what = GetStatementJobText();
    values.date = WindowText(&m_dateEdit);
    values.time = WindowText(&m_timeEdit);
    values.interval = WindowText(&m_intervalEdit);
    values.parse = m_parseRadio.GetCheck() == BST_CHECKED;
    return values;
}

CString AOracleJobDlg::GetCreateSQL(BOOL bFormatted)
{
    return Sql::BuildSubmitSQL(ReadValues(), GetLineSeparator(bFormatted));
}

CString AOracleJobDlg::GetAlterSQL(BOOL bFormatted)
{
    return Sql::BuildChangeSQL(ReadValues(), GetLineSeparator(bFormatted));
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

void AOracleJobDlg::InitializeController(CString* pSchema, CString* pName)
{
    AFormView::InitializeController(pSchema, pName);
    // The form reads the jobs view of the node it was opened for.
    CString sql = Sql::BuildSelectSQL(Sql::JobTable(GetElementType()), pName ? *pName : CString());
    GetDialogController()->SetSQL(&sql);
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
    m_jobText = GetColumnValue(kJobTextColumn);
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
        schema = GetColumnValue(kOwnerColumn);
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

int AOracleJobDlg::refuseJobNumber(BOOL bEmptyAllowed, int nStatus)
{
    CString job = WindowText(&m_jobCombo);
    job.Trim();
    if ((bEmptyAllowed && job.IsEmpty()) || Sql::IsJobNumber(job))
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
