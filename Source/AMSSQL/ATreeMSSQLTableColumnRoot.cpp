// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTableColumnRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTableColumnRoot.h"

#include "AClassRegistrar.h"
#include "AMSSQL/ATreeMSSQLTableColumn.h"

// Lists and counts the columns of one table for its folder node. Both statements use the same
// joins and conditions, so the count agrees with the list. The fill {1, 2, 1} gives table, owner,
// table: for dbo and Orders, o.name = 'Orders' with the id of [dbo].[Orders], which keeps out an
// Orders of another owner. The type sysname is excluded because it shares nvarchar's xtype and
// would return an nvarchar column twice.
IMPLEMENT_DYNCREATE(ATreeMSSQLTableColumnRoot,
                    ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTableColumnRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTableColumnRoot", .nElementType = 715, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 1070, .nIconId = 978, .nImage = 161, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT c.name,        t.name,        c.length,        c.xprec,        c.scale,        c.isnullable FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = '%s' AND    o.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s')) AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype ORDER BY c.colid",
                  .pszCount = "SELECT COUNT(1) FROM   syscolumns c, sysobjects o, systypes t WHERE  c.id = o.id AND    o.name = '%s' AND    o.id = OBJECT_ID(QUOTENAME('%s') + '.' + QUOTENAME('%s')) AND    t.name <> 'userdef' AND    t.name <> 'sysname' AND    c.xtype = t.xtype",
                  .fill = {1, 2, 1}, .nColumns = 6, .pszChildClass = "ATreeMSSQLTableColumn",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeMSSQLTableColumn::NameWithDefinition},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// The 2 given to the base is the owner's position among the stored parameters; the row requires
// only the first two, so the owner may be missing.
ATreeMSSQLTableColumnRoot::ATreeMSSQLTableColumnRoot(const CString* pDatabase, const CString* pTable,
                                                     const CString* pOwner)
    : ATreeMSSQLElement(2)
{
    InitializeNode(kRow, {pDatabase, pTable, pOwner});
}
