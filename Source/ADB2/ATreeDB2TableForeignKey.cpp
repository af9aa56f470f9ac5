// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TableForeignKey — its row of the node kit.
#include "ADB2/ATreeDB2TableForeignKey.h"

#include "AClassRegistrar.h"
#include "ADB2/ATreeDB2Referenced.h"

// Lists a foreign key's columns and then the key it refers to, in one listing. ReadListing pairs
// the row's column statement with kReferenced, and MakeCatalogueChildren turns the rows of both
// into nodes. The row's count covers keycoluse alone, so a two-column key counts 2 although its
// reference node follows as a third child.
IMPLEMENT_DYNCREATE(ATreeDB2TableForeignKey, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2TableForeignKey);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2TableForeignKey", .nElementType = 834, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 5395, .nImage = 255,
    .nParameters = 3, .nRequiredParameters = 3,
    .expansion = {.pszList = "SELECT colname FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s' ORDER BY colseq",
                  .pszCount = "SELECT COUNT(1) FROM   syscat.keycoluse WHERE  tabschema = '%s' AND    tabname = '%s' AND    constname = '%s' ",
                  .fill = {0, 2, 1}, .pszChildClass = "ATreeDB2TableColumn", .childParameters = {Row::Own(0), Row::Column(0)}},
    .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
// The key this foreign key refers to (its own name restricts the rows to it).
constexpr const char* kReferenced =
    "SELECT  DISTINCT reftabschema,   \t     reftabname, \t     refkeyname FROM   syscat.references WHERE  "
    "tabschema = '%s' AND    tabname = '%s' AND    constname = '%s'";
// The label's three places take schema, table and key name, the order in which kReferenced selects
// them.
constexpr UINT kReferencedLabel = 680; // "Ref: %s.%s (%s)"
} // namespace

ATreeDB2TableForeignKey::ATreeDB2TableForeignKey(const CString* pSchema, const CString* pConstraint,
                                                 const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pConstraint, pTable});
}

int ATreeDB2TableForeignKey::ReadListing(AConnection* pConnection, const CString& statement, int,
                                         const CatalogueCancelCheck& cancelRequested,
                                         const CatalogueRowSink& sink, CString& error)
{
    // Both statements take schema, table, constraint in that order, although the node stores the
    // table last; fill {0, 2, 1} makes up the difference.
    return ReadKeyListing(statement, kReferenced, pConnection, cancelRequested, sink, error);
}

void ATreeDB2TableForeignKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                    std::vector<ATreeElement*>& children)
{
    MakeKeyChildren(
        pRow, kReferencedLabel,
        [this](const std::vector<CString>&)
        {
            // The reference row is ignored because the child is stored under the referring key: if
            // FK1 on S.ORDERS refers to PK1 on S.CUST, the label names S, CUST, PK1, but the child
            // stores S, FK1, ORDERS.
            const CString schema = GetSchema(), constraint = GetObjectName(), table = StoredValue(2);
            return new ATreeDB2Referenced(&schema, &constraint, &table);
        },
        children);
}
