// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableTriggerRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableTriggerRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTrigger.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTableTriggerRoot,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// Columns trigger, deltrig, instrig, updtrig and seltrig: the label.
void NameTrigger(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 5)
        child.SetName(row[0] + " (" + ATreeMSSQLTrigger::FiringWords(row, 1) + ")");
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableTriggerRoot", .nElementType = 717, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 1296, .nIconId = 5210, .nImage = 168, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT name,        deltrig,        instrig,        updtrig,        seltrig  FROM   sysobjects WHERE  parent_obj = %s AND    type = 'TR' ORDER BY name",
                  .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  parent_obj = %s AND    type = 'TR'",
                  .pfnFill = ATreeMSSQLElement::KeepPlaceholder, .nColumns = 5, .pszChildClass = "ATreeMSSQLTrigger",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = NameTrigger},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTableTriggerRoot::ATreeMSSQLTableTriggerRoot(const CString* pDatabase, const CString* pTable,
                                                       const CString* pOwner)
    : ATreeMSSQLElement(2)
{
    InitializeNode(kRow, {pDatabase, pTable, pOwner});
}

ATreeElement::CatalogueReader ATreeMSSQLTableTriggerRoot::Reader()
{
    return ReaderByTableId(GetObjectName(), GetOwner());
}
