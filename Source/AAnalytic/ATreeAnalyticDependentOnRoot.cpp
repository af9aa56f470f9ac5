// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDependentOnRoot — its row of the node kit.
#include "AAnalytic/ATreeAnalyticDependentOnRoot.h"

#include "AAnalytic/ATreeAnalyticDependentObjRoot.h"
#include "AClassRegistrar.h"

IMPLEMENT_DYNCREATE(ATreeAnalyticDependentOnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticDependentOnRoot);

namespace
{
constexpr const char* kDependsOn =
    "SELECT DISTINCT d.objectid FROM   public.schemas s, \t    system.viewdeps d, \t    publi"
    "c.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AND    "
    "s.schemaid = t.schemaid AND    t.tableid = d.viewid";

constexpr const char* kDependsOnCount =
    "SELECT COUNT(DISTINCT d.objectid) FROM   public.schemas s, \t    system.viewdeps d, \t  "
    "  public.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') "
    "AND    s.schemaid = t.schemaid AND    t.tableid = d.viewid";

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeAnalyticDependentOnRoot", .nElementType = 1024, .bFolder = TRUE,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 589, .nIconId = 5380, .nImage = 243,
    .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = kDependsOn, .pszCount = kDependsOnCount, .fill = {0, 1}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeAnalyticDependentOnRoot::ATreeAnalyticDependentOnRoot()
{
    InitializeNode(kRow);
    MarkReadFromProject();
}

ATreeAnalyticDependentOnRoot::ATreeAnalyticDependentOnRoot(const CString* pSchema, const CString* pView)
{
    InitializeNode(kRow, {pSchema, pView});
}

int ATreeAnalyticDependentOnRoot::ReadListing(AConnection* pConnection, const CString& statement,
                                              int nColumns, const CatalogueCancelCheck& cancelRequested,
                                              const CatalogueRowSink& sink, CString& error)
{
    return ReadWithRowStep(pConnection, statement, nColumns, cancelRequested, sink, error,
                           ATreeAnalyticDependentObjRoot::AppendObject);
}

void ATreeAnalyticDependentOnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                         std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr)
        return;
    if (ATreeElement* pNode = ATreeAnalyticDependentObjRoot::NewObjectNode(*pRow))
        children.push_back(pNode);
}
