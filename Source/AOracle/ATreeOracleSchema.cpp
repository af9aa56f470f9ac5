// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchema — its row of the node kit.
#include "AOracle/ATreeOracleSchema.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleSchema, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleSchema);

namespace
{
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSchema",
                           .nElementType = 121,
                           .nMultiSelectCommands = 1032,
                           .nSchemaParameter = 0,
                           .nIconId = 146,
                           .nImage = 0,
                           .nParameters = 1,
                           .nRequiredParameters = 1};
} // namespace

ATreeOracleSchema::ATreeOracleSchema(const CString* pName)
{
    InitializeNode(kRow, {pName});
}
