// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTable — its row of the node kit.
#include "AAnalytic/ATreeAnalyticTable.h"

#include "AAnalytic/ATreeAnalyticDependentObjRoot.h"
#include "AAnalytic/ATreeAnalyticGrantRoot.h"
#include "AAnalytic/ATreeAnalyticTableColumnRoot.h"
#include "AAnalytic/ATreeAnalyticTableConstraintRoot.h"
#include "AClassRegistrar.h"
#include "DDLGenerator/AAnalyticTableDDL.h"

// Describes one table to the node kit and makes the folders below it. The row carries the
// commands, the start of the drop statement and the generator, but no expansion statement, so the
// children come from MakeFolders. Both parts rest on the same two stored parameters, 0 the schema
// and 1 the table.
IMPLEMENT_DYNCREATE(ATreeAnalyticTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticTable", .nElementType = 1002, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5362, .nImage = 227, .nParameters = 2,
    .nRequiredParameters = 2,
    .commands = {.menu = {{32837}, {32846, 0, Row::kNeedsConnection}, {32845, 678}},
                 .focus = {32837, 32846, 32845}},
    .object = {.bObject = TRUE, .pszDropPrefix = "DROP TABLE ", .nDropMessage = 5075,
               .pfnNewGenerator = Row::NewGenerator<AAnalyticTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// The null defaults in the declaration make this the constructor without arguments that
// IMPLEMENT_DYNCREATE needs. Leaf::Folders goes with the MakeFolders override below.
ATreeAnalyticTable::ATreeAnalyticTable(const CString* pSchema, const CString* pTable)
    : ATreeAnalyticElement(Leaf::Folders)
{
    InitializeNode(kRow, {pSchema, pTable});
}

void ATreeAnalyticTable::MakeFolders(std::vector<ATreeElement*>& folders)
{
    // The column stays empty: the grants folder takes four values, and a grant on a whole table
    // names no column. The constructors get the addresses of these locals, which end with this
    // call.
    const CString schema = GetSchema(), table = GetObjectName(), column, kind("TABLE");
    folders.push_back(new ATreeAnalyticTableColumnRoot(&schema, &table));
    folders.push_back(new ATreeAnalyticTableConstraintRoot(&schema, &table));
    folders.push_back(new ATreeAnalyticGrantRoot(&schema, &table, &column, &kind));
    folders.push_back(new ATreeAnalyticDependentObjRoot(&schema, &table, &kind));
}
