// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlDatabaseRoot — its row of the node kit.
#include "AMySql/ATreeMySqlDatabaseRoot.h"

#include "AClassRegistrar.h"
#include "DBUtilities/AMySqlUtil.h"
#include "Kernel/AMySqlConnection.h"

IMPLEMENT_DYNCREATE(ATreeMySqlDatabaseRoot, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMySqlDatabaseRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMySqlDatabaseRoot", .nElementType = 301, .nMultiSelectCommands = 1024, .bFolder = TRUE,
    .nLabel = 385, .nIconId = 245, .nImage = 55,
    .expansion = {.pszList = "SHOW DATABASES ", .bCountListRows = TRUE,
                  .pszChildClass = "ATreeMySqlDatabase", .childParameters = {Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32929, 0}}, .focus = {32848, 32929, 32846}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMySqlDatabaseRoot::ATreeMySqlDatabaseRoot()
{
    InitializeNode(kRow, {});
}

BOOL ATreeMySqlDatabaseRoot::OnExtractObject()
{
    ATreeElement::OnExtractObject();
    auto* pMySql = dynamic_cast<AMySqlConnection*>(GetConnection());
    return pMySql ? AMySqlUtil().ExtractAllDatabases(pMySql) : FALSE;
}
