// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLJob — its row of the node kit.
#include "AMSSQL/ATreeMSSQLJob.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLJob, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLJob);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLJob", .nElementType = 712, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5331, .nImage = 204, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLJob::ATreeMSSQLJob(const CString* pDatabase, const CString* pJob)
{
    InitializeNode(kRow, {pDatabase, pJob});
}
