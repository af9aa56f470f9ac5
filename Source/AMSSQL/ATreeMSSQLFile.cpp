// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLFile — its row of the node kit.
#include "AMSSQL/ATreeMSSQLFile.h"

#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeMSSQLFile, ATreeElement) // the family base has no runtime class of its own
TARVIK_REGISTER_TREE_CLASS(ATreeMSSQLFile);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeMSSQLFile", .nElementType = 731, .nSchemaParameter = 0,
    .nObjectNameParameter = 1, .nIconId = 5231, .nImage = 177, .nParameters = 2, .nRequiredParameters = 2,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeMSSQLFile::ATreeMSSQLFile(const CString* pDatabase, const CString* pFile)
{
    InitializeNode(kRow, {pDatabase, pFile});
}
