// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleJob — its row of the node kit.
#include "AOracle/ATreeOracleJob.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleJob, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleJob);

namespace
{
// The valid flag (the job is not broken) picks the image.
int StateImage(ATreeElement& node)
{
    return node.IsValidFlag() ? 165 : 167;
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleJob", .nElementType = 203, .nMultiSelectCommands = 1073,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5207, .nImage = 165, .pfnStateImage = StateImage,
    .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// clang-format on
} // namespace

ATreeOracleJob::ATreeOracleJob(const CString* pSchemaUser, const CString* pJob)
{
    InitializeNode(kRow, {pSchemaUser, pJob});
}
