// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeArchiverTable — its row of the node kit.
#include "AArchiver/ATreeArchiverTable.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeArchiverTable, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeArchiverTable);

namespace
{
using Row = ATreeNodeRow;
// A table without archive files (read from a project, or a copy of such a node) shows the plain
// table's images.
BOOL HasNoArchiveFiles(ATreeElement& node)
{
    return node.StoredValue(2) != "TRUE";
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeArchiverTable", .nElementType = 1102, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5386, .nImage = 248, .nSystemIconId = 5363, .nSystemImage = 230,
    .pfnIsSystem = HasNoArchiveFiles, .nParameters = 3, .nRequiredParameters = 2,
    .folders = {.apszClasses = {"ATreeArchiverTableColumnRoot"}, .parameters = {Row::Own(0), Row::Own(1)}},
    .commands = {.menu = {{32837}}, .focus = {32837}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeArchiverTable::ATreeArchiverTable(const CString* pSchema, const CString* pTable, BOOL bHasArchiveFiles)
    : ATreeArchiverElement(1)
{
    const CString flag(bHasArchiveFiles ? "TRUE" : "FALSE");
    InitializeNode(kRow, {pSchema, pTable, &flag});
}
