// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticTableConstraintRoot — its row of the node kit and what it adds.
#include "AAnalytic/ATreeAnalyticTableConstraintRoot.h"

#include "AAnalytic/ATreeAnalyticPrimaryKey.h"
#include "AAnalytic/ATreeAnalyticUniqueKey.h"
#include "AClassRegistrar.h"

// Lists a table's primary and unique keys under one folder whose children are of two classes. The
// row supplies the statements, and MakeCatalogueChildren picks the class from the fetched type,
// without reading the child class the row names. Listing and count share the same joins and the
// same type filter, so a key type added here has to go into both statements and into the branches
// below.
IMPLEMENT_DYNCREATE(ATreeAnalyticTableConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticTableConstraintRoot);

namespace
{
using Row = ATreeNodeRow;
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticTableConstraintRoot", .nElementType = 1016,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 681, .nIconId = 5374, .nImage = 237,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT c.name,        c.type FROM   public.schemas s, \t    public.tables t, \t    public.constraints c "
                              "WHERE  s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid "
                              "AND    s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')",
                  .pszCount = "SELECT COUNT(1) FROM   public.schemas s, \t    public.tables t, \t    public.constraints c WHERE  "
                               "s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    "
                               "s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')",
                  .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeAnalyticPrimaryKey",
                  .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0)}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticTableConstraintRoot::ATreeAnalyticTableConstraintRoot()
{
    InitializeNode(kRow);
    // Comes only with the constructor without values; the one below leaves the mark unset, though
    // both start from the same row.
    MarkReadFromProject();
}

ATreeAnalyticTableConstraintRoot::ATreeAnalyticTableConstraintRoot(const CString* pSchema,
                                                                   const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
}

void ATreeAnalyticTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                             std::vector<ATreeElement*>& children)
{
    // The fetched row is read by position, name then type, so a missing or shorter row adds no
    // child.
    if (pRow == nullptr || pRow->size() < 2)
        return;
    // The name and type are references into the fetched row, while schema and table are local
    // copies of the folder's own parameters.
    const CString schema = StoredValue(0), table = StoredValue(1), &name = (*pRow)[0], &type = (*pRow)[1];
    ATreeElement* pKey = nullptr;
    // The comparison is exact: "PK" makes a primary key node, but "pk" or "PK" with a trailing
    // blank would match neither branch.
    if (type == "PK")
        pKey = new ATreeAnalyticPrimaryKey(&schema, &table, &name);
    else if (type == "UK")
        pKey = new ATreeAnalyticUniqueKey(&schema, &table, &name);
    if (pKey == nullptr)
        return;
    // The constraint name serves twice, as the third constructor value and as the node's name.
    pKey->SetName(name);
    children.push_back(pKey);
}
