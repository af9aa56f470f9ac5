// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableIndexRoot — its row of the node kit.
#include "ADB2/ATreeDB2TableIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeDB2TableIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableIndexRoot);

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
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableIndexRoot", .nElementType = 836, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 1299,
    .nIconId = 5259, .nImage = 189, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT DISTINCT indschema, indname FROM SYSCAT.indexes WHERE tabschema = '%s'AND   tabname = '%s' ",
                  .pszCount = "SELECT COUNT(1) FROM SYSCAT.indexes WHERE tabschema = '%s'AND   tabname = '%s' ",
                  .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeDB2Index", .childParameters = {Row::Column(0), Row::Column(1)}, .pfnChildTakesRow = NameIndex},
    .commands = {.focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2TableIndexRoot::ATreeDB2TableIndexRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}
