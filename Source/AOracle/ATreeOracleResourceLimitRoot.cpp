// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleResourceLimitRoot — its row of the node kit.
#include "AOracle/ATreeOracleResourceLimitRoot.h"

#include "AClassRegistrar.h"

// Describes the folder of the login user's resource limits. The list selects two columns: the
// resource name becomes the child's second parameter, and TakeLimit joins both into the child's
// label.
IMPLEMENT_DYNCREATE(ATreeOracleResourceLimitRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleResourceLimitRoot);

namespace
{
using Row = ATreeNodeRow;
// The label "resource=limit".
void TakeLimit(ATreeElement& child, const std::vector<CString>& row)
{
    CString label;
    // A row of "CPU_PER_SESSION" and "UNLIMITED" gives "CPU_PER_SESSION=UNLIMITED"; with one
    // column the text ends at the equals sign. row[0] is read unchecked, so the row must not be
    // empty.
    label.Format("%s=%s", row[0].GetString(), row.size() > 1 ? row[1].GetString() : "");
    child.SetName(label);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleResourceLimitRoot", .nElementType = 186, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nLabel = 661, .nIconId = 284, .nImage = 67,
    .expansion = {.pszList = "SELECT resource_name,        limit FROM   user_resource_limits ORDER BY resource_name",
                  .pszCount = "SELECT COUNT(1) FROM   user_resource_limits", .nColumns = 2,
                  .pszChildClass = "ATreeOracleResourceLimit", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = TakeLimit},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleResourceLimitRoot::ATreeOracleResourceLimitRoot()
{
    // user_resource_limits already covers just the login user, so no owner is needed.
    InitializeNode(kRow);
}
