// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeBodyRoot — its row of the node kit: the block of the type body
// folder.
#include "AOracle/ATreeOracleTypeBodyRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleTypeBody.h"
#include "DDLGenerator/AOracleTypeBodyDDL.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeBodyRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeBodyRoot);

namespace
{
using Row = ATreeNodeRow;

// Extract-all reads the same list (its first column).
#define TYPE_BODY_LIST                                                                                       \
    "SELECT object_name,        status FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = "   \
    "'TYPE BODY' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name " \
    "= "                                                                                                     \
    "o.object_name ) ORDER BY object_name"
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeBodyRoot", .nElementType = 133, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 700, .nIconId = 189, .nImage = 35, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = TYPE_BODY_LIST,
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE BODY' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name )",
                  .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeOracleTypeBody",
                  .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleTypeBody::TakeRowValidity},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 696}, {1182, 1452}, {32843, 697}},
                 .focus = {32910, 32909, 32843, 32846, 32856}},
    .extract = {.pszList = TYPE_BODY_LIST, .pfnNewGenerator = Row::NewGenerator<AOracleTypeBodyDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
#undef TYPE_BODY_LIST
} // namespace

ATreeOracleTypeBodyRoot::ATreeOracleTypeBodyRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

void ATreeOracleTypeBodyRoot::OnNewObject()
{
    NewStoredUnit(166, 7);
}
