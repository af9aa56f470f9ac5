// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SAND server support: ATreeAnalyticGrantRoot — its rows of the node kit (per kind, made or
// received), the choice between them and the grant nodes with their labels.
#include "AAnalytic/ATreeAnalyticGrantRoot.h"

#include "AAnalytic/ATreeAnalyticGrant.h"
#include "AClassRegistrar.h"
#include "DBUtilities/AAnalyticUtil.h"

#include <iterator>

// Picks a listing for the grants folder and turns the rows read into labelled grant nodes. The
// stored kind and the made-or-received choice select one entry of a table of node rows, and that
// entry carries the statements, label and images. UseRow can run only once the parameters are
// stored, because it reads the kind from them. InsertIntoTree runs it again before the base
// insert, since the login user decides between made and received. The same test, IsMade, is
// applied again for every row listed, so folder and grants follow one rule.
IMPLEMENT_DYNCREATE(ATreeAnalyticGrantRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeAnalyticGrantRoot);

namespace
{
// The listings and counts, per kind; a schema's differ for grants made (by the grantor named like
// the schema) and received (on the schema).
constexpr const char* kTableGrants =
    "SELECT DISTINCT u.name, \t\t\t\t u1.name, \t\t\t \t p.privilege, \t\t\t\t p.grantable FR"
    "OM public.tabprivs p, \t  public.authorizations u, \t  public.authorizations u1, \t  pub"
    "lic.tables t, \t  public.schemas s WHERE  t.schemaid = s.schemaid AND    p.grantor = u.a"
    "uthid AND    p.grantee = u1.authid AND    p.tableid = t.tableid AND    s.name = '%s' AND"
    "    t.name = '%s'";

// Takes three values: schema, table, column. The match on colno ties a privilege to the named
// column; with the table match alone, all column grants of the table would appear under every one
// of its columns.
constexpr const char* kColumnGrants =
    "SELECT DISTINCT u.name,                 u1.name,                 p.privilege,           "
    "      p.grantable FROM  public.colprivs p,  \t   public.authorizations u,  \t   public.a"
    "uthorizations u1,  \t   public.tables t,  \t   public.schemas s,  \t   public.columns c "
    "WHERE  t.schemaid = s.schemaid AND    p.grantor = u.authid AND    p.grantee = u1.authid "
    "AND    p.tableid = t.tableid AND    t.tableid = c.tableid AND    p. colno = c.colno AND "
    "   s.name = '%s' AND    t.name = '%s' AND    c.name = '%s'";

constexpr const char* kDomainGrants =
    "SELECT DISTINCT u.name, \t\t\t     u1.name, \t\t\t     p.privilege,                 p.gr"
    "antable FROM  public.domainprivs p, \t   public.authorizations u, \t   public.authorizat"
    "ions u1, \t   public.domains d,       public.schemas s WHERE  d.schemaid = s.schemaid AN"
    "D    p.grantor = u.authid AND    p.grantee = u1.authid AND    p.domainid = d.domainid AN"
    "D    s.name = '%s' AND    d.name = '%s'";

// The one value is the folder's schema name, but it is compared with the grantor's name. Under
// schema SALES this lists what SALES granted, on whatever schema, and not what others granted on
// SALES.
constexpr const char* kSchemaGrantsMade =
    "SELECT DISTINCT u.name, \t\t\t\tu1.name, \t\t\t\tp.privilege, \t\t\t\tp.grantable FROM  "
    " public.schemaprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t  "
    " public.schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.sche"
    "maid = s.schemaid AND    u.name  = '%s'";

// Differs from the statement for grants made in its last condition: the value is matched with the
// schema's name, so the grantor may be anyone.
constexpr const char* kSchemaGrantsReceived =
    "SELECT DISTINCT u.name, \t\t\t\tu1.name, \t\t\t\tp.privilege, \t\t\t\tp.grantable FROM  "
    " public.schemaprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t  "
    " public.schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.sche"
    "maid = s.schemaid AND    s.name  = '%s'";

// The four listed columns are joined into one expression for COUNT(DISTINCT). Joins and conditions
// repeat those of kTableGrants, and both statements of a row share one fill list, so a change to
// the placeholders or the predicate belongs in both.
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

constexpr const char* kSchemaGrantMadeCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM   public.sch"
    "emaprivs p, \t    public.authorizations u, \t    public.authorizations u1, \t    public."
    "schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.schemaid = s"
    ".schemaid AND    u.name  = '%s'";

constexpr const char* kSchemaGrantReceivedCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM   public.sch"
    "emaprivs p, \t    public.authorizations u, \t    public.authorizations u1, \t    public."
    "schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.schemaid = s"
    ".schemaid AND    s.name  = '%s'";

// The list's columns.
enum : size_t
{
    // Positions in the SELECT lists above, which all return the same four columns in this order.
    // kColumns comes last and so equals 4, the column count handed to the kit.
    kGrantor,
    kGrantee,
    kPrivilege,
    kGrantable,
    kColumns,
};

// Builds one entry of kRows. The fill list names the stored parameters that go into the
// placeholders, in order: {0, 1, 2} gives schema, object and column for the column statements, {0}
// the schema alone.
constexpr ATreeNodeRow GrantsRow(BOOL bMade, const char* pszList, const char* pszCount, ATreeRowList fill)
{
    return {.pszClassName = "ATreeAnalyticGrantRoot",
            .nElementType = 1021,
            .nMultiSelectCommands = 1024,
            .bFolder = TRUE,
            .nSchemaParameter = 0,
            .nObjectNameParameter = 1,
            .nLabel = bMade ? 603u : 604u,
            .nIconId = bMade ? 5378 : 5379,
            .nImage = bMade ? 241 : 242,
            .nParameters = 4,
            .nRequiredParameters = 4,
            .expansion = {.pszList = pszList, .pszCount = pszCount, .fill = fill, .nColumns = kColumns},
            .bExpandOnDoubleClick = TRUE};
}

// By kind (the last for a kind not known: no listing), received and made.
constexpr const char* kKinds[] = {"TABLE", "COLUMN", "DOMAIN", "SCHEMA"};
// Indexed by kind, then by FALSE or TRUE for made. The order must follow kKinds, with one entry
// more at the end: "DOMAIN" made is kRows[2][1], an unknown kind kRows[4]. Only the schema's pair
// uses different statements for the two cases; elsewhere just label and images differ.
const ATreeNodeRow kRows[][2] = {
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

// Reads one cell without its trailing blanks, so "SALES  " becomes "SALES". A column beyond the
// end of a short row gives an empty text instead of an access out of range.
CString Value(const std::vector<CString>& row, size_t nColumn)
{
    CString value = nColumn < row.size() ? row[nColumn] : CString();
    value.TrimRight();
    return value;
}
} // namespace

ATreeAnalyticGrantRoot::ATreeAnalyticGrantRoot()
{
    // No kind is known yet, so the first row stands in until InsertIntoTree chooses by the
    // parameters the project reader has delivered.
    InitializeNode(kRows[0][0]);
    MarkReadFromProject();
}

ATreeAnalyticGrantRoot::ATreeAnalyticGrantRoot(const CString* pSchema, const CString* pObject,
                                               const CString* pColumn, const CString* pKind)
{
    // The values must be stored before UseRow, which reads the kind back from parameter 3.
    // Received is a provisional choice here, as the login user is first looked at on insertion.
    InitializeNode(kRows[0][0], {pSchema, pObject, pColumn, pKind});
    UseRow(FALSE);
}

BOOL ATreeAnalyticGrantRoot::IsMade(const CString& user, const CString& schema)
{
    // The comparison is case-sensitive: user "sales" does not match schema "SALES".
    return user == schema || user == "SYSTEM";
}

void ATreeAnalyticGrantRoot::UseRow(BOOL bMade)
{
    // An empty or unknown kind runs the search to the end, leaving nKind at 4, the index of the
    // row without a listing. The bound is tested before kKinds is read.
    size_t nKind = 0;
    const CString kind = GetKind();
    while (nKind < std::size(kKinds) && kind != kKinds[nKind])
        ++nKind;
    // The row changes; the stored parameters and the folder mark stay.
    const BOOL bFolder = IsRootElement();
    InitializeNode(kRows[nKind][bMade ? 1 : 0]);
    SetRootElement(bFolder);
}

BOOL ATreeAnalyticGrantRoot::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    const CString user =
        pParent && pParent->GetConnection() ? pParent->GetConnectionInfo1() : GetConnectionInfo1();
    // Must come before the base insert, so that the kit works with the final row. For user SALES,
    // schema SALES and kind "TABLE" this is kRows[0][1], the grants made.
    UseRow(IsMade(user, GetSchema()));
    return ATreeAnalyticElement::InsertIntoTree(pTree, pParent);
}

void ATreeAnalyticGrantRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                   std::vector<ATreeElement*>& children)
{
    if (pRow == nullptr)
        return;
    const CString schema = GetSchema();
    const BOOL bMade = IsMade(GetConnectionInfo1(), schema);
    CString privilege;
    // The catalogue's privilege value is turned into a readable name for the label; the other
    // cells go in as read, less trailing blanks.
    AAnalyticUtil().GetPrivilegeName(privilege, Value(*pRow, kPrivilege));
    // Stored as text because ATreeAnalyticGrant::IsMade reads it back from stored parameter 1 as a
    // flag.
    const CString made = bMade ? "TRUE" : "FALSE";
    auto* pGrant = new ATreeAnalyticGrant(&schema, &made);
    pGrant->SetName(GrantLabel(schema, Value(*pRow, kGrantor), Value(*pRow, kGrantee), privilege,
                               Value(*pRow, kGrantable), bMade));
    // The new node is handed to the caller through the list; nothing here keeps it.
    children.push_back(pGrant);
}
