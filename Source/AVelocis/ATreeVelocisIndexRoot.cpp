// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Velocis support: ATreeVelocisIndexRoot — its row of the node kit.
#include "AVelocis/ATreeVelocisIndexRoot.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeVelocisIndexRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeVelocisIndexRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeVelocisIndexRoot", .nElementType = 418, .bFolder = TRUE, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nLabel = 849, .nIconId = 839, .nImage = 115, .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT si.name FROM   sysindex si, systable st WHERE  si.dbid = %s AND    si.dbid = st.dbid AND    si.tableid = st.tableid AND    st.name = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   sysindex si, systable st WHERE  si.dbid = %s AND    si.dbid = st.dbid AND    si.tableid = st.tableid AND    st.name = '%s'",
                  .fill = {2, 1}, .pszChildClass = "ATreeVelocisIndex", .childParameters = {Row::Own(0), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeVelocisIndexRoot::ATreeVelocisIndexRoot() : ATreeVelocisElement(2)
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeVelocisIndexRoot::ATreeVelocisIndexRoot(const CString* pSchema, const CString* pTable, int nDatabaseId)
    : ATreeVelocisElement(2)
{
    const CString id = DatabaseIdText(nDatabaseId);
    InitializeNode(kRow, {pSchema, pTable, &id});
}
