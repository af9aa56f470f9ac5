// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeRoot — its row of the node kit: the block of the type folder.
#include "AOracle/ATreeOracleTypeRoot.h"

#include "AClassRegistrar.h"
#include "DDLGenerator/AOracleTypeDDL.h"

// Lists and extracts from one query text, the TYPE_LIST macro, so that the scripts cover the same
// types as the child nodes. The count is a separate string that repeats the conditions without the
// ordering; a change to the filter has to be made in both, or the count and the list drift apart.
// The owner, stored parameter 0, fills the single "%s" of the list and count and is handed to each
// child together with the name from column 0.
IMPLEMENT_DYNCREATE(ATreeOracleTypeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeRoot);

namespace
{
using Row = ATreeNodeRow;
// Collection types have a folder of their own; extract-all reads the same list.
#define TYPE_LIST                                                                                            \
    "SELECT object_name FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE' AND    "    \
    "NOT "                                                                                                   \
    "EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name ) "      \
    "ORDER BY "                                                                                              \
    "object_name"
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeRoot", .nElementType = 134, .nMultiSelectCommands = 1032,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 702, .nIconId = 188, .nImage = 34, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = TYPE_LIST,
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_objects o WHERE  owner = '%s' AND    object_type = 'TYPE' AND    NOT EXISTS (  SELECT 1 FROM sys.all_coll_types WHERE owner = o.owner AND type_name = o.object_name )",
                  .fill = {0}, .pszChildClass = "ATreeOracleType", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 691}, {1182, 1451}, {32843, 703}},
                 .focus = {32910, 32909, 32843, 32846, 32856}},
    .extract = {.pszList = TYPE_LIST, .pfnNewGenerator = Row::NewGenerator<AOracleTypeDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
#undef TYPE_LIST
} // namespace

ATreeOracleTypeRoot::ATreeOracleTypeRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

void ATreeOracleTypeRoot::OnNewObject()
{
    // The row has no newObject block and so names no form template, unlike the user and job
    // folders; New is therefore overridden to go through the stored-unit dialog.
    NewStoredUnit(132, 6);
}
