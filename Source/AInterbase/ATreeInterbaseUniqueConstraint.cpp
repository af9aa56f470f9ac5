// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// InterBase support: ATreeInterbaseUniqueConstraint — its row of the node kit.
#include "AInterbase/ATreeInterbaseUniqueConstraint.h"

#include "AClassRegistrar.h"

// Describes the node of one unique constraint, which expands into the columns of the index behind
// it. The statements read the index segments in position order and are filled with stored
// parameter 2, the index name, not with the constraint's own name in parameter 1. Each row becomes
// a table column node with this node's schema.
IMPLEMENT_DYNCREATE(ATreeInterbaseUniqueConstraint, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeInterbaseUniqueConstraint);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeInterbaseUniqueConstraint", .nElementType = 528, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 860, .nImage = 122, .nParameters = 3, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT rdb$field_name FROM   rdb$index_segments WHERE  rdb$index_name = '%s' ORDER BY rdb$field_position",
                  .pszCount = "SELECT COUNT(1) FROM   RDB$INDEX_SEGMENTS WHERE  rdb$index_name = '%s'",
                  .fill = {2}, .pszChildClass = "ATreeInterbaseTableColumn", .childParameters = {Row::Own(0), Row::Column(0)},
                  .nNameColumn = 1},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeInterbaseUniqueConstraint::ATreeInterbaseUniqueConstraint(const CString* pSchema,
                                                               const CString* pConstraint,
                                                               const CString* pIndex)
{
    // The order here is fixed by the row: nObjectNameParameter = 1 takes the constraint and fill =
    // {2} takes the index.
    InitializeNode(kRow, {pSchema, pConstraint, pIndex});
}

ATreeElement* ATreeInterbaseUniqueConstraint::Clone(ATreeElement* pNewParent, AConnection* pConnection)
{
    ATreeElement* pCopy = ATreeInterbaseElement::Clone(pNewParent, pConnection);
    // Runs on the finished copy, so the constraint node being cloned keeps its text.
    LabelCloneWithConnection(pCopy, pConnection);
    return pCopy;
}
