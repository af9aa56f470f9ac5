// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLTable — its row of the node kit.
#include "AMSSQL/ATreeMSSQLTable.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AMSSQLTableDDL.h"

#include "core/StringTable.h"

// Makes the tree node of one SQL Server table from a constant row and adds the two statements that
// change the table on the server. The constructor stores database, table and owner; the row hands
// these on to the four folders, and drop and truncate build their qualified name from them. Both
// report success or the server's text through ShowOutputText.
IMPLEMENT_DYNCREATE(ATreeMSSQLTable, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLTable);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLTable", .nElementType = 704, .nMultiSelectCommands = 5121, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 972, .nImage = 155, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeMSSQLTableColumnRoot", "ATreeMSSQLTableConstraintRoot", "ATreeMSSQLTableTriggerRoot",
                                "ATreeMSSQLTableIndexRoot"},
                .parameters = {Row::Own(0), Row::Own(1), Row::Own(2)}},
    .commands = {.menu = {{1147, 0}, {32846, 0, Row::kNeedsConnection}, {32845, 678}, {32837, 0}, {8870, 0}},
                 .focus = {32837, 32845, 32846, 8870}},
    .object = {.bObject = TRUE, .pfnNewGenerator = Row::NewGenerator<AMSSQLTableDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLTable::ATreeMSSQLTable(const CString* pDatabase, const CString* pTable, const CString* pOwner)
    : ATreeMSSQLElement(2)
{
    InitializeNode(kRow, {pDatabase, pTable, pOwner});
}

void ATreeMSSQLTable::OnExpanding()
{
    ExpandFolders(TRUE);
}

BOOL ATreeMSSQLTable::OnDropObject()
{
    CString error;
    // The name carries its database, as in [shop].[dbo].[Orders], so the statement does not depend
    // on which database the session has current.
    if (!ExecuteHeld(GetConnection(),
                     "DROP TABLE " + QualifiedTable(GetSchema(), GetOwner(), GetObjectName()), error))
    {
        ShowOutputText(error);
        return FALSE;
    }
    CString text;
    text.Format(AfxLoadText(5075), GetSchema().GetString(),
                GetObjectName().GetString()); // "Table %s.%s has been dropped"
    ShowOutputText(text);
    // Reached only once the server has dropped the table; a refusal returns earlier, so the node
    // stays.
    ATreeElement::OnDropObject();
    return TRUE;
}

// The tree needs no update: TRUNCATE removes rows, while the columns, constraints, triggers and
// indexes shown below the node remain.
int ATreeMSSQLTable::OnTruncateObject()
{
    CString error;
    if (ExecuteHeld(GetConnection(),
                    "TRUNCATE TABLE " + QualifiedTable(GetSchema(), GetOwner(), GetObjectName()), error))
    {
        CString text;
        text.Format(AfxLoadText(1790), GetObjectName().GetString()); // "Table %s has been truncated"
        ShowOutputText(text);
    }
    else
        ShowOutputText(error);
    return 0;
}
