// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2ProcedureRoot — its row of the node kit.
#include "ADB2/ATreeDB2ProcedureRoot.h"

#include "AClassRegistrar.h"

// Describes a schema's procedure folder: kRow holds the statements and the child class, and the
// constructor binds the node to it. Each procname becomes parameter 1 of an ATreeDB2Procedure,
// after the folder's schema as parameter 0; that order must match the child's own row. There is no
// ORDER BY, so the server decides the order in which rows arrive.
IMPLEMENT_DYNCREATE(ATreeDB2ProcedureRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2ProcedureRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2ProcedureRoot", .nElementType = 821, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 518,
    .nIconId = 5265, .nImage = 195, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT procname FROM   syscat.procedures WHERE  procschema = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.procedures WHERE  procschema = '%s'",
                  .fill = {0}, .nColumns = 1, .pszChildClass = "ATreeDB2Procedure", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 653}}, .focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2ProcedureRoot::ATreeDB2ProcedureRoot(const CString* pSchema)
{
    // One pointer is passed because kRow declares one parameter, the one that .fill puts into
    // '%s'.
    InitializeNode(kRow, {pSchema});
}
