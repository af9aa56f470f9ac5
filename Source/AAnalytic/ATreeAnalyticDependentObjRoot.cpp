// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticDependentObjRoot — its rows of the node kit (per kind), the
// object look-up and the nodes of the objects found.
#include "AAnalytic/ATreeAnalyticDependentObjRoot.h"

#include "AAnalytic/ATreeAnalyticDomain.h"
#include "AAnalytic/ATreeAnalyticTable.h"
#include "AAnalytic/ATreeAnalyticView.h"
#include "AClassRegistrar.h"
#include "Connection/AConnectionServices.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AAnalyticDDL.h"

#include <iterator>

// Lists the views that depend on one view, table or domain as child nodes in the work tree. The
// node's kind parameter selects a row of kRows, and with it the list and count statements. The
// listing yields bare object ids, so ReadListing has AppendObject look each one up and widen its
// row with kind, schema and name. MakeCatalogueChildren then turns the widened row into a domain,
// table or view node. UseRow has to run before the listing, or the statements of the wrong kind
// are used.
IMPLEMENT_DYNCREATE(ATreeAnalyticDependentObjRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticDependentObjRoot);

namespace
{
// The dependent views of a view, a table or a domain, and their counts.
constexpr const char* kViewDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AND    s."
    "schemaid = t.schemaid AND    t.tableid = d.objectid";

// Differs from the view statement only in the type codes: B and S here, R and U there. The object
// look-up divides tables from views by the same codes, so a change to one belongs in the others.
constexpr const char* kTableDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('B', 'S') AND    s."
    "schemaid = t.schemaid AND    t.tableid = d.objectid";

constexpr const char* kDomainDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "domains dom WHERE  s.name = '%s' AND    dom.name = '%s' AND    s.schemaid = dom.schemaid"
    " AND    dom.domainid = d.objectid";

// The count statements repeat the joins and filters of their list statements and count distinct
// ids, so that the number agrees with the rows listed. Change them in pairs.
constexpr const char* kViewDependentCount =
    "SELECT COUNT(DISTINCT d.viewid) FROM   public.schemas s, \t    system.viewdeps d, \t    "
    "public.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AN"
    "D    s.schemaid = t.schemaid AND    t.tableid = d.objectid";

constexpr const char* kTableDependentCount =
    "SELECT COUNT(DISTINCT d.viewid) FROM   public.schemas s, \t    system.viewdeps d, \t    "
    "public.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('B', 'S') AN"
    "D    s.schemaid = t.schemaid AND    t.tableid = d.objectid";

constexpr const char* kDomainDependentCount =
    "SELECT COUNT(DISTINCT d.viewid) FROM   public.schemas s, \t    system.viewdeps d, \t    "
    "public.domains dom WHERE  s.name = '%s' AND    dom.name = '%s' AND    s.schemaid = dom.s"
    "chemaid AND    dom.domainid = d.objectid";

// The same id fills all three places. Each branch names its kind as a literal in the first column,
// and NewObjectNode compares against exactly these words.
constexpr const char* kObjectLookUp =
    "SELECT 'DOMAIN',         s.name,         d.name FROM    public.domains d,         public"
    ".schemas s WHERE   s.schemaid = d.schemaid AND     d.domainid = %s UNION ALL SELECT 'TAB"
    "LE',         s.name,         t.name FROM    public.tables t,         public.schemas s WH"
    "ERE   s.schemaid = t.schemaid AND     t.tableid = %s AND     t.type IN ('B', 'S') UNION "
    "ALL SELECT 'VIEW',         s.name,         t.name FROM    public.tables t,         publi"
    "c.schemas s WHERE   s.schemaid = t.schemaid AND     t.tableid = %s AND     t.type IN ('R"
    "', 'U')";

// The four rows differ only in their two statements. Parameters 0 and 1, schema and object name,
// match the order of the two '%s' in each statement; the kind is the third parameter and does not
// appear in the SQL.
constexpr ATreeNodeRow DependentsRow(const char* pszList, const char* pszCount)
{
    return {.pszClassName = "ATreeAnalyticDependentObjRoot",
            .nElementType = 1023,
            .bFolder = TRUE,
            .nSchemaParameter = 0,
            .nObjectNameParameter = 1,
            .nLabel = 588,
            .nIconId = 5381,
            .nImage = 244,
            .nParameters = 3,
            .nRequiredParameters = 3,
            .expansion = {.pszList = pszList, .pszCount = pszCount, .fill = {0, 1}},
            .bExpandOnDoubleClick = TRUE};
}

// By kind; the last for a kind not known (no listing).
constexpr const char* kKinds[] = {"VIEW", "TABLE", "DOMAIN"};
// The order must follow kKinds, because UseRow uses one index for both, and the row without
// statements must stay last.
const ATreeNodeRow kRows[] = {DependentsRow(kViewDependents, kViewDependentCount),
                              DependentsRow(kTableDependents, kTableDependentCount),
                              DependentsRow(kDomainDependents, kDomainDependentCount),
                              DependentsRow(nullptr, nullptr)};
} // namespace

ATreeAnalyticDependentObjRoot::ATreeAnalyticDependentObjRoot()
{
    // No kind is known yet, so the view row stands in until InsertIntoTree calls UseRow.
    InitializeNode(kRows[0]);
    MarkReadFromProject();
}

ATreeAnalyticDependentObjRoot::ATreeAnalyticDependentObjRoot(const CString* pSchema, const CString* pObject,
                                                             const CString* pKind)
{
    InitializeNode(kRows[0], {pSchema, pObject, pKind});
    UseRow();
}

void ATreeAnalyticDependentObjRoot::UseRow()
{
    size_t nKind = 0;
    const CString kind = GetKind();
    // "DOMAIN" stops at 2. An unknown or empty kind runs through to 3, the size of kKinds, which
    // is the index of the row without statements. The comparison is case-sensitive.
    while (nKind < std::size(kKinds) && kind != kKinds[nKind])
        ++nKind;
    // The row changes; the stored parameters and the folder mark stay.
    const BOOL bFolder = IsRootElement();
    InitializeNode(kRows[nKind]);
    SetRootElement(bFolder);
}

BOOL ATreeAnalyticDependentObjRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // Chosen again here because a node made by the default constructor still carries the view row,
    // whatever kind its parameters hold by now.
    UseRow();
    return ATreeAnalyticElement::InsertIntoTree(pTree, pParent);
}

int ATreeAnalyticDependentObjRoot::ReadListing(AConnection* pConnection, const CString& statement,
                                               int nColumns, const CatalogueCancelCheck& cancelRequested,
                                               const CatalogueRowSink& sink, CString& error)
{
    // AppendObject runs as the step for each row, so every listed id costs one more query on the
    // same connection.
    return ReadWithRowStep(pConnection, statement, nColumns, cancelRequested, sink, error, AppendObject);
}

void ATreeAnalyticDependentObjRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                          std::vector<ATreeElement*>& children)
{
    // Without a row there is nothing to build, and the children stay as they are.
    if (pRow == nullptr)
        return;
    if (ATreeElement* pNode = NewObjectNode(*pRow))
        children.push_back(pNode);
}

void ATreeAnalyticDependentObjRoot::ResolveObject(AConnection* pConnection, const CString& id, CString& kind,
                                                  CString& schema, CString& name)
{
    // Cleared first, so that each early return below leaves three empty texts, which later produce
    // no node.
    kind.Empty();
    schema.Empty();
    name.Empty();
    CString number = id;
    number.Trim();
    // The id goes into the statement as bare, unquoted text, so anything but a number ends the
    // look-up here.
    if (pConnection == nullptr || !AAnalyticDDL::IsNumber(number))
        return;
    CString statement;
    statement.Format(kObjectLookUp, number.GetString(), number.GetString(), number.GetString());
    AStatementRunner runner(pConnection, statement, 3);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
    {
        // The look-up shows what the server said; the listing goes on.
        CString error = runner.GetError();
        error.TrimRight("\r\n");
        AConnectionServices::ShowError(error);
        return;
    }
    if (row.size() < 3)
        return;
    kind = row[0];
    // The server may pad the kind to the width of the longest literal, and "VIEW  " would match
    // none of the exact comparisons in NewObjectNode. Schema and name are kept as received.
    kind.Trim();
    schema = row[1];
    name = row[2];
}

void ATreeAnalyticDependentObjRoot::AppendObject(AConnection* pConnection, std::vector<CString>& row)
{
    CString kind, schema, name;
    if (!row.empty())
        ResolveObject(pConnection, row[0], kind, schema, name);
    // Keeps the id alone, or adds an empty one to an empty row, so that the result is always id,
    // kind, schema, name. NewObjectNode relies on these positions.
    row.resize(1);
    row.push_back(kind);
    row.push_back(schema);
    row.push_back(name);
}

ATreeElement* ATreeAnalyticDependentObjRoot::NewObjectNode(const std::vector<CString>& row)
{
    if (row.size() < 4)
        return nullptr;
    const CString &kind = row[1], &schema = row[2], &name = row[3];
    // Stays null when the look-up found no kind, and the caller then adds no child. Otherwise the
    // new node is handed over through the children list.
    ATreeElement* pNode = nullptr;
    if (kind == "DOMAIN")
        pNode = new ATreeAnalyticDomain(&schema, &name);
    else if (kind == "TABLE")
        pNode = new ATreeAnalyticTable(&schema, &name);
    else if (kind == "VIEW")
        pNode = new ATreeAnalyticView(&schema, &name);
    // The label carries the schema, as in "sales.orders", since dependent views can come from
    // different schemas.
    if (pNode != nullptr)
        pNode->SetName(schema + "." + name);
    return pNode;
}
