// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseProcedureRoot — its row of the node kit.
#include "AInterbase/ATreeInterbaseProcedureRoot.h"

#include "AClassRegistrar.h"

// Lists the stored procedures with one two-column catalogue statement and turns each fetched row
// into a child node, whose parameters 0, 1 and 2 are this folder's schema, the fetched name and
// the fetched flag. Neither the list nor the count has a WHERE clause, so both cover the same
// procedures.
IMPLEMENT_DYNCREATE(ATreeInterbaseProcedureRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseProcedureRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseProcedureRoot", .nElementType = 510, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 518, .nIconId = 828, .nImage = 106, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "select rdb$procedure_name, RDB$SYSTEM_FLAG from rdb$procedures order by RDB$PROCEDURE_NAME ASC",
                  .pszCount = "SELECT COUNT(*) FROM   rdb$procedures", .nColumns = 2,
                  .pszChildClass = "ATreeInterbaseProcedure", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseProcedureRoot::ATreeInterbaseProcedureRoot(const CString* pSchema)
{
    // The schema is required but filters neither statement; it is handed on to the children.
    InitializeNode(kRow, {pSchema});
}
