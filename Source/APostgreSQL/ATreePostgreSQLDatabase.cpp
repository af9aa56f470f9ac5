// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// PostgreSQL support: ATreePostgreSQLDatabase — its row of the node kit.
#include "APostgreSQL/ATreePostgreSQLDatabase.h"

#include "AClassRegistrar.h"

// Describes one database node and keeps its accepts-connections flag as text in stored parameter
// 2. TakeAcceptsConnections writes that flag from a catalogue row, and RefusesConnections reads it
// back to choose the second pair of images.
IMPLEMENT_DYNCREATE(ATreePostgreSQLDatabase, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreePostgreSQLDatabase);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {
    .pszClassName = "ATreePostgreSQLDatabase",
    .nElementType = 602,
    .nSchemaParameter = 0,
    .nIconId = 877,
    .nImage = 134,
    .nSystemIconId = 878,
    .nSystemImage = 138,
    .pfnIsSystem = ATreePostgreSQLDatabase::RefusesConnections,
    .nParameters = 3,
    .nRequiredParameters = 1,
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreePostgreSQLDatabase::ATreePostgreSQLDatabase(const CString* pName, const CString* pOwnerId,
                                                 BOOL bAcceptsConnections)
    : ATreePostgreSQLElement(1)
{
    const CString accepts = bAcceptsConnections ? "TRUE" : "FALSE";
    // Without a name the flag is left out as well, so the default TRUE is not passed as if it were
    // known.
    InitializeNode(kRow, {pName, pOwnerId, pName ? &accepts : nullptr});
}

void ATreePostgreSQLDatabase::TakeAcceptsConnections(ATreeElement& child, const std::vector<CString>& row)
{
    // Column 1 "f" stores FALSE and "t" stores TRUE; a row with fewer than two columns counts as
    // accepting.
    child.SetStoredBoolParameter(!(row.size() > 1 && row[1] == "f"), 2);
}

BOOL ATreePostgreSQLDatabase::RefusesConnections(ATreeElement& node)
{
    // Only the exact text "FALSE" refuses; an empty flag counts as accepting.
    return node.StoredValue(2) == "FALSE";
}
