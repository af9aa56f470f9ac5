// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: the family's descriptor, its folder mark and its drops.
#include "AIngres/ATreeIngresElement.h"

#include "DBUtilities/AIngresUtil.h"

// clang-format off
const ATreeFamily kIngresFamily = {
    .menu = {{32848}},    // Refresh current node
    .focusOn = {32848},   // Refresh
    .focusOff = {32847},  // Object finder
    .reading = {.bShowErrors = TRUE, .nFailedCount = 0},
    .answers = {.leaf = {0, -1}},
    .leafExpansion = {.bNeedsFreeConnection = TRUE, .bDropsPlaceholder = TRUE, .eSort = ATreeFamily::kSortOwn},
    .bProjectFoldersFiltered = TRUE};
// clang-format on

BOOL ATreeIngresElement::IsSystemObject(ATreeElement& node)
{
    return node.StoredValue(2) == "$ingres";
}

CString ATreeIngresElement::DropStatement()
{
    return RowDropStatement(AIngresUtil::QuoteName, CString());
}

BOOL ATreeIngresElement::OnDropObject()
{
    // A root does nothing here; a clone leaves the project and the object stays on the server.
    if (IsConnectionRoot() || IsClone())
        return TRUE;
    const ATreeNodeRow* pRow = GetNodeRow();
    const CString statement = DropStatement();
    if (!statement.IsEmpty())
        return RunDropStatement(statement, RowDropMessage(CString()));
    if (pRow && pRow->object.bObject)
        return RefuseDrop();
    return ATreeElement::OnDropObject();
}

BOOL ATreeIngresElement::OnExtractObject()
{
    return TRUE;
}

void ATreeIngresElement::InitializeClass(CStringArray* pParameters)
{
    ATreeElement::InitializeClass(pParameters);
    if (pParameters == nullptr && GetNodeRow() && GetNodeRow()->bFolder)
        SetRootElement(TRUE);
}
