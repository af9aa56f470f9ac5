// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2FunctionRoot — its row of the node kit.
#include "ADB2/ATreeDB2FunctionRoot.h"

#include "AClassRegistrar.h"

// Describes a schema's function folder as data: the constructor hands kRow to the kit, whose list
// and count statements both take the schema from stored parameter 0. A function node needs two
// parameters, so a listed row FN1 under schema APP gives it APP from the folder and FN1 from
// column 0.
IMPLEMENT_DYNCREATE(ATreeDB2FunctionRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2FunctionRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2FunctionRoot", .nElementType = 823, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 602,
    .nIconId = 5266, .nImage = 196, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT funcname FROM   syscat.functions WHERE  funcschema = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.functions WHERE  funcschema = '%s'",
                  .fill = {0}, .nColumns = 1, .pszChildClass = "ATreeDB2Function", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 599}}, .focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// The null default must stay, because IMPLEMENT_DYNCREATE creates the object with no arguments.
ATreeDB2FunctionRoot::ATreeDB2FunctionRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
