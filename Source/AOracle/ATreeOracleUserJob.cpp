// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserJob — its row of the node kit.
#include "AOracle/ATreeOracleUserJob.h"

#include "Windows/AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleUserJob, ATreeOracleJob)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleUserJob);

namespace
{
constexpr ATreeNodeRow kRow =
    ATreeOracleJob::JobRow("ATreeOracleUserJob", 205, ATreeOracleJob::CanReadUserJobs);
} // namespace

ATreeOracleUserJob::ATreeOracleUserJob(const CString* pSchemaUser, const CString* pJob)
    : ATreeOracleJob(kRow, pSchemaUser, pJob)
{
}
