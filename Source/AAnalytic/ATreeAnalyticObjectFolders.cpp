// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the rows of the folders of tables, views and columns and of what they
// list; the dependency folders' rows by kind, the object look-up and the nodes of the objects
// found.
#include "AAnalytic/ATreeAnalyticObjectFolders.h"

#include "AAnalytic/ATreeAnalyticRows.h"
#include "AAnalytic/ATreeAnalyticSchemaFolders.h"
#include "Connection/AConnectionServices.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DDLGenerator/AAnalyticDDL.h"

#include <iterator>

namespace
{
using Row = ATreeNodeRow;
using R = ATreeAnalyticRows;

// clang-format off
// Columns of a table, in their order, with the visible domain's name as the fifth column.
constexpr ATreeNodeRow kTableColumnRoot = R::ObjectFolder("ATreeAnalyticTableColumnRoot", 1015, 383, 5369, 234, 2,
    {.pszList = "SELECT c.name,  \t    d.type,  \t    c.length,        c.scale,        dom.name FROM   public.tables t, \t   "
                "public.schemas s, \t   public.datatypes d,       public.columns c LEFT JOIN                       "
                "(SELECT ind.domainid,                                 ind.name                         FROM "
                "public.domains ind,                               public.schemas ins                          "
                "WHERE ins.schemaid = ind.schemaid                          AND LEFT(ind.name, 1) <> '_') dom  "
                "      ON dom.domainid = c.domainid WHERE  s.name = '%s' AND    t.name = '%s' AND    "
                "s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    c.datatype = d.datatype ORDER BY "
                "c.colno",
     .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t    public.schemas s, \t    public.columns c WHERE  s.name = '%s' "
                 "AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid",
     .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeAnalyticTableColumn",
     .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(4)}, .pfnChildTakesRow = R::NameColumnFromRow});
// A column has no listing of its own. It opens into one grants folder, and kGrantsOfColumn has to
// supply all four parameters which that folder's row requires: schema, object, column and kind.
constexpr ATreeNodeRow kTableColumn = R::WithFolders(R::Column("ATreeAnalyticTableColumn", 1013, 5369, 234, 5368, 233),
                                                     {.apszClasses = {"ATreeAnalyticGrantRoot"}, .parameters = R::kGrantsOfColumn});

// Columns of a view, in their order, each row's domain named on the worker (a sixth column).
constexpr ATreeNodeRow kViewColumnRoot = [] {
    // The statement returns the domain's id as its fifth column, not its name as the table's
    // listing does. The child's fourth parameter is therefore taken from Column(5), the sixth
    // cell, where the table's folder uses Column(4). The row is built in a lambda so that a hook
    // can be set on it while it stays a constant.
    Row row = R::ObjectFolder("ATreeAnalyticViewColumnRoot", 1020, 383, 5369, 234, 2,
        {.pszList = "SELECT c.name,  \t    d.type,  \t    c.length,  \t    c.scale,        c.domainid FROM   public.tables t, "
                    "\t    public.schemas s, \t    public.columns c, \t    public.datatypes d WHERE  s.name = '%s' "
                    "AND    t.name = '%s'  AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    "
                    "c.datatype = d.datatype ORDER BY c.colno",
         .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t    public.schemas s, \t    public.columns c WHERE  s.name = '%s' "
                     "AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid",
         .fill = {0, 1}, .nColumns = 5, .pszChildClass = "ATreeAnalyticViewColumn",
         .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(5)}, .pfnChildTakesRow = R::NameColumnFromRow});
    // Supplies the sixth cell that childParameters refers to; the SELECT itself ends at Column(4).
    row.hooks.pfnPrepareRead = R::ReadWithDomainNames;
    return row;
}();
constexpr ATreeNodeRow kViewColumn = R::WithFolders(R::Column("ATreeAnalyticViewColumn", 1014, 5369, 234, 5368, 233),
                                                    {.apszClasses = {"ATreeAnalyticGrantRoot"}, .parameters = R::kGrantsOfColumn});

// Constraints of a table: its primary and unique keys (the nodes made by type, MakeCatalogueChildren).
constexpr ATreeNodeRow kTableConstraintRoot = R::ObjectFolder("ATreeAnalyticTableConstraintRoot", 1016, 681, 5374, 237, 2,
    {.pszList = "SELECT c.name,        c.type FROM   public.schemas s, \t    public.tables t, \t    public.constraints c "
                "WHERE  s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid "
                "AND    s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')",
     .pszCount = "SELECT COUNT(1) FROM   public.schemas s, \t    public.tables t, \t    public.constraints c WHERE  "
                 "s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    "
                 "s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')",
     .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeAnalyticPrimaryKey",
     .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0)}});
// clang-format on

// A key (its type written in its statement): the columns of the key as table columns, each
// row's domain named on the worker (a sixth column); not counted.
constexpr ATreeNodeRow KeyRow(const char* pszClass, int nType, int nIcon, int nImage, const char* pszList)
{
    // The three stored parameters fill the placeholders in order: schema, table, constraint. The
    // children take over only the first two, plus their own column name and domain, so a column
    // opened below a key holds the same kind of parameters as one below the table's columns
    // folder. As in the view's folder, Column(5) depends on the ReadWithDomainNames hook.
    return {.pszClassName = pszClass,
            .nElementType = nType,
            .nSchemaParameter = 0,
            .nObjectNameParameter = 1,
            .nIconId = nIcon,
            .nImage = nImage,
            .nParameters = 3,
            .nRequiredParameters = 3,
            .expansion = {.pszList = pszList,
                          .fill = {0, 1, 2},
                          .nColumns = 5,
                          .pszChildClass = "ATreeAnalyticTableColumn",
                          .childParameters = {Row::Own(0), Row::Own(1), Row::Column(0), Row::Column(5)},
                          .pfnChildTakesRow = R::NameColumnFromRow},
            .bExpandOnDoubleClick = TRUE,
            .hooks = {.pfnPrepareRead = R::ReadWithDomainNames}};
}
// clang-format off
constexpr ATreeNodeRow kPrimaryKey = KeyRow("ATreeAnalyticPrimaryKey", 1017, 5375, 238,
    "SELECT tc.name,        d.type,        tc.length,        tc.scale,        tc.domainid FROM   public.schemas s,  "
    "\t    public.tables t,  \t    public.constraints c,  \t    public.constraintcols co, \t    "
    "public.columns tc,  \t    public.datatypes d WHERE  s.schemaid = t.schemaid AND    s.schemaid = "
    "c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co.tableid AND    t.tableid = "
    "tc.tableid AND    co.colno = tc.colno AND    c.constraintid = co.constraintid AND    tc.datatype "
    "= d.datatype AND    s.name = '%s' AND    t.name = '%s' AND    c.type = 'PK' AND    c.name = "
    "'%s' ORDER BY tc.colno");
// The same statement as for the primary key but for the type 'UK'. The match on constraintid keeps
// out the columns of the table's other constraints. The order is that of the table, not of the
// key: a key declared on (B, A), with A as column 1 and B as column 2, lists A, then B.
constexpr ATreeNodeRow kUniqueKey = KeyRow("ATreeAnalyticUniqueKey", 1018, 5376, 239,
    "SELECT tc.name,        d.type,        tc.length,        tc.scale,        tc.domainid FROM   public.schemas s,  "
    "\t    public.tables t,  \t    public.constraints c,  \t    public.constraintcols co, \t    "
    "public.columns tc,  \t    public.datatypes d WHERE  s.schemaid = t.schemaid AND    s.schemaid = "
    "c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co.tableid AND    t.tableid = "
    "tc.tableid AND    co.colno = tc.colno AND    c.constraintid = co.constraintid AND    tc.datatype "
    "= d.datatype AND    s.name = '%s' AND    t.name = '%s' AND    c.type = 'UK' AND    c.name = "
    "'%s' ORDER BY tc.colno");
// clang-format on

constexpr const char* kDependsOn =
    "SELECT DISTINCT d.objectid FROM   public.schemas s, \t    system.viewdeps d, \t    publi"
    "c.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AND    "
    "s.schemaid = t.schemaid AND    t.tableid = d.viewid";

// Counts distinct ids before any look-up. An id that the look-up cannot resolve is still counted,
// though it makes no node.
constexpr const char* kDependsOnCount =
    "SELECT COUNT(DISTINCT d.objectid) FROM   public.schemas s, \t    system.viewdeps d, \t  "
    "  public.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') "
    "AND    s.schemaid = t.schemaid AND    t.tableid = d.viewid";

// clang-format off
constexpr ATreeNodeRow kDependentOnRoot = [] {
    // No child class is named, because the objects found may be domains, tables or views;
    // MakeCatalogueChildren picks the class for each row.
    Row row = R::ObjectFolder("ATreeAnalyticDependentOnRoot", 1024, 589, 5380, 243, 2,
                              {.pszList = kDependsOn, .pszCount = kDependsOnCount, .fill = {0, 1}});
    // The SELECT returns just an id, while NewObjectNode refuses rows of fewer than four cells.
    // Without this hook the folder would list nothing.
    row.hooks.pfnPrepareRead = R::ReadWithObjectsResolved;
    return row;
}();
// clang-format on

// The dependent views of a view, a table or a domain, and their counts.
constexpr const char* kViewDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AND    s."
    "schemaid = t.schemaid AND    t.tableid = d.objectid";

// The dependency is read in the opposite direction to kDependsOn: the named object is matched with
// objectid and the viewid is returned. The types 'B' and 'S' are those that kObjectLookUp reports
// as "TABLE", 'R' and 'U' those it reports as "VIEW"; the sets must stay in step.
constexpr const char* kTableDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('B', 'S') AND    s."
    "schemaid = t.schemaid AND    t.tableid = d.objectid";

// A domain has no entry in public.tables, so its id comes from public.domains and is matched with
// the same objectid column.
constexpr const char* kDomainDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "domains dom WHERE  s.name = '%s' AND    dom.name = '%s' AND    s.schemaid = dom.schemaid"
    " AND    dom.domainid = d.objectid";

// Shares the fill list {0, 1} with its listing in DependentsRow, so both need the same two
// placeholders in the same order, schema first.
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

// An object id arrives without its kind, so it is tried as a domain, a table and a view in one
// statement, with the same id in all three placeholders. The ids are not quoted, which is why
// ResolveObject accepts numbers only. The literals in the first column are the kinds NewObjectNode
// compares with, so a new branch needs a case there and another argument in the Format call.
constexpr const char* kObjectLookUp =
    "SELECT 'DOMAIN',         s.name,         d.name FROM    public.domains d,         public"
    ".schemas s WHERE   s.schemaid = d.schemaid AND     d.domainid = %s UNION ALL SELECT 'TAB"
    "LE',         s.name,         t.name FROM    public.tables t,         public.schemas s WH"
    "ERE   s.schemaid = t.schemaid AND     t.tableid = %s AND     t.type IN ('B', 'S') UNION "
    "ALL SELECT 'VIEW',         s.name,         t.name FROM    public.tables t,         publi"
    "c.schemas s WHERE   s.schemaid = t.schemaid AND     t.tableid = %s AND     t.type IN ('R"
    "', 'U')";

// A folder of a kind it does not know (no listing) only selects its item and shows no button.
constexpr ATreeNodeRow DependentsRow(const char* pszList, const char* pszCount)
{
    // Three parameters are required but only schema and object fill the statement; the third, the
    // kind, serves to choose the row.
    Row row = R::ObjectFolder("ATreeAnalyticDependentObjRoot", 1023, 588, 5381, 244, 3,
                              {.pszList = pszList, .pszCount = pszCount, .fill = {0, 1}});
    row.hooks.pfnPrepareRead = R::ReadWithObjectsResolved;
    if (pszList == nullptr)
    {
        row.children = {0, 0};
        row.hooks.pfnExpand = R::SelectItemOnly;
    }
    return row;
}

// By kind; the last for a kind not known (no listing).
constexpr const char* kDependentKinds[] = {"VIEW", "TABLE", "DOMAIN"};
// Runs parallel to kDependentKinds, with one entry more: "TABLE" is entry 1, a kind not in the
// list entry 3. UseRow recognises the current row by its address in this array, so nodes must be
// given these entries and not copies.
constexpr ATreeNodeRow kDependentObjRoots[] = {DependentsRow(kViewDependents, kViewDependentCount),
                                               DependentsRow(kTableDependents, kTableDependentCount),
                                               DependentsRow(kDomainDependents, kDomainDependentCount),
                                               DependentsRow(nullptr, nullptr)};
} // namespace

// Folder rows name their child class as a string, such as "ATreeAnalyticTableColumn". Renaming a
// class therefore means changing those strings too, which the compiler does not check.
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticTableColumnRoot, kTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticTableColumn, kTableColumn)
// The browse SELECT lists a selected table column by its stored column, not by its label.
[[maybe_unused]] static const BOOL s_bTableColumnNamed =
    AUtil::RegisterColumnName(kTableColumn.nElementType,
                              [](ATreeElement* pNode) -> CString
                              {
                                  // The function is registered for an element type, not for a
                                  // class, so the cast is tested and a node of another class falls
                                  // back to its object name.
                                  auto* pColumn = dynamic_cast<ATreeAnalyticTableColumn*>(pNode);
                                  return pColumn ? pColumn->GetColumnName() : pNode->GetObjectName();
                              });
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticViewColumnRoot, kViewColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticViewColumn, kViewColumn)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticTableConstraintRoot, kTableConstraintRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticPrimaryKey, kPrimaryKey)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticUniqueKey, kUniqueKey)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticDependentOnRoot, kDependentOnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticDependentObjRoot, kDependentObjRoots[0])

CString ATreeAnalyticColumnElement::BuildLabel()
{
    // The domain comes from stored parameter 3, which the parent folder filled from its listing,
    // so building a label needs no statement.
    return R::ColumnLabel(*this, GetDomainName());
}

// Overrides the kit's way of making children because one listing yields two classes, while the
// folder's row can name just one.
void ATreeAnalyticTableConstraintRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                             std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr || pRow->size() < 2)
        return;
    // Schema and table are copies of the stored parameters; name and type are references into the
    // caller's row and hold only as long as that row does.
    const CString schema = StoredValue(0), table = StoredValue(1), &name = (*pRow)[0], &type = (*pRow)[1];
    ATreeElement* pKey = nullptr;
    if (type == "PK")
        pKey = new ATreeAnalyticPrimaryKey(&schema, &table, &name);
    else if (type == "UK")
        pKey = new ATreeAnalyticUniqueKey(&schema, &table, &name);
    // The statement limits the types to 'PK' and 'UK'. If that list is widened without a branch
    // above, the added rows are passed over here.
    if (pKey == nullptr)
        return;
    pKey->SetName(name);
    children.push_back(pKey);
}

void ATreeAnalyticDependentOnRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                         std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr)
        return;
    // A null node stands for an id that was not resolved, and the row is skipped. NewObjectNode is
    // shared with the dependent-objects folder, so both build the same nodes for the same object.
    if (ATreeElement* pNode = ATreeAnalyticDependentObjRoot::NewObjectNode(*pRow))
        children.push_back(pNode);
}

// The class starts on the first entry, the view's, whatever its kind is. This moves the node to
// the entry for its stored kind, so it has to run after the parameters are stored.
void ATreeAnalyticDependentObjRoot::UseRow()
{
    size_t nKind = 0;
    const CString kind = GetKind();
    while (nKind < std::size(kDependentKinds) && kind != kDependentKinds[nKind])
        ++nKind;
    // Both InitializeClass and InsertIntoTree call this; a node already on the right entry is left
    // untouched the second time.
    if (GetNodeRow() == &kDependentObjRoots[nKind])
        return;
    // The row changes; the stored parameters and the folder mark stay.
    const BOOL bFolder = IsRootElement();
    InitializeNode(kDependentObjRoots[nKind]);
    SetRootElement(bFolder);
}

void ATreeAnalyticDependentObjRoot::InitializeClass(CStringArray* pParameters)
{
    // The base comes first because it puts the stored parameters in place, and UseRow reads the
    // kind from them.
    ATreeAnalyticElement::InitializeClass(pParameters);
    // With no parameters stored the kind would read as empty and select the entry without a
    // listing. When an array is passed, the choice waits for InsertIntoTree.
    if (pParameters == nullptr && GetStoredParameters().GetSize() > 0)
        UseRow();
}

BOOL ATreeAnalyticDependentObjRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // Before the base insert, so that the kit sees the listing of the right kind. For a folder
    // initialised from an array this is where the row is first chosen.
    UseRow();
    return ATreeAnalyticElement::InsertIntoTree(pTree, pParent);
}

void ATreeAnalyticDependentObjRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                          std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr)
        return;
    if (ATreeElement* pNode = NewObjectNode(*pRow))
        children.push_back(pNode);
}

void ATreeAnalyticDependentObjRoot::ResolveObject(AConnection* pConnection, const CString& id, CString& kind,
                                                  CString& schema, CString& name)
{
    // Cleared before anything can return, so every early exit below leaves the empty kind that
    // callers take as not found, and no values of an earlier look-up survive.
    kind.Empty();
    schema.Empty();
    name.Empty();
    CString number = id;
    number.Trim();
    // The id goes into the statement unquoted, so anything but a number ends here: " 4711 " passes
    // after trimming, "47a" does not.
    if (pConnection == nullptr || !AAnalyticDDL::IsNumber(number))
        return;
    CString statement;
    // One argument for each of the three placeholders, all the same id.
    statement.Format(kObjectLookUp, number.GetString(), number.GetString(), number.GetString());
    // The 3 matches the columns selected: kind, schema and name.
    AStatementRunner runner(pConnection, statement, 3);
    AStatementRunner::Row row;
    if (runner.ReadFirstRow(row) != AStatementRunner::kDone)
    {
        // The look-up shows what the server said; the listing goes on.
        CString error = runner.GetError();
        // Drops the line ends at the end of the server's text before it goes into the box.
        error.TrimRight("\r\n");
        AConnectionServices::ShowError(error);
        return;
    }
    // A statement that succeeds but finds no object leaves no full row; the kind then stays empty
    // and no error is shown.
    if (row.size() < 3)
        return;
    kind = row[0];
    // The kind literals differ in length, 'VIEW' having 4 characters and 'DOMAIN' 6. A server that
    // pads a shorter one to a common width would otherwise break the exact comparisons in
    // NewObjectNode.
    kind.Trim();
    schema = row[1];
    name = row[2];
}

void ATreeAnalyticDependentObjRoot::AppendObject(AConnection* pConnection, std::vector<CString>& row)
{
    CString kind, schema, name;
    if (!row.empty())
        ResolveObject(pConnection, row[0], kind, schema, name);
    // Cuts the row to its id, or gives an empty row one empty cell, so the result has exactly four
    // cells. {"4711"} becomes {"4711", "VIEW", "SALES", "V1"}, or {"4711", "", "", ""} when
    // nothing was found.
    row.resize(1);
    row.push_back(kind);
    row.push_back(schema);
    row.push_back(name);
}

ATreeElement* ATreeAnalyticDependentObjRoot::NewObjectNode(const std::vector<CString>& row)
{
    // Rows that have not been through AppendObject are too short and give no node, which protects
    // the three accesses below.
    if (row.size() < 4)
        return nullptr;
    const CString &kind = row[1], &schema = row[2], &name = row[3];
    ATreeElement* pNode = nullptr;
    // An empty kind, left by a failed or fruitless look-up, matches none of the branches and
    // returns null. Otherwise the caller receives a new node and must take it over.
    if (kind == "DOMAIN")
        pNode = new ATreeAnalyticDomain(&schema, &name);
    else if (kind == "TABLE")
        pNode = new ATreeAnalyticTable(&schema, &name);
    else if (kind == "VIEW")
        pNode = new ATreeAnalyticView(&schema, &name);
    // The qualified label tells apart objects of the same name in different schemas. Schema and
    // name are also stored separately in the node, so nothing has to be split back out of
    // "SALES.V1".
    if (pNode != nullptr)
        pNode->SetName(schema + "." + name);
    return pNode;
}
