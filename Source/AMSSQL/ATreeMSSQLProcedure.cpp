// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLProcedure — its row of the node kit.
#include "AMSSQL/ATreeMSSQLProcedure.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AMSSqlUtil.h"

#include "core/StringTable.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLProcedure, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLProcedure);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLProcedure", .nElementType = 708, .nMultiSelectCommands = 1, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 974, .nImage = 157, .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeMSSQLArgumentRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 651}, {32840, 652}, {32843, 653}, {32844, 654}, {32845, 655}},
                 .focus = {32840, 32843, 32844, 32845, 32846, 32856}},
    .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLProcedure::ATreeMSSQLProcedure(const CString* pDatabase, const CString* pProcedure)
{
    InitializeNode(kRow, {pDatabase, pProcedure});
}

void ATreeMSSQLProcedure::OnExpanding()
{
    ExpandFolders(TRUE);
}

void ATreeMSSQLProcedure::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    Trace("AMSSQLProcedure::OnDblclk -> Enter dbclk routine");
    ATreeMSSQLElement::OnDblclk();
}

BOOL ATreeMSSQLProcedure::OnDropObject()
{
    // Without the switch the same name could be another database's procedure: nothing is sent.
    CString error;
    const BOOL bDropped = ExecuteInDatabase(
        GetSchema(), GetConnection(), "DROP PROCEDURE  " + AMSSqlUtil::QuoteName(GetObjectName()), error);
    if (bDropped)
    {
        CString text;
        text.Format(AfxLoadText(5053), GetSchema().GetString(),
                    GetObjectName().GetString()); // "Procedure %s.%s has been dropped"
        ShowOutputText(text);
    }
    else
        ShowOutputText(error);
    ATreeMSSQLElement::OnDropObject();
    return bDropped;
}
