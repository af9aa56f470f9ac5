// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TablePrimaryKey — its row of the node kit.
#include "ADB2/ATreeDB2TablePrimaryKey.h"

#include "AClassRegistrar.h"
#include "ADB2/ATreeDB2ReferencedBy.h"

IMPLEMENT_DYNCREATE(ATreeDB2TablePrimaryKey, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TablePrimaryKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TablePrimaryKey", .nElementType = 832, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5393, .nImage = 253,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT colname FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s' ORDER BY colseq",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s' ",
                  .fill = {0, 2, 1}, .pszChildClass = "ATreeDB2TableColumn", .childParameters = {Row::Own(0), Row::Column(0)}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
// The foreign keys that refer to this key (the key's own name restricts them).
constexpr const char* kReferencedBy = "SELECT  DISTINCT tabschema,   \t     tabname, \t     constname FROM   "
                                      "syscat.references WHERE  reftabschema = '%s' "
                                      "AND    reftabname = '%s' AND    refkeyname = '%s'";
constexpr UINT kReferencedByLabel = 679; // "Ref by: %s.%s (%s)"
} // namespace

ATreeDB2TablePrimaryKey::ATreeDB2TablePrimaryKey(const CString* pSchema, const CString* pConstraint,
                                                 const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pConstraint, pTable});
}

int ATreeDB2TablePrimaryKey::ReadListing(AConnection* pConnection, const CString& statement, int,
                                         const CatalogueCancelCheck& cancelRequested,
                                         const CatalogueRowSink& sink, CString& error)
{
    return ReadKeyListing(statement, kReferencedBy, pConnection, cancelRequested, sink, error);
}

void ATreeDB2TablePrimaryKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                    std::vector<ATreeElement*>& children)
{
    MakeKeyChildren(
        pRow, kReferencedByLabel,
        [](const std::vector<CString>& reference)
        { return new ATreeDB2ReferencedBy(&reference[0], &reference[2], &reference[1]); },
        children);
}
