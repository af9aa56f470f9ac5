// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: the family's descriptor, its form element and its drops.
#include "ADB2/ATreeDB2Element.h"

#include "Services/ATarvikAppServices.h"

// clang-format off
const ATreeFamily kDB2Family = {
    .menu = {{32848}},   // Refresh current node
    .focusOn = {32848},  // Refresh
    .reading = {.bReadAhead = TRUE},
    .answers = {.leaf = {0, -1}},
    .leafExpansion = {.bDropsPlaceholder = TRUE},
    .refresh = {.eExpandAgain = ATreeFamily::kFolders}};
// clang-format on

namespace
{
// The node as the form element, in the mode given (no form opens: there is no DB2 form).
void RecordFormElement(ATreeElement* pNode, BOOL bAlter)
{
    if (ATarvikAppServices* pApp = TarvikApp())
    {
        pApp->SetFormElement(pNode, FALSE);
        pApp->SetAlterMode(bAlter);
    }
}
} // namespace

void ATreeDB2Element::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    RecordFormElement(this, TRUE);
    MarkDoubleClicked();
}

void ATreeDB2Element::OnNewObject()
{
    RecordFormElement(this, FALSE);
}

void ATreeDB2Element::OnAlterObject()
{
    RecordFormElement(this, TRUE);
}

BOOL ATreeDB2Element::OnExtractObject()
{
    return TRUE;
}

CString ATreeDB2Element::Delimited(const CString& name)
{
    CString inner = name;
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

CString ATreeDB2Element::DropStatement()
{
    const ATreeNodeRow* pRow = GetNodeRow();
    if (pRow == nullptr || pRow->object.pszDropPrefix == nullptr)
        return CString();
    CString statement = pRow->object.pszDropPrefix + Delimited(GetSchema());
    if (pRow->nObjectNameParameter != ATreeNodeRow::kNone)
        statement += "." + Delimited(GetObjectName());
    return statement;
}

BOOL ATreeDB2Element::OnDropObject()
{
    // A clone leaves the project; the object stays on the server. A root is disconnected instead.
    if (IsClone() || IsConnectionRoot())
        return TRUE;
    const CString statement = DropStatement();
    if (statement.IsEmpty())
        return RefuseDrop();
    // The session runs without autocommit: the confirmed drop is committed at once.
    return RunDropStatement(statement, RowDropMessage(CString()), TRUE);
}
