// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTrigger — its row of the node kit, its status and valid texts and
// the image they choose, the body it reads for the trigger form, enable and disable, and the
// drop and extract by the trigger's owner.
#include "AOracle/ATreeOracleTrigger.h"

#include "Windows/AClassRegistrar.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "DDLGenerator/AOracleTriggerDDL.h"
#include "Kernel/AOracleConnection.h"
#include "Base/QuoteIdentifier.h"

IMPLEMENT_DYNCREATE(ATreeOracleTrigger, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTrigger);

namespace
{
using Row = ATreeNodeRow;
// What an enable or disable tells the node (AOracleUtil::EnableTrigger).
[[maybe_unused]] const bool kStateSetterInstalled = []
{
    AOracleUtil::SetTriggerStateSetter(
        [](ATreeOracleTrigger* pNode, const CString& status, BOOL bValid)
        {
            pNode->SetStatus(status);
            pNode->SetValidImage(bValid);
        });
    return true;
}();
constexpr UINT kBodyNotFound = 5069; // "Problems with loading the trigger body."

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTrigger", .nElementType = ATreeOracleTrigger::kElementType,
    .nMultiSelectCommands = 1081, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 154, .nImage = 10,
    .nParameters = 5, .nRequiredParameters = 3,
    // The objects the trigger depends on, by its owner.
    .folders = {.apszClasses = {"ATreeOracleDependentOnRoot"}, .parameters = {Row::Own(2), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 683}, {1182, 1453}, {1153}, {32938, 684},
                          {32939, 685}, {32843, 686}, {32844, 687}, {1154}, {32845, 688}},
                 .focus = {32843, 32844, 32845, 32846, 32939, 32938, 32856}},
    .newObject = {.nFormTemplate = 23}, // CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TRIGGER ", .nDropMessage = 5068},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// The body is a LONG: the statement ends with a blank.
constexpr char kBodyQuery[] =
    "SELECT trigger_body FROM   sys.all_triggers WHERE  owner = '%s' AND    trigger_name = '%s' ";
} // namespace

ATreeOracleTrigger::ATreeOracleTrigger(const CString* pSchema, const CString* pExtraName,
                                       const CString* pName, const CString* pValidText,
                                       const CString* pStatus)
{
    const CString valid = "VALID", enabled = "ENABLED";
    InitializeNode(
        kRow, {pSchema, pName, pExtraName, pValidText ? pValidText : &valid, pStatus ? pStatus : &enabled});
}

void ATreeOracleTrigger::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    const INT_PTR nStored = GetStoredParameters().GetSize();
    if (nStored == 0)
        return; // made without names: the project reader hands them over next
    SetExtraName(StoredValue(kExtraNameParameter));
    // An empty text is kept as it is (an empty status is not enabled); only a missing one is
    // the default.
    if (nStored <= kValidParameter)
        SetStoredStringParameter(CString("VALID"), kValidParameter);
    if (nStored <= kStatusParameter)
        SetStoredStringParameter(CString("ENABLED"), kStatusParameter);
    SetValidFlag(StoredValue(kValidParameter) != "INVALID");
}

void ATreeOracleTrigger::SetStatus(const CString& status)
{
    SetStoredStringParameter(status, kStatusParameter);
}

void ATreeOracleTrigger::SetValidText(const CString& validText)
{
    SetStoredStringParameter(validText, kValidParameter);
    SetValidFlag(validText != "INVALID");
}

CString ATreeOracleTrigger::GetOwner()
{
    const CString owner = GetExtraName();
    return owner.IsEmpty() ? GetSchema() : owner;
}

void ATreeOracleTrigger::SetValidImage(BOOL bValid)
{
    const BOOL bValidText = StoredValue(kValidParameter) != "INVALID";
    const int nImage =
        StoredValue(kStatusParameter) == "ENABLED" ? (bValidText ? 10 : 48) : (bValidText ? 90 : 100);
    ShowValidImage(nImage, bValid);
}

BOOL ATreeOracleTrigger::LoadTriggerBody()
{
    if (GetConnection() == nullptr)
        return FALSE;
    AStatementRunner runner(GetConnection(),
                            AOracleUtil::FormatLiterals(kBodyQuery, {GetOwner(), GetObjectName()}));
    // Read whole, however long: a body cut at a buffer's end would be saved back cut.
    runner.SetPiecewiseLong(TRUE);
    runner.SetCancelCheck(AStatementRunner::TakeEscapeKey);
    AStatementRunner::Row row;
    const AStatementRunner::End end = runner.ReadFirstRow(row);
    if (end == AStatementRunner::kFailed)
    {
        ShowOutputText(runner.GetError());
        return FALSE;
    }
    if (end != AStatementRunner::kDone)
        return FALSE; // broken off: the body stays
    if (row.empty())
    {
        AUtil().ShowErrorById(kBodyNotFound);
        return FALSE;
    }
    SetSourceText(row[0]);
    return TRUE;
}

void ATreeOracleTrigger::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    MarkDoubleClicked();
    LoadTriggerBody();
    OpenObjectForm(TRUE);
}

void ATreeOracleTrigger::OnAlterObject()
{
    LoadTriggerBody();
    ATreeOracleElement::OnAlterObject();
}

void ATreeOracleTrigger::OnNewObject()
{
    SetSourceText("BEGIN");
    ATreeOracleElement::OnNewObject();
}

void ATreeOracleTrigger::SetEnabled(BOOL bEnable)
{
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    if (pConnection == nullptr)
        return;
    AOracleUtil().EnableTrigger(pConnection, this, GetOwner(), GetObjectName(), bEnable, TRUE);
}

void ATreeOracleTrigger::OnEnableObject()
{
    ATreeOracleElement::OnEnableObject();
    SetEnabled(TRUE);
}

void ATreeOracleTrigger::OnDisableObject()
{
    ATreeOracleElement::OnDisableObject();
    SetEnabled(FALSE);
}

BOOL ATreeOracleTrigger::OnExtractObject()
{
    ATreeOracleElement::OnExtractObject();
    AddToExtractList(new AOracleTriggerDDL(GetConnection(), GetOwner(), GetObjectName()));
    return TRUE;
}

CString ATreeOracleTrigger::DropStatement()
{
    AConnection* pConnection = GetConnection();
    return CString(kRow.object.pszDropPrefix) + QuoteIdentifier(pConnection, GetOwner()) + "." +
           QuoteIdentifier(pConnection, GetObjectName());
}

CString ATreeOracleTrigger::DropMessage()
{
    CString message;
    message.Format(kRow.object.nDropMessage, GetOwner().GetString(), GetObjectName().GetString());
    return message;
}
