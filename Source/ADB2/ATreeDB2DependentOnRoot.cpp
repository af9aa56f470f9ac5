// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2DependentOnRoot — its row of the node kit.
#include "ADB2/ATreeDB2DependentOnRoot.h"

#include "AClassRegistrar.h"
#include "ADB2/ATreeDB2Function.h"
#include "ADB2/ATreeDB2Index.h"
#include "ADB2/ATreeDB2Table.h"
#include "ADB2/ATreeDB2View.h"

// Lists what an object depends on by running one UNION ALL query over five catalogues. The fill
// list repeats parameters 0 and 1 five times, one schema and name pair for each branch, so a new
// branch needs another pair. Each row comes back as schema, name and type, and
// MakeCatalogueChildren turns it into a node of the matching class.
IMPLEMENT_DYNCREATE(ATreeDB2DependentOnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeDB2DependentOnRoot);

namespace
{
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeDB2DependentOnRoot", .nElementType = 839, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 589,
    .nIconId = 5399, .nImage = 259, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = "SELECT bschema, bname, btype FROM syscat.viewdep WHERE  viewschema = '%s' AND viewname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.funcdep WHERE  funcschema = '%s' AND funcname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.indexdep WHERE  indschema = '%s' AND indname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.packagedep WHERE  pkgschema = '%s' AND pkgname = '%s' UNION ALL SELECT bschema, bname, btype FROM syscat.trigdep WHERE  trigschema = '%s' AND trigname = '%s'",
                  .fill = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, .nColumns = 3},
    .commands = {.focus = {32843, 32846}}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeDB2DependentOnRoot::ATreeDB2DependentOnRoot(const CString* pSchema, const CString* pObject)
{
    InitializeNode(kRow, {pSchema, pObject});
}

void ATreeDB2DependentOnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                    std::vector<ATreeElement*>& children)
{
    // Guards the three column reads below; a null or short row adds no child.
    if (pRow == nullptr || pRow->size() < 3)
        return;
    const CString &schema = (*pRow)[0], &name = (*pRow)[1], &type = (*pRow)[2];
    ATreeElement* pNode = nullptr;
    // The comparison is exact, so a lower-case or blank-padded type letter matches no branch.
    if (type == "V")
        pNode = new ATreeDB2View(&schema, &name);
    else if (type == "F")
        pNode = new ATreeDB2Function(&schema, &name);
    else if (type == "I")
        pNode = new ATreeDB2Index(&schema, &name);
    else if (type == "T")
        pNode = new ATreeDB2Table(&schema, &name);
    if (pNode == nullptr)
        return; // an alias, a package, a sequence ...: no node of its own
    // The base object may belong to another schema, so the label carries both parts: SALES and
    // ORDERS give "SALES.ORDERS".
    pNode->SetName(schema + "." + name);
    // The vector takes a raw pointer; from here the node is the caller's to keep or delete.
    children.push_back(pNode);
}
