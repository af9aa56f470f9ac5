// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeMethodRoot — its row of the node kit: the block of a type's
// method folder.
#include "AOracle/ATreeOracleTypeMethodRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeMethodRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeMethodRoot);

namespace
{
using Row = ATreeNodeRow;

// "<name>(<method type in lower case>)".
void TakeLabel(ATreeElement& child, const std::vector<CString>& row)
{
    CString name = ATreeOracleElement::CatalogueValue(row, 0),
            type = ATreeOracleElement::CatalogueValue(row, 1);
    name.TrimRight();
    type.TrimRight();
    type.MakeLower();
    CString label;
    label.Format("%s(%s)", name.GetString(), type.GetString());
    child.SetName(label);
}

// The method number (column 3) goes with each method, so that overloads of one name are told apart.
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeMethodRoot", .nElementType = 161, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 701, .nIconId = 252, .nImage = 57,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT method_name,        method_type,        results,        method_no  FROM   sys.all_type_methods WHERE  owner     = '%s' AND    type_name = '%s' ORDER BY method_no",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_type_methods WHERE  owner     = '%s' AND    type_name = '%s'",
                  .fill = {0, 1}, .nColumns = 4, .pszChildClass = "ATreeOracleTypeMethod",
                  .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1), Row::Column(2), Row::Column(3)},
                  .pfnChildTakesRow = TakeLabel},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeOracleTypeMethodRoot::ATreeOracleTypeMethodRoot(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}
