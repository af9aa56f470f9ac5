// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeAttributeRoot — its row of the node kit (the block of a type's
// attribute folder) and its attributes' labels.
#include "AOracle/ATreeOracleTypeAttributeRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeOracleTypeAttributeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeAttributeRoot);

namespace
{
using Row = ATreeNodeRow;
enum Column
{
    kName,
    kType,
    kLength,
    kPrecision,
    kScale,
    kColumns
};

void TakeLabel(ATreeElement& child, const std::vector<CString>& row)
{
    child.SetName(ATreeOracleTypeAttributeRoot::AttributeLabel(row));
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeAttributeRoot", .nElementType = 160, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 695, .nIconId = 162, .nImage = 18,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT attr_name,        attr_type_name,        length,        precision,        scale FROM   sys.all_type_attrs WHERE  owner = '%s' AND    type_name = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_type_attrs WHERE  owner = '%s' AND    type_name = '%s'",
                  .fill = {0, 1}, .nColumns = kColumns, .pszChildClass = "ATreeOracleTypeAttribute",
                  .childParameters = {Row::Own(0), Row::Column(kName)}, .pfnChildTakesRow = TakeLabel},
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

CString Value(const std::vector<CString>& row, int nColumn)
{
    CString value = ATreeOracleElement::CatalogueValue(row, static_cast<size_t>(nColumn));
    value.TrimRight();
    return value;
}
} // namespace

ATreeOracleTypeAttributeRoot::ATreeOracleTypeAttributeRoot(const CString* pOwner, const CString* pName)
{
    InitializeNode(kRow, {pOwner, pName});
}

CString ATreeOracleTypeAttributeRoot::AttributeLabel(const std::vector<CString>& row)
{
    // Each row starts without a size: a DATE after a sized attribute has none.
    const CString length = Value(row, kLength), precision = Value(row, kPrecision),
                  scale = Value(row, kScale);
    CString type = Value(row, kType), size;
    if (!length.IsEmpty())
        size.Format("(%s)", length.GetString());
    if (type == "NUMBER" && !precision.IsEmpty())
    {
        if (scale != "0")
            size.Format("(%s,%s)", precision.GetString(), scale.GetString());
        else
            size.Format("(%s)", precision.GetString());
    }
    type.MakeLower();
    CString label;
    label.Format("%s %s%s", Value(row, kName).GetString(), type.GetString(), size.GetString());
    return label;
}
