// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleUserJobRoot — its row of the node kit and its New.
#include "AOracle/ATreeOracleUserJobRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleJob.h"
#include "AOracle/ATreeOracleJobRoot.h"

// Shares its rules with the other job classes: TakeJobRow dresses each child from the row, and
// CanReadUserJobs decides both the menu's access and whether New goes ahead. The children take
// schema user and job number from columns 0 and 1; what and broken are read for TakeJobRow.
IMPLEMENT_DYNCREATE(ATreeOracleUserJobRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleUserJobRoot);

namespace
{
using Row = ATreeNodeRow;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleUserJobRoot", .nElementType = 206, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 1351, .nIconId = 5207, .nImage = 165, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT schema_user,        job,        what,        broken FROM   sys.user_jobs WHERE  schema_user = '%s' ORDER BY 1",
                  .pszCount = "SELECT COUNT(1) FROM   sys.user_jobs WHERE  schema_user = '%s'", .fill = {0},
                  .nColumns = 4, .pszChildClass = "ATreeOracleUserJob",
                  .childParameters = {Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = ATreeOracleJobRoot::TakeJobRow},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 1263}},
                 .focus = {32910, 32909, 32843}, .pfnAccess = ATreeOracleJob::CanReadUserJobs, .focusAccess = {32846}},
    .newObject = {.nFormTemplate = 47, .nNewViewSyntax = 2}, // OpenOracleJobTemplate: AOracleJobDlg
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleUserJobRoot::ATreeOracleUserJobRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

void ATreeOracleUserJobRoot::OnNewObject()
{
    // RefusesNewJob returns true when New must stop, so the base method, which opens the form
    // named in the row, runs only after the access test has passed. Calling the base directly
    // would open the form without that test.
    if (!ATreeOracleJobRoot::RefusesNewJob(*this, ATreeOracleJob::CanReadUserJobs, "sys.user_jobs"))
        ATreeOracleElement::OnNewObject();
}
