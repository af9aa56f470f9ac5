// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresTableConstraintRoot — its row of the node kit and its five
// statements.
#include "AIngres/ATreeIngresTableConstraintRoot.h"

#include "AClassRegistrar.h"
#include "AIngres/ATreeIngresTableCheck.h"
#include "AIngres/ATreeIngresTableForeign.h"
#include "AIngres/ATreeIngresTableIntegrity.h"
#include "AIngres/ATreeIngresTablePrimary.h"
#include "AIngres/ATreeIngresTableUnique.h"

#include <iterator>

IMPLEMENT_DYNCREATE(ATreeIngresTableConstraintRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeIngresTableConstraintRoot);

namespace
{
// Each statement's text, its count and the class of its rows' nodes, in the order of the list;
// the table fills the first "%s", the owner the second.
struct ConstraintStatement
{
    const char* pszList;
    const char* pszCount;
    ATreeElement* (*pfnNew)(const CString& schema, const CString& name);
};
template <class T> ATreeElement* NewConstraint(const CString& schema, const CString& name)
{
    const CString empty;
    return new T(&schema, &name, &empty);
}
// clang-format off
const ConstraintStatement kStatements[] = {
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'P' AND    schema_name = '%s'",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'P' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTablePrimary>},
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'U' AND    schema_name = '%s'",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND constraint_type = 'U' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTableUnique>},
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'R' AND    schema_name = '%s'",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND constraint_type = 'R' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTableForeign>},
    {"SELECT constraint_name FROM   iiconstraints WHERE  table_name = '%s' AND    constraint_type = 'C' AND    schema_name = '%s' ORDER BY 1",
     "SELECT COUNT(1) FROM   iiconstraints WHERE  table_name = '%s' AND constraint_type = 'C' AND    schema_name = '%s'",
     NewConstraint<ATreeIngresTableCheck>},
    {"SELECT 'Integrity ' + CHAR (integrity_number) FROM   iiintegrities WHERE  table_name = '%s' AND    table_owner = '%s' ORDER BY integrity_number",
     "SELECT COUNT(1) FROM   iiintegrities WHERE  table_name = '%s' AND    table_owner = '%s'",
     NewConstraint<ATreeIngresTableIntegrity>},
};

const ATreeNodeRow kRow = {.pszClassName = "ATreeIngresTableConstraintRoot", .nElementType = 915, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1,
    .nLabel = 681, .nIconId = 5346, .nImage = 216, .nParameters = 2, .nRequiredParameters = 2,
    .expansion = {.pszList = kStatements[0].pszList, .pszCount = kStatements[0].pszCount, .fill = {1, 0}},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

ATreeIngresTableConstraintRoot::ATreeIngresTableConstraintRoot(const CString* pSchema, const CString* pTable)
{
    InitializeNode(kRow, {pSchema, pTable});
    if (pSchema == nullptr)
        MarkReadFromProject();
}

int ATreeIngresTableConstraintRoot::ReadListing(AConnection* pConnection, const CString&, int,
                                                const CatalogueCancelCheck& cancelRequested,
                                                const CatalogueRowSink& sink, CString& error)
{
    for (m_nStatement = 0; m_nStatement < static_cast<int>(std::size(kStatements)); ++m_nStatement)
    {
        const int nRead =
            ReadShowingErrors(pConnection, CatalogueStatement(kStatements[m_nStatement].pszList), 1,
                              cancelRequested, sink, error);
        if (nRead != kReadDone)
            return nRead;
    }
    return kReadDone;
}

void ATreeIngresTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                           std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->empty() || m_nStatement >= static_cast<int>(std::size(kStatements)))
        return;
    ATreeElement* pChild = kStatements[m_nStatement].pfnNew(GetSchema(), pRow->front());
    pChild->SetName(pRow->front());
    children.push_back(pChild);
}

int ATreeIngresTableConstraintRoot::checkChild()
{
    if (!IsChildCheckOn() || IsFilterActive() || GetConnection() == nullptr)
        return -1;
    int nCount = 0;
    for (const ConstraintStatement& statement : kStatements)
    {
        BOOL bFailed = FALSE;
        const int n = CountShowingErrors(CatalogueStatement(statement.pszCount), &bFailed);
        if (bFailed)
            return 0;
        nCount += n;
    }
    return nCount;
}
