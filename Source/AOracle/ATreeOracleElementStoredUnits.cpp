// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleElement — what the nodes of stored code share: a new unit from the
// stored-unit dialog, a unit's source read into its editor, the call wizards of a standalone
// procedure or function and of a package, and the members and folders of a package's
// header side.
#include "AOracle/ATreeOracleElement.h"

#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "AOracle/ATreeOracleDependentOnRoot.h"
#include "AOracle/ATreeOracleGrantMadeRoot.h"
#include "AOracle/ATreeOraclePackageFunction.h"
#include "AOracle/ATreeOraclePackageProcedure.h"
#include "AOracle/AOracleGenerateStub.h"
#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard1.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard2.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard3.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "Dialogs/OracleDialogs/PackageWizardDlg.h"
#include "Wizard/WizardDlg.h"

#include <cstdlib>
#include <memory>

void ATreeOracleElement::NewStoredUnit(int nUnitKind, int nEditorTemplate)
{
    AOracleSourceDlg dialog(nullptr);
    dialog.SetUnitType(nUnitKind);
    if (dialog.DoModal() != IDOK)
        return;
    OpenNewSource(dialog.GetText(), 2, nEditorTemplate);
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
    AStatementRunner runner(pConnection, AOracleUtil::FormatLiterals(pszSourceQuery, {schema, name}));
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::WorkerSteps steps;
    steps.fnAfterExecute =
        [pConnection, pLineCount, count = AOracleUtil::FormatLiterals(pszCountQuery, {schema, name})]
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
    WizardDlg wizard(nullptr);
    RunWizard(wizard, strTitle, captions, nUnitKind, nullptr);
}

void ATreeOracleElement::RunPackageWizard(UINT nFirstCaption, int nUnitKind)
{
    CString title;
    title.Format(303, GetSchema().GetString(), GetObjectName().GetString()); // "Package Wizard for %s.%s"
    CString captions[7];
    for (int i = 0; i < 7; ++i)
        captions[i].LoadString(nFirstCaption + static_cast<UINT>(i)); // "Step 1\tSelect entry point" ...
    PackageWizardDlg wizard;
    AOracleProcWizard4 entryPoint(nullptr);
    RunWizard(wizard, title, captions, nUnitKind, &entryPoint);
}

void ATreeOracleElement::RunWizard(WizardDlg& wizard, const CString& strTitle, const CString* pCaptions,
                                   int nUnitKind, AOracleProcWizard4* pEntryPoint)
{
    ATreeElement::OnExecute();
    wizard.SetTitle(&strTitle);
    AOracleProcWizard1 parameters(nullptr);
    AOracleProcWizard2 editorOptions(nullptr);
    AOracleProcWizard3 values(nullptr);
    values.SetEntryPointPage(pEntryPoint);
    const CString schema = GetSchema(), name = GetObjectName();
    const BOOL bPackage = pEntryPoint != nullptr;
    const BOOL bValues = values.HasInArguments(GetConnection(), &schema, &name, bPackage);
    // The steps with the value page come first in the captions, those without it after them.
    const int nStepsWithValues = bPackage ? 4 : 3;
    const CString* pCaption = bValues ? pCaptions : pCaptions + nStepsWithValues;
    if (pEntryPoint)
        wizard.AddPage(*pCaption++, pEntryPoint, AOracleProcWizard4::IDD);
    if (bValues)
        wizard.AddPage(*pCaption++, &values, AOracleProcWizard3::IDD);
    wizard.AddPage(*pCaption++, &parameters, AOracleProcWizard1::IDD);
    wizard.AddPage(*pCaption, &editorOptions, AOracleProcWizard2::IDD);
    if (wizard.DoModal() != IDOK)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    ATarvikAppServices* pApp = TarvikApp();
    if (pApp)
        pApp->SetWatchDog(editorOptions.GetWatchDog());
    const BOOL bRunNow = editorOptions.IsRunNow();
    AOracleGenerateStub stub;
    stub.Init(GetConnection(), &schema, &name, nUnitKind, &parameters, bValues ? &values : nullptr,
              pEntryPoint, !bRunNow);
    if (bPackage)
        stub.SetPackageMember(TRUE);
    stub.Generate();
    if (bRunNow && pApp)
        pApp->ShowMessage("Direct running not implemented yet ... Sorry !");
    util.SetCursor(IDC_ARROW);
}

void ATreeOracleElement::MakePackageChildren(const CatalogueRow* pRow, std::vector<ATreeElement*>& children)
{
    const CString schema = GetSchema(), package = GetObjectName();
    if (pRow == nullptr)
    {
        const CString type = "PACKAGE";
        children.push_back(new ATreeOracleGrantMadeRoot(&schema, &package));
        children.push_back(new ATreeOracleDependentOnRoot(&schema, &package, &type));
        children.push_back(new ATreeOracleDependentObjectsRoot(&schema, &package, &type));
        return;
    }
    auto column = [pRow](size_t nColumn)
    {
        CString value = CatalogueValue(*pRow, nColumn);
        value.Trim();
        return value;
    };
    const CString owner = column(0), member = column(1), position = column(2), overload = column(3);
    ATreeElement* pMember = nullptr;
    if (position == "0")
    {
        auto* pFunction = new ATreeOraclePackageFunction(&owner, &member, &overload);
        pFunction->SetPackageName(package);
        pMember = pFunction;
    }
    else
    {
        auto* pProcedure = new ATreeOraclePackageProcedure(&owner, &member, &overload);
        pProcedure->SetPackageName(package);
        pMember = pProcedure;
    }
    // The members of an overloaded name are told apart by their number: CALC - 1, CALC - 2.
    pMember->SetName(overload.IsEmpty() ? member : member + " - " + overload);
    children.push_back(pMember);
}

void ATreeOracleElement::ExpandInto(const std::function<void(std::vector<ATreeElement*>& children)>& make)
{
    ExpandOnce(
        [&make](ATreeHost* pWorkBar, ATreeElement* pActive)
        {
            std::vector<ATreeElement*> children;
            make(children);
            for (ATreeElement* pChild : children)
                InsertChild(pChild, pWorkBar, pActive);
            return TRUE;
        });
}
