// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2TablePrimaryKey — its row of the node kit.
#include "ADB2/ATreeDB2TablePrimaryKey.h"

#include "AClassRegistrar.h"
#include "ADB2/ATreeDB2ReferencedBy.h"

#include "core/StringTable.h"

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
const char* const kColumn = "\x01C";
const char* const kReferrer = "\x01R";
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
    return ReadTagged({{kColumn, statement, 1}, {kReferrer, CatalogueStatement(kReferencedBy), 3}},
                      pConnection, cancelRequested, sink, error);
}

void ATreeDB2TablePrimaryKey::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                    std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->size() < 2)
        return;
    const std::vector<CString>& row = *pRow;
    if (row[0] == kColumn)
    {
        children.push_back(NewKeyColumn(GetSchema(), row[1]));
        return;
    }
    if (row.size() < 4)
        return;
    auto* pReferrer = new ATreeDB2ReferencedBy(&row[1], &row[3], &row[2]);
    CString label;
    label.Format(AfxLoadText(kReferencedByLabel), row[1].GetString(), row[2].GetString(), row[3].GetString());
    pReferrer->SetName(label);
    children.push_back(pReferrer);
}
