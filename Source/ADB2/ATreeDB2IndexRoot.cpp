// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2IndexRoot — its row of the node kit.
#include "ADB2/ATreeDB2IndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2IndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2IndexRoot);

namespace
{
using Row = ATreeNodeRow;
// The index node's label: "<index schema>.<index name>".
void NameIndex(ATreeElement& child, const std::vector<CString>& row)
{
    if (row.size() >= 2)
        child.SetName(row[0] + "." + row[1]);
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2IndexRoot", .nElementType = 807, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 387,
    .nIconId = 5259, .nImage = 189, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT indschema, indname FROM syscat.indexes WHERE indschema = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM syscat.indexes WHERE indschema = '%s'",
                  .fill = {0}, .nColumns = 2, .pszChildClass = "ATreeDB2Index", .childParameters = {Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = NameIndex},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 605}}, .focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2IndexRoot::ATreeDB2IndexRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
