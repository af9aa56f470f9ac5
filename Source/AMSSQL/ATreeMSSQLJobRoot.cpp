// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLJobRoot — its row of the node kit.
#include "AMSSQL/ATreeMSSQLJobRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLJobRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLJobRoot);

namespace
{
using Row = ATreeNodeRow;
// Columns job name and status text: the label.
void NameJob(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 2)
        child.SetName(row[0] + " " + row[1]);
}

// The jobs with the outcomes of their latest day of runs.
#define MSSQL_JOBS                                                                                           \
    "SELECT DISTINCT j.Name,                 CASE h.run_status                        WHEN 0 THEN "          \
    "'(Failed)'  \t\t\t\t\t   WHEN 1 THEN '(Successful)'  \t\t\t\t\t   WHEN 3 THEN '(Cancelled)'  "          \
    "\t\t\t\t\t   WHEN 4 THEN '(In Progress)'  \t\t\t    END AS JobStatus FROM msdb..sysJobHistory h, "      \
    "msdb..sysJobs j WHERE j.job_id = h.job_id AND   h.run_date =  (SELECT MAX(hi.run_date) FROM "           \
    "sysJobHistory hi WHERE h.job_id = hi.job_id)"

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLJobRoot", .nElementType = 737, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 1783, .nIconId = 5331, .nImage = 204, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = MSSQL_JOBS " ORDER BY 1",
                  .pszCount = "SELECT COUNT(1) FROM (" MSSQL_JOBS ") jobs",
                  .nColumns = 2, .pszChildClass = "ATreeMSSQLJob",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = NameJob},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLJobRoot::ATreeMSSQLJobRoot(const CString* pDatabase)
{
    InitializeNode(kRow, {pDatabase});
}
