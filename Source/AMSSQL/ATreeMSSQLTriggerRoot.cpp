// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTriggerRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTriggerRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTrigger.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLTriggerRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTriggerRoot);

namespace
{
using Row = ATreeNodeRow;
// Columns trigger, deltrig, instrig, updtrig, seltrig and the table's name: the label.
CString NameTrigger(const std::vector<CString>& row)
{
    if (row.size() < 6)
        return row.empty() ? CString() : row[0];
    // One text made at its length, not a temporary or a regrowth per part.
    const CString words = ATreeMSSQLTrigger::FiringWords(row, 1);
    static const char szOn[] = ") on Table ";
    CString label;
    label.Preallocate(row[0].GetLength() + 2 + words.GetLength() + int(sizeof szOn - 1) + row[5].GetLength());
    label += row[0];
    label += " (";
    label += words;
    label += szOn;
    label += row[5];
    return label;
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTriggerRoot", .nElementType = 717, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1296, .nIconId = 5210, .nImage = 168, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT t.name,        t.deltrig,        t.instrig,        t.updtrig,        t.seltrig,         p.name FROM   sysobjects t LEFT OUTER JOIN sysobjects p ON p.id = t.parent_obj WHERE  t.type = 'TR' ORDER BY t.name",
                  .pszCount = "SELECT COUNT(1) FROM   sysobjects WHERE  type = 'TR'",
                  .nColumns = 6, .pszChildClass = "ATreeMSSQLTrigger",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildName = NameTrigger,
                  .bChildrenOnDemand = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTriggerRoot::ATreeMSSQLTriggerRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
