// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleElement — what the nodes of stored code share: a new unit from the
// stored-unit dialog, a unit's source read into its editor, and the call wizard of a standalone
// procedure or function.
#include "AOracle/ATreeOracleElement.h"

#include "AOracleGenerateStub.h"
#include "AStatusBar.h"
#include "ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "Wizard/WizardDlg.h"

#include <cstdlib>
#include <memory>

CString ATreeOracleElement::FormatLiterals(const char* pszFormat, std::initializer_list<CString> values)
{
    CString statement;
    const CString* pValue = values.begin();
    for (const char* p = pszFormat; p && *p; ++p)
    {
        if (p[0] == '%' && p[1] == 's')
        {
            if (pValue != values.end())
            {
                CString value = *pValue++;
                value.Replace("'", "''");
                statement += value;
            }
            ++p;
            continue;
        }
        statement += *p;
    }
    return statement;
}

void ATreeOracleElement::NewStoredUnit(int nUnitKind, int nEditorTemplate)
{
    AOracleSourceDlg dialog(nullptr);
    dialog.SetUnitType(nUnitKind);
    if (dialog.DoModal() != IDOK)
        return;
    SetSourceText(dialog.GetSourceText());
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp == nullptr)
        return;
    pApp->SetFormElement(this, FALSE);
    pApp->SetNewViewSyntax(2);
    pApp->SetAlterMode(FALSE);
    pApp->SetNextDocumentName(CString());
    pApp->OpenForm(nEditorTemplate);
}

void ATreeOracleElement::LoadStoredUnit(const char* pszSourceQuery, const char* pszCountQuery,
                                        int nEditorTemplate)
{
    AUtil util;
    util.SetCursor(IDC_WAIT);
    SetSourceText(CString());
    const CString schema = GetSchema(), name = GetObjectName();
    AConnection* pConnection = GetConnection();
    if (pConnection == nullptr)
    {
        util.SetCursor(IDC_ARROW);
        return;
    }
    // The line count runs on a second cursor of the same connection once the source statement
    // has executed; the worker writes it before it hands over the first block of lines.
    auto pLineCount = std::make_shared<int>(0);
    AStatementRunner runner(pConnection, FormatLiterals(pszSourceQuery, {schema, name}));
    runner.SetCancelCheck(TakeEscapeKey);
    AStatementRunner::WorkerSteps steps;
    steps.fnAfterExecute = [pConnection, pLineCount, count = FormatLiterals(pszCountQuery, {schema, name})]
    {
        AStatementRunner counter(pConnection, count);
        AStatementRunner::Row row;
        if (counter.ReadFirstRow(row) == AStatementRunner::kDone && !row.empty())
        {
            CString text = row[0];
            *pLineCount = text.Trim() == "0" ? 0 : std::atoi(text);
        }
    };
    runner.SetWorkerSteps(std::move(steps));

    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pStatus = pApp ? pApp->GetStatusBar() : nullptr;
    bool bStarted = false, bOwnsProgress = false;
    const CString lineEnd = util.GetLineEnd();
    CString source;
    int nLine = 0;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            if (!bStarted)
            {
                bStarted = true;
                // Another operation's progress display is left alone.
                bOwnsProgress = pStatus && !pStatus->IsProgressActive();
                if (bOwnsProgress)
                    pStatus->BeginProgress(0, *pLineCount);
            }
            for (const AStatementRunner::Row& row : rows)
            {
                CString line = row.empty() ? CString() : row[0];
                if (++nLine == 1)
                    line = AOracleUtil::InsertOwner(line, schema, name);
                source += line + lineEnd;
            }
            if (bOwnsProgress)
                pStatus->SetProgressPos(nLine);
            return true;
        });
    if (bOwnsProgress)
        pStatus->EndProgress();
    if (end != AStatementRunner::kDone)
    {
        // The server's text went to the trace; no window opens.
        util.SetCursor(IDC_ARROW);
        return;
    }
    SetSourceText(source);
    if (pApp)
    {
        pApp->SetFormElement(this, FALSE);
        if (pApp->OpenForm(nEditorTemplate))
            util.BindActiveViewToSelection(0);
    }
    util.SetCursor(IDC_ARROW);
}

void ATreeOracleElement::RunCallWizard(const CString& strTitle, const CString (&captions)[5], int nUnitKind)
{
    ATreeElement::OnExecute();
    WizardDlg wizard(nullptr);
    wizard.SetTitle(&strTitle);
    AOracleProcWizard1 parameters(nullptr);
    AOracleProcWizard2 editorOptions(nullptr);
    AOracleProcWizard3 values(nullptr);
    const CString schema = GetSchema(), name = GetObjectName();
    if (AOracleProcWizard3::HasInArguments(GetConnection(), &schema, &name, FALSE))
    {
        wizard.AddPage(captions[0], &values, AOracleProcWizard3::IDD);
        wizard.AddPage(captions[1], &parameters, AOracleProcWizard1::IDD);
        wizard.AddPage(captions[2], &editorOptions, AOracleProcWizard2::IDD);
    }
    else
    {
        wizard.AddPage(captions[3], &parameters, AOracleProcWizard1::IDD);
        wizard.AddPage(captions[4], &editorOptions, AOracleProcWizard2::IDD);
    }
    if (wizard.DoModal() != IDOK)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp)
        pApp->SetWatchDog(AOracleProcWizard2::GetWatchDog());
    const BOOL bExecuteNow = AOracleProcWizard2::GetExecuteNow() == 1;
    AOracleGenerateStub stub;
    stub.Setup(GetConnection(), &schema, &name, nUnitKind, &parameters, &editorOptions, &values, nullptr,
               !bExecuteNow);
    stub.Generate();
    if (bExecuteNow && pApp)
        pApp->ShowMessage("Direct running not implemented yet ... Sorry !");
    util.SetCursor(IDC_ARROW);
}
