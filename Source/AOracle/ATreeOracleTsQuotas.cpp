// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTsQuotas — its row of the node kit.
#include "AOracle/ATreeOracleTsQuotas.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTsQuotas, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTsQuotas);

namespace
{
// A leaf that only shows its figure: no form, no drop, no extract.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTsQuotas", .nElementType = 189, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 285, .nImage = 68, .nParameters = 2,
    .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleTsQuotas::ATreeOracleTsQuotas(const CString* pSchema, const CString* pTablespace)
{
    InitializeNode(kRow, {pSchema, pTablespace});
}
