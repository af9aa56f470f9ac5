// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresSynonymRoot — its row of the node kit.
#include "AIngres/ATreeIngresSynonymRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeIngresSynonymRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresSynonymRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresSynonymRoot", .nElementType = 907, .bFolder = TRUE, .nSchemaParameter = 0,
    .nLabel = 675, .nIconId = 5354, .nImage = 224, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT DISTINCT synonym_name,         synonym_owner FROM   iisynonyms ORDER BY synonym_name",
                  .pszCount = "SELECT COUNT(1)  FROM   iisynonyms", .fill = {}, .nColumns = 2,
                  .pszChildClass = "ATreeIngresSynonym", .childParameters = {Row::Own(0), Row::Column(0), Row::Column(1)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresSynonymRoot::ATreeIngresSynonymRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
    if (pSchema == nullptr)
        MarkReadFromProject();
}
