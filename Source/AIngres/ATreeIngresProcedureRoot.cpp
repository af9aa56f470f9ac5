// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresProcedureRoot — its row of the node kit.
#include "AIngres/ATreeIngresProcedureRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresProcedureRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresProcedureRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresProcedureRoot", .nElementType = 911, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 518, .nIconId = 5343, .nImage = 213, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT DISTINCT procedure_name,         procedure_owner FROM   iiprocedures ORDER BY procedure_name",
                  .pszCount = "SELECT COUNT(1)  FROM   iiprocedures", .fill = {}, .nColumns = 2,
                  .pszChildClass = "ATreeIngresProcedure", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresProcedureRoot::ATreeIngresProcedureRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
    if (pSchema == nullptr)
        MarkReadFromProject();
}
