// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOraclePackageRoot — its row of the node kit: the block of the package folder.
#include "AOracle/ATreeOraclePackageRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOraclePackageDDL.h"

// Describes the folder of one schema's packages as a constant row, which the constructor hands to
// InitializeNode for the node kit to work from. Through fill, stored parameter 0 goes into the %s
// of the count and the list. Each listed row then feeds a child: object_name becomes its second
// parameter and status goes to TakeValidStatus.
IMPLEMENT_DYNCREATE(ATreeOraclePackageRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOraclePackageRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOraclePackageRoot", .nElementType = 117, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 645, .nIconId = 143, .nImage = 3, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PACKAGE' ORDER BY object_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_type = 'PACKAGE'", .fill = {0},
                  .nColumns = 2, .pszChildClass = "ATreeOraclePackage", .childParameters = {Row::Own(0), Row::Column(0)},
                  .pfnChildTakesRow = ATreeOracleElement::TakeValidStatus},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 618}, {1182, 1449}, {32843, 620}},
                 .focus = {32773, 32910, 32909, 32843, 32846, 32856}},
    .extract = {.pszList = "SELECT object_name " "FROM   sys.all_objects " "WHERE  owner = '%s' " "AND    object_type = 'PACKAGE' " "ORDER BY object_name",
                .pfnNewGenerator = Row::NewGenerator<AOraclePackageDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOraclePackageRoot::ATreeOraclePackageRoot(const CString* pSchema)
{
    // The place in the braces is the parameter number: pSchema becomes 0, the index that
    // nSchemaParameter, fill and Row::Own(0) in kRow refer to.
    InitializeNode(kRow, {pSchema});
}

void ATreeOraclePackageRoot::OnNewObject()
{
    // The editor template, 4, is fixed here before the dialog runs, so choosing another kind there
    // does not change which editor opens.
    NewStoredUnit(114, 4);
}
