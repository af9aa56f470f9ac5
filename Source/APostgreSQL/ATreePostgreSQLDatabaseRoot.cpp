// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLDatabaseRoot — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLDatabaseRoot.h"

#include "AClassRegistrar.h"
#include "APostgreSQL/ATreePostgreSQLDatabase.h"

// Describes the folder that lists the server's databases, as a constant row given to
// InitializeNode. The statements have no %s and the folder stores no parameters, since nothing is
// filtered by owner. The columns come as name, flag, owner id, but the child stores name, owner
// id, flag, hence Column(0), Column(2), Column(1); changing the SELECT order means changing these
// indexes too.
IMPLEMENT_DYNCREATE(ATreePostgreSQLDatabaseRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLDatabaseRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLDatabaseRoot",
    .nElementType = 614,
    .bFolder = TRUE,
    .nLabel = 981,
    .nIconId = 877,
    .nImage = 134,
    .expansion = {.pszList = "SELECT datname, datallowconn, datdba from pg_database order by datname", .pszCount = "SELECT count(1) from pg_database", .pfnFill = ATreePostgreSQLElement::FillLiteral, .nColumns = 3, .pszChildClass = "ATreePostgreSQLDatabase", .childParameters = {Row::Column(0), Row::Column(2), Row::Column(1)}, .pfnChildTakesRow = ATreePostgreSQLDatabase::TakeAcceptsConnections},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLDatabaseRoot::ATreePostgreSQLDatabaseRoot() : ATreePostgreSQLElement(ATreeNodeRow::kNone)
{
    InitializeNode(kRow);
}
