// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTableColumn — its row of the node kit (the facts of the table
// column) and the mark as unused.
#include "AOracle/ATreeOracleTableColumn.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

IMPLEMENT_DYNCREATE(ATreeOracleTableColumn, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTableColumn);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTableColumn", .nElementType = ATreeOracleTableColumn::kElementType,
    .nMultiSelectCommands = 1026, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 162, .nImage = 18,
    .nParameters = 3, .nRequiredParameters = 3,
    .commands = {.menu = {{32937}}, .focus = {32937}},
    .object = {.bObject = TRUE}};
// clang-format on
constexpr int kTableParameter = 2;
} // namespace

ATreeOracleTableColumn::ATreeOracleTableColumn(const CString* pOwner, const CString* pTableName,
                                               const CString* pColumnName)
{
    InitializeNode(kRow, {pOwner, pColumnName, pTableName});
}

void ATreeOracleTableColumn::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    const CString table = StoredValue(kTableParameter);
    SetTableName(&table);
}

BOOL ATreeOracleTableColumn::MarkColumnDrop()
{
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    return pConnection &&
           AOracleUtil().SetUnusedColumn(pConnection, GetSchema(), GetTableName(), GetObjectName(), TRUE);
}
