// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Function — its row of the node kit.
#include "ADB2/ATreeDB2Function.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2Function, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2Function);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2Function", .nElementType = 824, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5266, .nImage = 196,
    .nParameters = 2, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeDB2DependentOnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2Function::ATreeDB2Function(const CString* pSchema, const CString* pName)
{
    InitializeNode(kRow, {pSchema, pName});
}
