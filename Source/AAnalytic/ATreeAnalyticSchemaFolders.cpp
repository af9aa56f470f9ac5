// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: the rows of a schema's folders and of what they list; the grants folder's
// rows by kind (made and received), the choice between them and the grant nodes with their labels.
#include "AAnalytic/ATreeAnalyticSchemaFolders.h"

#include "AAnalytic/ATreeAnalyticRows.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DDLGenerator/AAnalyticDomainDDL.h"
#include "DDLGenerator/AAnalyticTableDDL.h"
#include "DDLGenerator/AAnalyticViewDDL.h"

#include <iterator>

namespace
{
using Row = ATreeNodeRow;
using R = ATreeAnalyticRows;

// The listings, which the extracts read as well.
constexpr const char* kTableRootList = "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  "
                                       "t.schemaid = s.schemaid AND    s.name = "
                                       "'%s' AND    t.type IN ('B', 'S') ORDER BY t.name";
// Tables and views both come from public.tables and differ only in t.type, so the types here must
// stay the same as in the count of kViewRoot, or the number shown would not fit the list.
constexpr const char* kViewRootList = "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  "
                                      "t.schemaid = s.schemaid AND    s.name = "
                                      "'%s' AND    t.type IN ('R', 'U') ORDER BY t.name";

// A table's folders: Columns and Constraints take schema and table, its grants those, no column
// and the kind, its dependent objects schema, table and kind; a view's: Columns, Dependent On and
// Dependent Objects; a domain's: its grants and its dependent objects.
constexpr ATreeRowList kTableFolderParameters[] = {R::kOfObject, R::kOfObject, R::kGrantsOfObject,
                                                   R::kDependentsOfObject};
// Paired by position with the classes of kView: a folder added or moved there needs the same
// change here.
constexpr ATreeRowList kViewFolderParameters[] = {R::kOfObject, R::kOfObject, R::kDependentsOfObject};
// The kind stands at place 3 for the grants, after the empty column, but at place 2 for the
// dependent objects, which take no column.
constexpr ATreeRowList kDomainFolderParameters[] = {R::kGrantsOfObject, R::kDependentsOfObject};

// clang-format off
constexpr ATreeNodeRow kTableRoot = [] {
    // Fill {0} puts the folder's schema into the '%s' of both statements. A child takes that
    // schema and the name from the row: in the folder of SALES, a row ORDERS makes a table node
    // with the parameters SALES and ORDERS.
    Row row = R::SchemaFolder("ATreeAnalyticTableRoot", 1001, 520, 5362, 227,
        {.pszList = kTableRootList,
         .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type "
                     "IN ('B', 'S') AND    s.name = '%s'",
         .fill = {0}, .pszChildClass = "ATreeAnalyticTable", .childParameters = {Row::Own(0), Row::Column(0)}});
    row.commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 676}}, .focus = {32846}};
    // The extract reads the listing's own statement, so the generators follow the order by name
    // seen in the tree.
    row.extract = {.pszList = kTableRootList, .pfnNewGenerator = Row::NewGenerator<AAnalyticTableDDL>};
    return row;
}();
// WithFolders marks the node as having children without counting them, since its four folders are
// fixed and need no statement.
constexpr ATreeNodeRow kTable = R::WithFolders(R::SchemaObject("ATreeAnalyticTable", 1002, 5362, 227,
        {.menu = {{32837}, {32846, 0, Row::kNeedsConnection}, {32845, 678}}, .focus = {32837, 32846, 32845}},
        {.bObject = TRUE, .pszDropPrefix = "DROP TABLE ", .nDropMessage = 5075, .pfnNewGenerator = Row::NewGenerator<AAnalyticTableDDL>}),
    {.apszClasses = {"ATreeAnalyticTableColumnRoot", "ATreeAnalyticTableConstraintRoot", "ATreeAnalyticGrantRoot",
                     "ATreeAnalyticDependentObjRoot"}, .pClassParameters = kTableFolderParameters});

// Built like kTableRoot, with the other pair of types and the view generator. The lambda lets a
// row made by the pattern be completed while it stays a compile-time constant.
constexpr ATreeNodeRow kViewRoot = [] {
    Row row = R::SchemaFolder("ATreeAnalyticViewRoot", 1003, 522, 5364, 228,
        {.pszList = kViewRootList,
         .pszCount = "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type "
                     "IN ('R', 'U') AND    s.name = '%s'",
         .fill = {0}, .pszChildClass = "ATreeAnalyticView", .childParameters = {Row::Own(0), Row::Column(0)}});
    row.commands = {.menu = {{32846, 0, Row::kNeedsConnection}}, .focus = {32846}};
    row.extract = {.pszList = kViewRootList, .pfnNewGenerator = Row::NewGenerator<AAnalyticViewDDL>};
    return row;
}();
// Unlike a table, a view has no constraints and no grants folder here, but one more for what it
// depends on.
constexpr ATreeNodeRow kView = R::WithFolders(R::SchemaObject("ATreeAnalyticView", 1004, 5364, 228,
        {.menu = {{32837}, {32846, 0, Row::kNeedsConnection}, {32845, 707}}, .focus = {32837, 32846, 32845}},
        {.bObject = TRUE, .pszDropPrefix = "DROP VIEW ", .nDropMessage = 5083, .pfnNewGenerator = Row::NewGenerator<AAnalyticViewDDL>}),
    {.apszClasses = {"ATreeAnalyticViewColumnRoot", "ATreeAnalyticDependentOnRoot", "ATreeAnalyticDependentObjRoot"},
     .pClassParameters = kViewFolderParameters});

constexpr ATreeNodeRow kDomainRoot = [] {
    Row row = R::SchemaFolder("ATreeAnalyticDomainRoot", 1005, 516, 5368, 233,
        {.pszList = "SELECT d.name FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.schemaid AND    "
                    "s.name = '%s' ORDER BY d.name",
         .pszCount = "SELECT COUNT(1) FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.schemaid AND    "
                     "s.name = '%s'",
         .fill = {0}, .pszChildClass = "ATreeAnalyticDomain", .childParameters = {Row::Own(0), Row::Column(0)}});
    row.commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 1940}}, .focus = {32843, 32846}};
    row.newObject = {.nFormTemplate = 64};
    // A statement of its own without ORDER BY: the domains are extracted in the order the server
    // returns them, while the tree shows them by name.
    row.extract = {.pszList = "SELECT d.name FROM   public.domains d, \t   public.schemas s WHERE  s.schemaid = d.schemaid AND    "
                              "s.name = '%s'", .pfnNewGenerator = Row::NewGenerator<AAnalyticDomainDDL>};
    return row;
}();
// A domain has no columns, so its folders are just grants and dependent objects.
constexpr ATreeNodeRow kDomain = [] {
    Row row = R::WithFolders(R::SchemaObject("ATreeAnalyticDomain", 1006, 5368, 233,
            {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 1940}, {32844, 1941}, {32845, 1942}},
             .focus = {32846, 32843, 32844, 32845}},
            {.bObject = TRUE, .pszDropPrefix = "DROP DOMAIN ", .nDropMessage = 5223, .pfnNewGenerator = Row::NewGenerator<AAnalyticDomainDDL>}),
        {.apszClasses = {"ATreeAnalyticGrantRoot", "ATreeAnalyticDependentObjRoot"}, .pClassParameters = kDomainFolderParameters});
    row.newObject = {.nFormTemplate = 64};
    return row;
}();
// clang-format on

// The listings and counts, per kind; a schema's differ for grants made (by the grantor named like
// the schema) and received (on the schema).
constexpr const char* kTableGrants =
    "SELECT DISTINCT u.name, \t\t\t\t u1.name, \t\t\t \t p.privilege, \t\t\t\t p.grantable FR"
    "OM public.tabprivs p, \t  public.authorizations u, \t  public.authorizations u1, \t  pub"
    "lic.tables t, \t  public.schemas s WHERE  t.schemaid = s.schemaid AND    p.grantor = u.a"
    "uthid AND    p.grantee = u1.authid AND    p.tableid = t.tableid AND    s.name = '%s' AND"
    "    t.name = '%s'";

// A column number identifies a column only within its table, so c is joined on tableid as well as
// colno. The three '%s' are schema, table and column, in the order of fill {0, 1, 2}.
constexpr const char* kColumnGrants =
    "SELECT DISTINCT u.name,                 u1.name,                 p.privilege,           "
    "      p.grantable FROM  public.colprivs p,  \t   public.authorizations u,  \t   public.a"
    "uthorizations u1,  \t   public.tables t,  \t   public.schemas s,  \t   public.columns c "
    "WHERE  t.schemaid = s.schemaid AND    p.grantor = u.authid AND    p.grantee = u1.authid "
    "AND    p.tableid = t.tableid AND    t.tableid = c.tableid AND    p. colno = c.colno AND "
    "   s.name = '%s' AND    t.name = '%s' AND    c.name = '%s'";

// Takes schema and domain name in the same order as the table's grants, so both kinds use fill {0,
// 1}.
constexpr const char* kDomainGrants =
    "SELECT DISTINCT u.name, \t\t\t     u1.name, \t\t\t     p.privilege,                 p.gr"
    "antable FROM  public.domainprivs p, \t   public.authorizations u, \t   public.authorizat"
    "ions u1, \t   public.domains d,       public.schemas s WHERE  d.schemaid = s.schemaid AN"
    "D    p.grantor = u.authid AND    p.grantee = u1.authid AND    p.domainid = d.domainid AN"
    "D    s.name = '%s' AND    d.name = '%s'";

// The '%s' is compared with the grantor, not with the schema granted on. The schema is not among
// the columns either, so DISTINCT merges equal grants: if SALES gives BOB the same privilege on
// two schemas, with the same grantable value, one row is listed.
constexpr const char* kSchemaGrantsMade =
    "SELECT DISTINCT u.name, \t\t\t\tu1.name, \t\t\t\tp.privilege, \t\t\t\tp.grantable FROM  "
    " public.schemaprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t  "
    " public.schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.sche"
    "maid = s.schemaid AND    u.name  = '%s'";

// Differs from the grants made in its last condition alone: here the '%s' is the schema granted
// on, whoever the grantor is.
constexpr const char* kSchemaGrantsReceived =
    "SELECT DISTINCT u.name, \t\t\t\tu1.name, \t\t\t\tp.privilege, \t\t\t\tp.grantable FROM  "
    " public.schemaprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t  "
    " public.schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.sche"
    "maid = s.schemaid AND    s.name  = '%s'";

// Counts distinct values of the four columns the listing selects, with the same joins and the same
// order of '%s', because one fill serves both statements. A condition changed in the listing has
// to change here too.
constexpr const char* kTableGrantCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM public.tabpr"
    "ivs p, \t  public.authorizations u, \t  public.authorizations u1, \t  public.tables t, "
    "\t  public.schemas s WHERE  t.schemaid = s.schemaid AND    p.grantor = u.authid AND    p"
    ".grantee = u1.authid AND    p.tableid = t.tableid AND    s.name = '%s' AND    t.name = '"
    "%s'";

constexpr const char* kColumnGrantCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM  public.colp"
    "rivs p,  \t   public.authorizations u,  \t   public.authorizations u1,  \t   public.tabl"
    "es t,  \t   public.schemas s,  \t   public.columns c WHERE  t.schemaid = s.schemaid AND "
    "   p.grantor = u.authid AND    p.grantee = u1.authid AND    p.tableid = t.tableid AND   "
    " t.tableid = c.tableid AND    p. colno = c.colno AND    s.name = '%s' AND    t.name = '%"
    "s' AND    c.name = '%s'";

constexpr const char* kDomainGrantCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM  public.doma"
    "inprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t   public.doma"
    "ins d,       public.schemas s WHERE  d.schemaid = s.schemaid AND    p.grantor = u.authid"
    " AND    p.grantee = u1.authid AND    p.domainid = d.domainid AND    s.name = '%s' AND   "
    " d.name = '%s'";

// Filters by grantor like kSchemaGrantsMade; the pair must stay together in kGrantRoots.
constexpr const char* kSchemaGrantMadeCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM   public.sch"
    "emaprivs p, \t    public.authorizations u, \t    public.authorizations u1, \t    public."
    "schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.schemaid = s"
    ".schemaid AND    u.name  = '%s'";

// Filters by schema like kSchemaGrantsReceived.
constexpr const char* kSchemaGrantReceivedCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM   public.sch"
    "emaprivs p, \t    public.authorizations u, \t    public.authorizations u1, \t    public."
    "schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.schemaid = s"
    ".schemaid AND    s.name  = '%s'";

// The list's columns.
enum : size_t
{
    // The order is that of the SELECT list in the grant listings above, since
    // MakeCatalogueChildren reads a row by these indexes.
    kGrantor,
    kGrantee,
    kPrivilege,
    kGrantable,
    // Not a column but their number, 4, which GrantsRow gives as nColumns.
    kColumns,
};

// A folder of a kind it does not know (no listing) only selects its item and shows no button.
constexpr ATreeNodeRow GrantsRow(BOOL bMade, const char* pszList, const char* pszCount, ATreeRowList fill)
{
    // The direction decides label and images only; the caller has to pass the statements that fit
    // it. The four parameters are schema, object, column and kind, whatever the kind of object.
    Row row = R::ObjectFolder("ATreeAnalyticGrantRoot", 1021, bMade ? 603u : 604u, bMade ? 5378 : 5379,
                              bMade ? 241 : 242, 4,
                              {.pszList = pszList, .pszCount = pszCount, .fill = fill, .nColumns = kColumns});
    row.nMultiSelectCommands = 1024;
    if (pszList == nullptr)
    {
        row.children = {0, 0};
        // Without a statement there is nothing to list, so the expansion is replaced by a plain
        // selection of the item.
        row.hooks.pfnExpand = R::SelectItemOnly;
    }
    return row;
}

// By kind (the last for a kind not known: no listing), received and made.
constexpr const char* kGrantKinds[] = {"TABLE", "COLUMN", "DOMAIN", "SCHEMA"};
// Indexed by kind in the order of kGrantKinds, then by 0 for received and 1 for made: a domain's
// grants made are [2][1]. It must have one row more than kGrantKinds, as UseRow lands on the last
// one for a kind it does not find. For tables, columns and domains both directions share the
// statements; only a schema's differ.
constexpr ATreeNodeRow kGrantRoots[][2] = {
    {GrantsRow(FALSE, kTableGrants, kTableGrantCount, {0, 1}),
     GrantsRow(TRUE, kTableGrants, kTableGrantCount, {0, 1})},
    {GrantsRow(FALSE, kColumnGrants, kColumnGrantCount, {0, 1, 2}),
     GrantsRow(TRUE, kColumnGrants, kColumnGrantCount, {0, 1, 2})},
    {GrantsRow(FALSE, kDomainGrants, kDomainGrantCount, {0, 1}),
     GrantsRow(TRUE, kDomainGrants, kDomainGrantCount, {0, 1})},
    {GrantsRow(FALSE, kSchemaGrantsReceived, kSchemaGrantReceivedCount, {0}),
     GrantsRow(TRUE, kSchemaGrantsMade, kSchemaGrantMadeCount, {0})},
    {GrantsRow(FALSE, nullptr, nullptr, {}), GrantsRow(TRUE, nullptr, nullptr, {})},
};

// A received grant shows the second pair of images.
BOOL IsReceived(ATreeElement& node)
{
    // Parameter 1 is the "TRUE" or "FALSE" that MakeCatalogueChildren stores; "FALSE" leads to the
    // images 5379 and 242.
    return !node.GetStoredBoolParameter(1);
}

// clang-format off
constexpr ATreeNodeRow kGrant = {.pszClassName = "ATreeAnalyticGrant", .nElementType = 1022, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nIconId = 5378, .nImage = 241, .nSystemIconId = 5379, .nSystemImage = 242,
    .pfnIsSystem = IsReceived, .nParameters = 2, .nRequiredParameters = 2, .bExpandOnDoubleClick = TRUE};
// clang-format on

CString Value(const std::vector<CString>& row, size_t nColumn)
{
    // A row shorter than expected gives an empty text instead of a read past its end. Only
    // trailing blanks are cut; leading ones stay.
    CString value = nColumn < row.size() ? row[nColumn] : CString();
    value.TrimRight();
    return value;
}
} // namespace

// The grants folder is defined with the row of a table's received grants merely as a start; UseRow
// exchanges it once kind and direction are known.
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticTableRoot, kTableRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticTable, kTable)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticViewRoot, kViewRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticView, kView)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticDomainRoot, kDomainRoot)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticDomain, kDomain)
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticGrantRoot, kGrantRoots[0][0])
TARVIK_TREE_NODE_DEFINE(ATreeAnalyticGrant, kGrant)

BOOL ATreeAnalyticGrantRoot::IsMade(const CString& user, const CString& schema)
{
    // User SALES on schema SALES sees grants made, BOB on the same schema sees grants received,
    // and SYSTEM sees grants made on any schema. The comparison is case-sensitive.
    return user == schema || user == "SYSTEM";
}

// Chooses the row for the node's kind and the given direction, and may be called repeatedly as
// more becomes known.
void ATreeAnalyticGrantRoot::UseRow(BOOL bMade)
{
    size_t nKind = 0;
    const CString kind = GetKind();
    // For a kind not in the list the loop stops at 4, the index of the row without a listing, so
    // the access below stays in range.
    while (nKind < std::size(kGrantKinds) && kind != kGrantKinds[nKind])
        ++nKind;
    const ATreeNodeRow& row = kGrantRoots[nKind][bMade ? 1 : 0];
    // Comparing addresses is enough, because the rows are elements of one constant array.
    if (GetNodeRow() == &row)
        return;
    // The row changes; the stored parameters and the folder mark stay.
    const BOOL bFolder = IsRootElement();
    // The folder mark is read before this call and set again after it, so it does not depend on
    // what the initialisation makes of it.
    InitializeNode(row);
    SetRootElement(bFolder);
}

void ATreeAnalyticGrantRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeAnalyticElement::InitializeClass(pParameters);
    // The base has to run first, as the kind is read from the stored parameters. With no array but
    // parameters present, the row is matched to the kind and keeps its direction: the rows for
    // grants made share one label, so comparing with the first of them tells it. The starting row
    // counts as received until InsertIntoTree knows the user.
    if (pParameters == nullptr && GetStoredParameters().GetSize() > 0)
        UseRow(GetNodeRow() && GetNodeRow()->nLabel == kGrantRoots[0][1].nLabel);
}

BOOL ATreeAnalyticGrantRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    // The parent's connection is asked first, and the node's own text serves when there is no
    // parent or it has no connection.
    const CString user =
        pParent && pParent->GetConnection() ? pParent->GetConnectionInfo1() : GetConnectionInfo1();
    // Must come before the base's insertion, so that the node enters the tree with the label,
    // images and statements of the right direction.
    UseRow(IsMade(user, GetSchema()));
    return ATreeAnalyticElement::InsertIntoTree(pTree, pParent);
}

void ATreeAnalyticGrantRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                   std::vector<ATreeElement*>& children)
{
    // Without a catalogue row there is no grant to show, so no child is added.
    if (pRow == nullptr)
        return;
    const CString schema = GetSchema();
    // The same test as at insertion, so the grants get the direction of the folder they are listed
    // in.
    const BOOL bMade = IsMade(GetConnectionInfo1(), schema);
    CString privilege;
    AAnalyticUtil().GetPrivilegeName(privilege, Value(*pRow, kPrivilege));
    // Stored as text in parameter 1 of the grant, where IsReceived reads it back to choose the
    // images.
    const CString made = bMade ? "TRUE" : "FALSE";
    auto* pGrant = new ATreeAnalyticGrant(&schema, &made);
    pGrant->SetName(GrantLabel(schema, Value(*pRow, kGrantor), Value(*pRow, kGrantee), privilege,
                               Value(*pRow, kGrantable), bMade));
    children.push_back(pGrant);
}
