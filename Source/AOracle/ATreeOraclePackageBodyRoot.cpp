// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageBodyRoot — its row of the node kit: the block of the package body folder.
#include "AOracle/ATreeOraclePackageBodyRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOraclePackageBodyDDL.h"

// Hands the node kit one constant row that counts, lists and extracts a schema's package bodies,
// and adds a method of its own only for creating a unit. The list reads two columns: object_name
// becomes the child's second parameter after the owner, and status is left to the TakeValidStatus
// callback, so the column order matters. The extraction list needs no status and reads names
// alone.
IMPLEMENT_DYNCREATE(ATreeOraclePackageBodyRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageBodyRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageBodyRoot", .nElementType = 116, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 643, .nIconId = 144, .nImage = 4, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PACKAGE BODY' ORDER BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type ='PACKAGE BODY'", .fill = {0},
                  .nColumns = 2, .pszChildClass = "ATreeOraclePackageBody", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 630}, {1182, 1450}, {32843, 632}},
                 .focus = {32773, 32910, 32909, 32843, 32846, 32856}},
    .extract = {.pszList = "SELECT object_name " "FROM   sys.all_objects " "WHERE  owner = '%s' " "AND    object_type = 'PACKAGE BODY' " "ORDER BY object_name",
                .pfnNewGenerator = Row::NewGenerator<AOraclePackageBodyDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackageBodyRoot::ATreeOraclePackageBodyRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

void ATreeOraclePackageBodyRoot::OnNewObject()
{
    // The pair matches kUnitKind and kEditorTemplate in ATreeOraclePackageBody.cpp, which are
    // local to that file; change both places together, or folder and node would open different
    // editors for a new unit.
    NewStoredUnit(115, 5);
}
