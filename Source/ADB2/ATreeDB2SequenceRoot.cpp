// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2SequenceRoot — its row of the node kit.
#include "ADB2/ATreeDB2SequenceRoot.h"

#include "AClassRegistrar.h"

// Builds a schema's folder of sequences from one constant row: the constructor hands kRow and the
// schema to InitializeNode, and the row's statements count and list that schema's entries in
// sysibm.syssequences.
IMPLEMENT_DYNCREATE(ATreeDB2SequenceRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2SequenceRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2SequenceRoot", .nElementType = 827, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 669,
    .nIconId = 5272, .nImage = 198, .nParameters = 1, .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT seqname FROM   sysibm.syssequences WHERE  seqschema = '%s'",
                  .pszCount = "SELECT COUNT(1) FROM   sysibm.syssequences WHERE  seqschema = '%s'",
                  .fill = {0}, .nColumns = 1, .pszChildClass = "ATreeDB2Sequence", .childParameters = {Row::Own(0), Row::Column(0)}},
    .commands = {.menu = {{32846, 0, ATreeNodeRow::kNeedsConnection}, {32843, 666}}, .focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// The schema becomes stored parameter 0, which fills the placeholder of both statements and goes
// to each child ahead of the fetched name: schema APP and row SEQ1 make a child from APP, SEQ1.
ATreeDB2SequenceRoot::ATreeDB2SequenceRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}
