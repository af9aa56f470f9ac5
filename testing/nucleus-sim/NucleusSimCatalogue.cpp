// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Simulated Nucleus server (tests only): NucleusSimCatalogue — the statement texts of the SAND
// Analytic Server tree and their answers computed from the catalogue's rows.
#include "NucleusSimCatalogue.h"

#include "NucleusSimServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
// The Nucleus type codes of the answers' columns.
constexpr int kInteger = 2;
// Table() picks between these two codes by a '#' in front of the column name, so the answers built
// below hold no other column type.
constexpr int kVarchar = 9;
// A value of AnswerRows' rows that stands for NULL.
const std::string kNull = "\x01";

// Doubles each single quote so the text can stand inside an SQL literal. The insertion moves the
// found quote to at + 1, so the search goes on at at + 2; from at + 1 it would find the same quote
// again without end. O'X has its quote at 1, becomes O''X, and the search resumes at 3.
std::string Quoted(std::string text)
{
    for (size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2))
        text.insert(at, "'");
    return text;
}

// Takes its own copy, so the caller's vector keeps the order of adding. The order is by byte
// value, capitals before small letters, and stands in for the ORDER BY of the name lists.
std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// Texts with %s or %d go through Fill before answerStatement gets them; the others are given as
// they stand. Fill copies tabs and runs of blanks unchanged, so a change of spacing here changes
// the statement that gets the answer.
const char* const NucleusSimCatalogue::kAuthorizationList =
    "SELECT name FROM   public.authorizations ORDER BY name";
// Asks for the same rows as kAllSchemaObjects in a different spelling. Install gives both texts
// the same answer, so a change to one of the answers concerns the other too.
const char* const NucleusSimCatalogue::kServerObjects =
    "SELECT 'DOMAIN', \t\ts.name, \t\td.name  FROM    public.domains d, \t\tpublic.schemas s WH"
    "ERE   s.schemaid = d.schemaid UNION ALL SELECT 'TABLE', \t   s.name,  \t   t.name FROM   p"
    "ublic.tables t, \t   public.schemas s WHERE  s.schemaid = t.schemaid AND    t.type IN ('B'"
    ", 'S')  UNION ALL  SELECT 'VIEW', \t   s.name, \t   v.name  FROM   public.tables v, \t   p"
    "ublic.schemas s WHERE  v.schemaid = s.schemaid  AND    v.type IN ('R', 'U')";
const char* const NucleusSimCatalogue::kDomainCount =
    "SELECT COUNT(1) FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.sche"
    "maid AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kDomainList =
    "SELECT d.name FROM   public.domains d, \t    public.schemas s WHERE  d.schemaid = s.schema"
    "id AND    s.name = '%s' ORDER BY d.name";
// Unlike kDomainList this has no ORDER BY, so Install answers it in the order the domains were
// added and the list in sorted order.
const char* const NucleusSimCatalogue::kDomainExtract =
    "SELECT d.name FROM   public.domains d, \t   public.schemas s WHERE  s.schemaid = d.schemai"
    "d AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kSchemaCount = "SELECT COUNT(1) FROM   public.schemas";
const char* const NucleusSimCatalogue::kSchemaList = "SELECT name FROM   public.schemas ORDER BY name";
const char* const NucleusSimCatalogue::kAllSchemaObjects =
    "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   public.schemas s"
    " WHERE  d.schemaid = s.schemaid UNION ALL SELECT 'TABLE', \t   s.name, \t   t.name FROM   "
    "public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid AND    t.type IN ('B"
    "', 'S') UNION ALL SELECT 'VIEW', \t   s.name, \t   v.name FROM   public.tables v, \t   pub"
    "lic.schemas s WHERE  v.schemaid = s.schemaid AND    v.type IN ('R', 'U')";
const char* const NucleusSimCatalogue::kAuthorizationCount = "SELECT COUNT(1) FROM   public.authorizations";
// Tables and views share public.tables and are told apart by type alone: B and S here, R and U in
// the view statements.
const char* const NucleusSimCatalogue::kTableCount =
    "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schema"
    "id AND    t.type IN ('B', 'S') AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kTableList =
    "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  t.schemaid = s.schemai"
    "d AND    s.name = '%s' AND    t.type IN ('B', 'S') ORDER BY t.name";
const char* const NucleusSimCatalogue::kViewCount =
    "SELECT COUNT(1) FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schema"
    "id AND    t.type IN ('R', 'U') AND    s.name = '%s'";
const char* const NucleusSimCatalogue::kViewList =
    "SELECT t.name FROM   public.tables t, \t    public.schemas s WHERE  t.schemaid = s.schemai"
    "d AND    s.name = '%s' AND    t.type IN ('R', 'U') ORDER BY t.name";
const char* const NucleusSimCatalogue::kColumnCount =
    "SELECT COUNT(1) FROM   public.tables t, \t    public.schemas s, \t    public.columns c WHE"
    "RE  s.name = '%s' AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c"
    ".tableid";
// The left join keeps a column whose domain is missing or has a name starting with an underscore,
// but with NULL for the domain's name. Install reproduces this with bVisible. The values are the
// schema, then the table.
const char* const NucleusSimCatalogue::kTableColumnList =
    "SELECT c.name,  \t    d.type,  \t    c.length,        c.scale,        dom.name FROM   publ"
    "ic.tables t, \t   public.schemas s, \t   public.datatypes d,       public.columns c LEFT J"
    "OIN                       (SELECT ind.domainid,                                 ind.name  "
    "                       FROM public.domains ind,                               public.schem"
    "as ins                          WHERE ins.schemaid = ind.schemaid                         "
    " AND LEFT(ind.name, 1) <> '_') dom        ON dom.domainid = c.domainid WHERE  s.name = '%s"
    "' AND    t.name = '%s' AND    s.schemaid = t.schemaid AND    t.tableid = c.tableid AND    "
    "c.datatype = d.datatype ORDER BY c.colno";
// Gives the domain's number instead of its name and does not look at the domain's row, so a domain
// hidden from kTableColumnList by its underscore still shows its number here.
const char* const NucleusSimCatalogue::kViewColumnList =
    "SELECT c.name,  \t    d.type,  \t    c.length,  \t    c.scale,        c.domainid FROM   pu"
    "blic.tables t, \t    public.schemas s, \t    public.columns c, \t    public.datatypes d WH"
    "ERE  s.name = '%s' AND    t.name = '%s'  AND    s.schemaid = t.schemaid AND    t.tableid ="
    " c.tableid AND    c.datatype = d.datatype ORDER BY c.colno";
const char* const NucleusSimCatalogue::kConstraintCount =
    "SELECT COUNT(1) FROM   public.schemas s, \t    public.tables t, \t    public.constraints c"
    " WHERE  s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tablei"
    "d AND    s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')";
const char* const NucleusSimCatalogue::kConstraintList =
    "SELECT c.name,        c.type FROM   public.schemas s, \t    public.tables t, \t    public."
    "constraints c WHERE  s.schemaid = t.schemaid AND    s.schemaid = c.schemaid AND    t.table"
    "id = c.tableid AND    s.name = '%s' AND    t.name = '%s' AND    c.type IN ('PK', 'UK')";
// Takes schema, table and constraint name, in that order. The rows are sorted by the column's
// number in the table, not by its place in the key, which is why Install walks the table's columns
// rather than the constraint's.
const char* const NucleusSimCatalogue::kPrimaryKeyColumns =
    "SELECT tc.name,        d.type,        tc.length,        tc.scale,        tc.domainid FROM "
    "  public.schemas s,  \t    public.tables t,  \t    public.constraints c,  \t    public.con"
    "straintcols co, \t    public.columns tc,  \t    public.datatypes d WHERE  s.schemaid = t.s"
    "chemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co."
    "tableid AND    t.tableid = tc.tableid AND    co.colno = tc.colno AND    c.constraintid = c"
    "o.constraintid AND    tc.datatype = d.datatype AND    s.name = '%s' AND    t.name = '%s' A"
    "ND    c.type = 'PK' AND    c.name = '%s' ORDER BY tc.colno";
const char* const NucleusSimCatalogue::kUniqueKeyColumns =
    "SELECT tc.name,        d.type,        tc.length,        tc.scale,        tc.domainid FROM "
    "  public.schemas s,  \t    public.tables t,  \t    public.constraints c,  \t    public.con"
    "straintcols co, \t    public.columns tc,  \t    public.datatypes d WHERE  s.schemaid = t.s"
    "chemaid AND    s.schemaid = c.schemaid AND    t.tableid = c.tableid AND    t.tableid = co."
    "tableid AND    t.tableid = tc.tableid AND    co.colno = tc.colno AND    c.constraintid = c"
    "o.constraintid AND    tc.datatype = d.datatype AND    s.name = '%s' AND    t.name = '%s' A"
    "ND    c.type = 'UK' AND    c.name = '%s' ORDER BY tc.colno";
// The schema's name fills all three branches, and Fill uses each value once, so the caller must
// pass it three times.
const char* const NucleusSimCatalogue::kSchemaObjects =
    "SELECT 'DOMAIN', \t    s.name, \t    d.name FROM   public.domains d, \t   public.schemas s"
    " WHERE  d.schemaid = s.schemaid AND    s.name = '%s' UNION ALL SELECT 'TABLE', \t   s.name"
    ", \t   t.name FROM   public.tables t, \t   public.schemas s WHERE  t.schemaid = s.schemaid"
    " AND    t.type IN ('B', 'S') AND    s.name = '%s' UNION ALL SELECT 'VIEW', \t   s.name, \t"
    "   v.name FROM   public.tables v, \t   public.schemas s WHERE  v.schemaid = s.schemaid AND"
    "    v.type IN ('R', 'U') AND    s.name = '%s'";

// The %d takes the number without quote doubling. A domain whose name starts with an underscore
// gives no row, which Install answers with an empty table rather than by leaving the statement
// out.
const char* const NucleusSimCatalogue::kDomainName = "SELECT s.name || '.' || d.name FROM   public.domains "
                                                     "d, \t   public.schemas s WHERE  d.domainid = %d AND    "
                                                     "d.schemaid = s.schemaid AND    LEFT(d.name, 1) <> '_'";

const char* const NucleusSimCatalogue::kArchiveSchemaCount =
    "SELECT COUNT(DISTINCT schemaname) FROM   sds_repository.sds_table";
const char* const NucleusSimCatalogue::kArchiveSchemaList =
    "SELECT DISTINCT schemaname FROM   sds_repository.sds_table ORDER BY schemaname";
// The join with sds_file leaves out archived tables that have no file, while kArchiveTableList has
// no such join. With two tables and a file for one of them, the count is 1 and the list has two
// names.
const char* const NucleusSimCatalogue::kArchiveTableCount =
    "SELECT COUNT(DISTINCT t.tablename) FROM   sds_repository.sds_table t, \t    sds_repository.sds_file f "
    "WHERE  "
    "f.tableid = t.tableid AND    t.schemaname = '%s'";
const char* const NucleusSimCatalogue::kArchiveTableList =
    "SELECT tablename FROM   sds_repository.sds_table WHERE  schemaname = '%s' ORDER BY tablename";
const char* const NucleusSimCatalogue::kArchiveHasFiles =
    "SELECT 1 FROM   sds_repository.sds_file f, \t    sds_repository.sds_table t WHERE  f.tableid = "
    "t.tableid AND    "
    "t.schemaname = '%s' AND    t.tablename = '%s'";
// Counts distinct column names, whereas kArchiveColumnList gives a row for each file a column
// occurs in. A column held in two files counts once here and is listed twice there.
const char* const NucleusSimCatalogue::kArchiveColumnCount =
    "SELECT COUNT(DISTINCT c.name) FROM   sds_repository.sds_table at, \t   sds_repository.sds_file af, \t   "
    "sds_repository.sds_file_col ac, \t   system.tables t, \t   system.schemas s, \t   system.columns c, \t  "
    " "
    "system.datatypes d WHERE  at.schemaname = '%s' AND    at.tablename = '%s' AND    at.tableid = "
    "af.tableid AND    "
    "af.fileid = ac.fileid AND    at.schemaname = s.name AND    at.tablename = t.name AND    s.schemaid = "
    "t.schemaid  "
    "AND    t.tableid = c.tableid AND    c.datatype = d.datatype AND    c.name = ac.name";
const char* const NucleusSimCatalogue::kArchiveColumnList =
    "SELECT c.name, \t   d.type, \t   c.length, \t   c.scale, \t   c.domainid FROM   "
    "sds_repository.sds_table at, \t   "
    "sds_repository.sds_file af, \t   sds_repository.sds_file_col ac, \t   system.tables t, \t   "
    "system.schemas s, \t   "
    "system.columns c, \t   system.datatypes d WHERE  at.schemaname = '%s' AND    at.tablename = '%s' AND    "
    "at.tableid = "
    "af.tableid AND    af.fileid = ac.fileid AND    at.schemaname = s.name AND    at.tablename = t.name AND  "
    "  s.schemaid "
    "= t.schemaid  AND    t.tableid = c.tableid AND    c.datatype = d.datatype AND    c.name = ac.name ORDER "
    "BY ac.colid";
const char* const NucleusSimCatalogue::kSystemAuthorizationCount =
    "SELECT COUNT(1) FROM   system.authorizations";
const char* const NucleusSimCatalogue::kSystemAuthorizationList =
    "SELECT name FROM   system.authorizations ORDER BY name";
// DISTINCT works on grantor, grantee, privilege and grantable together: the same privilege from
// two grantors makes two rows, an exact repeat makes one. The grants lambda in InstallGrants does
// the same by comparing whole rows.
const char* const NucleusSimCatalogue::kTableGrants =
    "SELECT DISTINCT u.name, \t\t\t\t u1.name, \t\t\t \t p.privilege, \t\t\t\t p.grantable FR"
    "OM public.tabprivs p, \t  public.authorizations u, \t  public.authorizations u1, \t  pub"
    "lic.tables t, \t  public.schemas s WHERE  t.schemaid = s.schemaid AND    p.grantor = u.a"
    "uthid AND    p.grantee = u1.authid AND    p.tableid = t.tableid AND    s.name = '%s' AND"
    "    t.name = '%s'";
const char* const NucleusSimCatalogue::kColumnGrants =
    "SELECT DISTINCT u.name,                 u1.name,                 p.privilege,           "
    "      p.grantable FROM  public.colprivs p,  \t   public.authorizations u,  \t   public.a"
    "uthorizations u1,  \t   public.tables t,  \t   public.schemas s,  \t   public.columns c "
    "WHERE  t.schemaid = s.schemaid AND    p.grantor = u.authid AND    p.grantee = u1.authid "
    "AND    p.tableid = t.tableid AND    t.tableid = c.tableid AND    p. colno = c.colno AND "
    "   s.name = '%s' AND    t.name = '%s' AND    c.name = '%s'";
const char* const NucleusSimCatalogue::kDomainGrants =
    "SELECT DISTINCT u.name, \t\t\t     u1.name, \t\t\t     p.privilege,                 p.gr"
    "antable FROM  public.domainprivs p, \t   public.authorizations u, \t   public.authorizat"
    "ions u1, \t   public.domains d,       public.schemas s WHERE  d.schemaid = s.schemaid AN"
    "D    p.grantor = u.authid AND    p.grantee = u1.authid AND    p.domainid = d.domainid AN"
    "D    s.name = '%s' AND    d.name = '%s'";
// Filters by the grantor's name u.name, where kSchemaGrantsReceived filters by the schema's name
// s.name. The two texts differ in that condition alone, and InstallGrants answers them with
// different predicates.
const char* const NucleusSimCatalogue::kSchemaGrantsMade =
    "SELECT DISTINCT u.name, \t\t\t\tu1.name, \t\t\t\tp.privilege, \t\t\t\tp.grantable FROM  "
    " public.schemaprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t  "
    " public.schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.sche"
    "maid = s.schemaid AND    u.name  = '%s'";
const char* const NucleusSimCatalogue::kSchemaGrantsReceived =
    "SELECT DISTINCT u.name, \t\t\t\tu1.name, \t\t\t\tp.privilege, \t\t\t\tp.grantable FROM  "
    " public.schemaprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t  "
    " public.schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.sche"
    "maid = s.schemaid AND    s.name  = '%s'";
const char* const NucleusSimCatalogue::kTableGrantCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM public.tabpr"
    "ivs p, \t  public.authorizations u, \t  public.authorizations u1, \t  public.tables t, "
    "\t  public.schemas s WHERE  t.schemaid = s.schemaid AND    p.grantor = u.authid AND    p"
    ".grantee = u1.authid AND    p.tableid = t.tableid AND    s.name = '%s' AND    t.name = '"
    "%s'";
const char* const NucleusSimCatalogue::kColumnGrantCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM  public.colp"
    "rivs p,  \t   public.authorizations u,  \t   public.authorizations u1,  \t   public.tabl"
    "es t,  \t   public.schemas s,  \t   public.columns c WHERE  t.schemaid = s.schemaid AND "
    "   p.grantor = u.authid AND    p.grantee = u1.authid AND    p.tableid = t.tableid AND   "
    " t.tableid = c.tableid AND    p. colno = c.colno AND    s.name = '%s' AND    t.name = '%"
    "s' AND    c.name = '%s'";
const char* const NucleusSimCatalogue::kDomainGrantCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM  public.doma"
    "inprivs p, \t   public.authorizations u, \t   public.authorizations u1, \t   public.doma"
    "ins d,       public.schemas s WHERE  d.schemaid = s.schemaid AND    p.grantor = u.authid"
    " AND    p.grantee = u1.authid AND    p.domainid = d.domainid AND    s.name = '%s' AND   "
    " d.name = '%s'";
const char* const NucleusSimCatalogue::kSchemaGrantMadeCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM   public.sch"
    "emaprivs p, \t    public.authorizations u, \t    public.authorizations u1, \t    public."
    "schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.schemaid = s"
    ".schemaid AND    u.name  = '%s'";
const char* const NucleusSimCatalogue::kSchemaGrantReceivedCount =
    "SELECT COUNT(DISTINCT u.name || u1.name || p.privilege || p.grantable) FROM   public.sch"
    "emaprivs p, \t    public.authorizations u, \t    public.authorizations u1, \t    public."
    "schemas s WHERE  p.grantor = u.authid AND    p.grantee = u1.authid AND    p.schemaid = s"
    ".schemaid AND    s.name  = '%s'";
// The named view is matched with d.objectid and the result comes out of d.viewid: these are the
// views that use it. kDependsOn swaps the two columns and gives what the view itself uses.
const char* const NucleusSimCatalogue::kViewDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AND    s."
    "schemaid = t.schemaid AND    t.tableid = d.objectid";
const char* const NucleusSimCatalogue::kTableDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('B', 'S') AND    s."
    "schemaid = t.schemaid AND    t.tableid = d.objectid";
const char* const NucleusSimCatalogue::kDomainDependents =
    "SELECT DISTINCT d.viewid FROM   public.schemas s, \t    system.viewdeps d, \t    public."
    "domains dom WHERE  s.name = '%s' AND    dom.name = '%s' AND    s.schemaid = dom.schemaid"
    " AND    dom.domainid = d.objectid";
const char* const NucleusSimCatalogue::kViewDependentCount =
    "SELECT COUNT(DISTINCT d.viewid) FROM   public.schemas s, \t    system.viewdeps d, \t    "
    "public.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AN"
    "D    s.schemaid = t.schemaid AND    t.tableid = d.objectid";
const char* const NucleusSimCatalogue::kTableDependentCount =
    "SELECT COUNT(DISTINCT d.viewid) FROM   public.schemas s, \t    system.viewdeps d, \t    "
    "public.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('B', 'S') AN"
    "D    s.schemaid = t.schemaid AND    t.tableid = d.objectid";
const char* const NucleusSimCatalogue::kDomainDependentCount =
    "SELECT COUNT(DISTINCT d.viewid) FROM   public.schemas s, \t    system.viewdeps d, \t    "
    "public.domains dom WHERE  s.name = '%s' AND    dom.name = '%s' AND    s.schemaid = dom.s"
    "chemaid AND    dom.domainid = d.objectid";
const char* const NucleusSimCatalogue::kDependsOn =
    "SELECT DISTINCT d.objectid FROM   public.schemas s, \t    system.viewdeps d, \t    publi"
    "c.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') AND    "
    "s.schemaid = t.schemaid AND    t.tableid = d.viewid";
const char* const NucleusSimCatalogue::kDependsOnCount =
    "SELECT COUNT(DISTINCT d.objectid) FROM   public.schemas s, \t    system.viewdeps d, \t  "
    "  public.tables t WHERE  s.name = '%s' AND    t.name = '%s' AND    t.type IN ('R', 'U') "
    "AND    s.schemaid = t.schemaid AND    t.tableid = d.viewid";
const char* const NucleusSimCatalogue::kObjectLookUp =
    "SELECT 'DOMAIN',         s.name,         d.name FROM    public.domains d,         public"
    ".schemas s WHERE   s.schemaid = d.schemaid AND     d.domainid = %d UNION ALL SELECT 'TAB"
    "LE',         s.name,         t.name FROM    public.tables t,         public.schemas s WH"
    "ERE   s.schemaid = t.schemaid AND     t.tableid = %d AND     t.type IN ('B', 'S') UNION "
    "ALL SELECT 'VIEW',         s.name,         t.name FROM    public.tables t,         publi"
    "c.schemas s WHERE   s.schemaid = t.schemaid AND     t.tableid = %d AND     t.type IN ('R"
    "', 'U')";

// Replaces placeholders from left to right, each taking the next value. %s doubles single quotes,
// since the texts put it between quotes; %d copies the value as it is. A placeholder without a
// value becomes empty text, and surplus values are ignored. A percent sign before another
// character is copied, so %% stays %%. Fill(kDomainCount, {"O'X"}) ends in s.name = 'O''X'.
std::string NucleusSimCatalogue::Fill(const char* pszFormat, std::initializer_list<std::string> values)
{
    std::string text;
    auto value = values.begin();
    for (const char* p = pszFormat; *p; ++p)
    {
        if (p[0] == '%' && (p[1] == 's' || p[1] == 'd'))
        {
            if (value != values.end())
                text += p[1] == 's' ? Quoted(*value) : *value;
            if (value != values.end())
                ++value;
            // Steps onto the placeholder's letter; the loop's own ++p then passes it.
            ++p;
            continue;
        }
        text += *p;
    }
    return text;
}

// Turns C strings into a typed answer. A '#' in front of a column name makes an integer column and
// is dropped from the name, so #LENGTH becomes the integer column LENGTH; other columns are text.
// A null pointer in a row becomes NULL. The rows' pointers must stay valid until the call returns.
SimTable NucleusSimCatalogue::Table(std::vector<const char*> columns,
                                    std::vector<std::vector<const char*>> rows)
{
    SimTable table;
    for (const char* pszName : columns)
    {
        SimColumn column;
        const bool bInteger = pszName[0] == '#';
        column.name = bInteger ? pszName + 1 : pszName;
        column.type = bInteger ? kInteger : kVarchar;
        column.length = bInteger ? 4 : 128;
        table.columns.push_back(column);
    }
    for (const auto& row : rows)
    {
        std::vector<SimValue> values;
        // Values beyond the last column are dropped, and a row with too few values stays short, as
        // no NULLs are added. std::atoll gives 0 for text that does not start with a number.
        for (size_t i = 0; i < row.size() && i < table.columns.size(); ++i)
            values.push_back(row[i] == nullptr                   ? SimValue::Null()
                             : table.columns[i].type == kInteger ? SimValue::Int(std::atoll(row[i]))
                                                                 : SimValue::Text(row[i]));
        table.rows.push_back(values);
    }
    return table;
}

// Numbers domains 1, 2, 3 in the order added. Zero is never given out, as a column's domainId of 0
// means no domain. The number depends on the size of m_domains, so removing an entry would lead to
// a number being given twice. A repeated name is not noticed and gets a number of its own.
int NucleusSimCatalogue::AddDomain(const std::string& schema, const std::string& name)
{
    const int id = static_cast<int>(m_domains.size()) + 1;
    m_domains.push_back({schema, name, id});
    return id;
}

// Numbers tables and views together from 1001, so they do not meet the domains' numbers while
// there are at most 1000 domains. m_viewDeps holds plain numbers for both, so an overlap would mix
// their dependents. The first table gets 1001, the second 1002.
int NucleusSimCatalogue::AddTable(const std::string& schema, const std::string& name, const std::string& type)
{
    const int id = static_cast<int>(m_tables.size()) + 1001;
    m_tables.push_back({schema, name, type, id, {}});
    return id;
}

// The table must have been added before; without a match the column is dropped silently. The order
// of the calls is the column order, which the column and key answers follow in place of a colno.
void NucleusSimCatalogue::AddColumn(const std::string& schema, const std::string& table, const Column& column)
{
    for (TableRow& row : m_tables)
        if (row.schema == schema && row.name == table)
            row.columns.push_back(column);
}

// Nothing is checked here. The table may be added later, since Install looks it up, and the order
// of the names in columns does not reach the answers.
void NucleusSimCatalogue::AddConstraint(const std::string& schema, const std::string& table,
                                        const std::string& name, const std::string& type,
                                        std::vector<std::string> columns)
{
    m_constraints.push_back({schema, table, name, type, std::move(columns)});
}

// Bridges the string rows of the Install methods to the C strings Table wants: a value equal to
// kNull becomes a null pointer and so NULL. The pointers look into rows, which the caller keeps
// alive during the call. Under #DOMAINID, the text 3 becomes the integer 3 and kNull becomes NULL.
void NucleusSimCatalogue::AnswerRows(NucleusSimServer& server, const std::string& statement,
                                     std::vector<const char*> columns,
                                     const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::vector<const char*>> pointers;
    for (const auto& row : rows)
    {
        std::vector<const char*> values;
        for (const std::string& value : row)
            values.push_back(value == kNull ? nullptr : value.c_str());
        pointers.push_back(values);
    }
    server.answerStatement(statement, Table(std::move(columns), pointers));
}

void NucleusSimCatalogue::AnswerCount(NucleusSimServer& server, const std::string& statement, size_t n)
{
    AnswerRows(server, statement, {"#COUNT"}, {{std::to_string(n)}});
}

// Starts without files: such a table is in the answer to kArchiveTableList, but kArchiveTableCount
// leaves it out until AddArchiveFile gives it one.
void NucleusSimCatalogue::AddArchiveTable(const std::string& schema, const std::string& table)
{
    m_archive.push_back({schema, table, {}});
}

// The archived table must be there already, or the file is ignored. A name's position in columns
// serves as its colid in InstallArchive, so the caller's order decides the order of the column
// list.
void NucleusSimCatalogue::AddArchiveFile(const std::string& schema, const std::string& table,
                                         std::vector<std::string> columns)
{
    for (ArchiveTable& archived : m_archive)
        if (archived.schema == schema && archived.name == table)
            archived.files.push_back(std::move(columns));
}

// Takes the first match, and gives null when there is none. The pointer looks into m_tables, so a
// later AddTable may leave it dangling; the Install methods use it within one const call.
const NucleusSimCatalogue::TableRow* NucleusSimCatalogue::FindTable(const std::string& schema,
                                                                    const std::string& name) const
{
    for (const TableRow& row : m_tables)
        if (row.schema == schema && row.name == name)
            return &row;
    return nullptr;
}

// A domainId of 0 gives null, as AddDomain starts at 1; so does a number that was never given out.
const NucleusSimCatalogue::Domain* NucleusSimCatalogue::FindDomain(int id) const
{
    for (const Domain& domain : m_domains)
        if (domain.id == id)
            return &domain;
    return nullptr;
}

// Computes the answers from the rows held now and hands each to the server under its filled text.
// Rows added afterwards do not enter answers already built, so the catalogue has to be complete
// before the call. The per-schema statements run over m_schemas: a table in a schema missing there
// still gets its column answers and is in the whole-server object list, but its schema's lists and
// counts are not answered.
void NucleusSimCatalogue::Install(NucleusSimServer& server) const
{
    using Rows = std::vector<std::vector<std::string>>;
    auto answer = [&server](const std::string& statement, std::vector<const char*> columns, const Rows& rows)
    { AnswerRows(server, statement, std::move(columns), rows); };
    auto count = [&server](const std::string& statement, size_t n) { AnswerCount(server, statement, n); };

    count(kSchemaCount, m_schemas.size());
    Rows schemas;
    for (const std::string& name : Sorted(m_schemas))
        schemas.push_back({name});
    answer(kSchemaList, {"NAME"}, schemas);
    count(kAuthorizationCount, m_authorizations.size());
    Rows authorizations;
    for (const std::string& name : Sorted(m_authorizations))
        authorizations.push_back({name});
    answer(kAuthorizationList, {"NAME"}, authorizations);

    // The objects of one schema (or of all, for an empty filter), as the UNION ALL gives them:
    // domains, then tables, then views.
    auto objects = [this](const std::string* pSchema)
    {
        Rows rows;
        for (const Domain& domain : m_domains)
            if (!pSchema || domain.schema == *pSchema)
                rows.push_back({"DOMAIN", domain.schema, domain.name});
        for (const TableRow& table : m_tables)
            if ((!pSchema || table.schema == *pSchema) && IsTable(table.type))
                rows.push_back({"TABLE", table.schema, table.name});
        // A second pass over m_tables, as tables and views are mixed in it; a single pass would
        // interleave the TABLE and VIEW rows.
        for (const TableRow& table : m_tables)
            if ((!pSchema || table.schema == *pSchema) && IsView(table.type))
                rows.push_back({"VIEW", table.schema, table.name});
        return rows;
    };
    answer(kServerObjects, {"KIND", "SCHEMA", "NAME"}, objects(nullptr));
    answer(kAllSchemaObjects, {"KIND", "SCHEMA", "NAME"}, objects(nullptr));

    for (const std::string& schema : m_schemas)
    {
        answer(Fill(kSchemaObjects, {schema, schema, schema}), {"KIND", "SCHEMA", "NAME"}, objects(&schema));
        std::vector<std::string> domains, tables, views;
        for (const Domain& domain : m_domains)
            if (domain.schema == schema)
                domains.push_back(domain.name);
        // A row whose type neither IsTable nor IsView accepts enters no list and no count here,
        // though its column answers are still made further down.
        for (const TableRow& table : m_tables)
            if (table.schema == schema && IsTable(table.type))
                tables.push_back(table.name);
            else if (table.schema == schema && IsView(table.type))
                views.push_back(table.name);
        Rows rows;
        for (const std::string& name : domains)
            rows.push_back({name});
        answer(Fill(kDomainExtract, {schema}), {"NAME"}, rows);
        count(Fill(kDomainCount, {schema}), domains.size());
        count(Fill(kTableCount, {schema}), tables.size());
        count(Fill(kViewCount, {schema}), views.size());
        for (auto [pszList, names] :
             {std::pair{kDomainList, domains}, {kTableList, tables}, {kViewList, views}})
        {
            // rows still holds the previous answer; without clearing it, the table list would
            // begin with the domains.
            rows.clear();
            for (const std::string& name : Sorted(names))
                rows.push_back({name});
            answer(Fill(pszList, {schema}), {"NAME"}, rows);
        }
    }

    // Runs over tables and views alike, because the column statements do not test t.type: each
    // gets both the form with the domain's name and the form with its number.
    for (const TableRow& table : m_tables)
    {
        count(Fill(kColumnCount, {table.schema, table.name}), table.columns.size());
        Rows tableColumns, viewColumns;
        for (const Column& column : table.columns)
        {
            const Domain* pDomain = FindDomain(column.domainId);
            // Mirrors the condition LEFT(ind.name, 1) <> '_' of kTableColumnList. For a column
            // whose domain 3 is named _X, tableColumns gets NULL and viewColumns gets 3.
            const bool bVisible = pDomain && !pDomain->name.empty() && pDomain->name[0] != '_';
            const std::string length = std::to_string(column.length), scale = std::to_string(column.scale);
            tableColumns.push_back(
                {column.name, column.type, length, scale, bVisible ? pDomain->name : kNull});
            viewColumns.push_back({column.name, column.type, length, scale,
                                   column.domainId ? std::to_string(column.domainId) : kNull});
        }
        answer(Fill(kTableColumnList, {table.schema, table.name}),
               {"NAME", "TYPE", "#LENGTH", "#SCALE", "DOMAIN"}, tableColumns);
        answer(Fill(kViewColumnList, {table.schema, table.name}),
               {"NAME", "TYPE", "#LENGTH", "#SCALE", "#DOMAINID"}, viewColumns);
        Rows keys;
        size_t nKeys = 0;
        for (const Constraint& constraint : m_constraints)
            if (constraint.schema == table.schema && constraint.table == table.name)
            {
                keys.push_back({constraint.name, constraint.type});
                nKeys += constraint.type == "PK" || constraint.type == "UK";
            }
        count(Fill(kConstraintCount, {table.schema, table.name}), nKeys);
        answer(Fill(kConstraintList, {table.schema, table.name}), {"NAME", "TYPE"}, keys);
    }

    for (const Constraint& constraint : m_constraints)
    {
        // A constraint may name a table that was never added; then no key column statement is
        // answered for it.
        const TableRow* pTable = FindTable(constraint.schema, constraint.table);
        if (pTable == nullptr)
            continue;
        Rows rows;
        // Walking the table's columns gives the order of tc.colno. For a table with A, B, C and a
        // key on C, A the rows are A, C. A key column the table lacks gives no row.
        for (const Column& column : pTable->columns)
            if (std::find(constraint.columns.begin(), constraint.columns.end(), column.name) !=
                constraint.columns.end())
                rows.push_back({column.name, column.type, std::to_string(column.length),
                                std::to_string(column.scale),
                                column.domainId ? std::to_string(column.domainId) : kNull});
        const char* pszFormat = constraint.type == "PK" ? kPrimaryKeyColumns : kUniqueKeyColumns;
        answer(Fill(pszFormat, {constraint.schema, constraint.table, constraint.name}),
               {"NAME", "TYPE", "#LENGTH", "#SCALE", "#DOMAINID"}, rows);
    }

    for (const Domain& domain : m_domains)
    {
        Rows rows;
        if (!domain.name.empty() && domain.name[0] != '_')
            rows.push_back({domain.schema + "." + domain.name});
        answer(Fill(kDomainName, {std::to_string(domain.id)}), {"NAME"}, rows);
    }
    // AddDomain never gives out 0, so the loop above cannot have answered this one.
    answer(Fill(kDomainName, {"0"}), {"NAME"}, {}); // a column without domain
    InstallArchive(server);
    InstallGrants(server);
    InstallDependencies(server);
}

// Answers the statements on sds_repository and on the system authorizations. Archived tables stand
// apart from m_tables: the type, length and scale of an archived column come from the table of the
// same schema and name there, so a table to be shown with columns has to be added in both places.
void NucleusSimCatalogue::InstallArchive(NucleusSimServer& server) const
{
    auto answer = [&server](const std::string& statement, std::vector<const char*> columns,
                            const std::vector<std::vector<std::string>>& rows)
    { AnswerRows(server, statement, std::move(columns), rows); };
    auto count = [&server](const std::string& statement, size_t n) { AnswerCount(server, statement, n); };

    // Archived schemas are gathered from m_archive, not m_schemas. The search keeps each name
    // once, as COUNT(DISTINCT schemaname) does.
    std::vector<std::string> schemas;
    for (const ArchiveTable& archived : m_archive)
        if (std::find(schemas.begin(), schemas.end(), archived.schema) == schemas.end())
            schemas.push_back(archived.schema);
    count(kArchiveSchemaCount, schemas.size());
    std::vector<std::vector<std::string>> rows;
    for (const std::string& schema : Sorted(schemas))
        rows.push_back({schema});
    answer(kArchiveSchemaList, {"SCHEMANAME"}, rows);
    for (const std::string& schema : schemas)
    {
        std::vector<std::string> tables;
        size_t nWithFiles = 0;
        for (const ArchiveTable& archived : m_archive)
            if (archived.schema == schema)
            {
                tables.push_back(archived.name);
                // Adds 1 when the table has a file, which stands for the join with sds_file in
                // kArchiveTableCount; the table enters the list in either case.
                nWithFiles += !archived.files.empty();
            }
        count(Fill(kArchiveTableCount, {schema}), nWithFiles);
        rows.clear();
        for (const std::string& table : Sorted(tables))
            rows.push_back({table});
        answer(Fill(kArchiveTableList, {schema}), {"TABLENAME"}, rows);
    }
    for (const ArchiveTable& archived : m_archive)
    {
        rows.assign(archived.files.size(), {"1"});
        answer(Fill(kArchiveHasFiles, {archived.schema, archived.name}), {"#ONE"}, rows);
        // The join: each file's columns that the system catalogue has, by their colid, the files'
        // order kept among equal ones.
        const TableRow* pTable = FindTable(archived.schema, archived.name);
        // Pairs a column's position in its file with the matching column in m_tables. Names that
        // table lacks drop out, and without such a table nothing is collected. The pointers stay
        // good because m_tables does not change in this const method.
        std::vector<std::pair<size_t, const Column*>> named;
        for (const auto& file : archived.files)
            for (size_t colid = 0; colid < file.size(); ++colid)
                for (size_t i = 0; pTable && i < pTable->columns.size(); ++i)
                    if (pTable->columns[i].name == file[colid])
                        named.emplace_back(colid, &pTable->columns[i]);
        // The files {A, B} and {A, C}, with A, B and C all in the table, are collected as A at 0,
        // B at 1, A at 0, C at 1 and come out as A, A, B, C: four rows in the list, while names
        // ends with three.
        std::stable_sort(named.begin(), named.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        rows.clear();
        std::vector<std::string> names;
        for (const auto& [colid, pColumn] : named)
        {
            rows.push_back({pColumn->name, pColumn->type, std::to_string(pColumn->length),
                            std::to_string(pColumn->scale),
                            pColumn->domainId ? std::to_string(pColumn->domainId) : kNull});
            if (std::find(names.begin(), names.end(), pColumn->name) == names.end())
                names.push_back(pColumn->name);
        }
        answer(Fill(kArchiveColumnList, {archived.schema, archived.name}),
               {"NAME", "TYPE", "#LENGTH", "#SCALE", "#DOMAINID"}, rows);
        count(Fill(kArchiveColumnCount, {archived.schema, archived.name}), names.size());
    }
    count(kSystemAuthorizationCount, m_authorizations.size());
    rows.clear();
    for (const std::string& name : Sorted(m_authorizations))
        rows.push_back({name});
    answer(kSystemAuthorizationList, {"NAME"}, rows);
}

// Answers the grant statements in pairs, a list and its count, for schemas, tables, columns and
// domains. m_grants is scanned anew for each pair, and the predicate passed in plays the part of
// the WHERE clause. An object without grants still gets both answers: no rows and the count 0.
void NucleusSimCatalogue::InstallGrants(NucleusSimServer& server) const
{
    // The DISTINCT rows (grantor, grantee, privilege, grantable) of the grants that match, in the
    // order added; the count is their number.
    auto grants = [&server, this](const char* pszList, const char* pszCount,
                                  std::initializer_list<std::string> values, auto matches)
    {
        std::vector<std::vector<std::string>> rows;
        for (const Grant& grant : m_grants)
        {
            // The row leaves out the grant's object, as the SELECT does, so the predicate has to
            // look at the grant itself.
            std::vector<std::string> row{grant.grantor, grant.grantee, grant.privilege, grant.grantable};
            if (matches(grant) && std::find(rows.begin(), rows.end(), row) == rows.end())
                rows.push_back(row);
        }
        // The pointers are taken after rows is complete, since a growing vector moves its strings
        // and could leave earlier pointers dangling.
        std::vector<std::vector<const char*>> pointers;
        for (const auto& row : rows)
            pointers.push_back({row[0].c_str(), row[1].c_str(), row[2].c_str(), row[3].c_str()});
        server.answerStatement(Fill(pszList, values),
                               Table({"GRANTOR", "GRANTEE", "PRIVILEGE", "GRANTABLE"}, pointers));
        const std::string n = std::to_string(rows.size());
        server.answerStatement(Fill(pszCount, values), Table({"#COUNT"}, {{n.c_str()}}));
    };
    for (const std::string& schema : m_schemas)
    {
        // The names tried are those of m_schemas, taken as a grantor here and as a schema in the
        // next call. A grant by A on schema B shows under A here and under B there.
        grants(kSchemaGrantsMade, kSchemaGrantMadeCount, {schema},
               [&](const Grant& grant) { return grant.kind == "SCHEMA" && grant.grantor == schema; });
        grants(kSchemaGrantsReceived, kSchemaGrantReceivedCount, {schema},
               [&](const Grant& grant) { return grant.kind == "SCHEMA" && grant.schema == schema; });
    }
    // Views are in m_tables too, so a grant on a view must have the kind TABLE to be found.
    for (const TableRow& table : m_tables)
    {
        grants(kTableGrants, kTableGrantCount, {table.schema, table.name},
               [&](const Grant& grant) {
                   return grant.kind == "TABLE" && grant.schema == table.schema && grant.object == table.name;
               });
        for (const Column& column : table.columns)
            grants(kColumnGrants, kColumnGrantCount, {table.schema, table.name, column.name},
                   [&](const Grant& grant)
                   {
                       return grant.kind == "COLUMN" && grant.schema == table.schema &&
                              grant.object == table.name && grant.column == column.name;
                   });
    }
    for (const Domain& domain : m_domains)
        grants(kDomainGrants, kDomainGrantCount, {domain.schema, domain.name},
               [&](const Grant& grant) {
                   return grant.kind == "DOMAIN" && grant.schema == domain.schema &&
                          grant.object == domain.name;
               });
}

// Answers who uses an object and what a view uses, from the pairs of view and object numbers in
// m_viewDeps, and then the look-up that turns such a number into kind, schema and name. The
// numbers are those AddTable and AddDomain returned. Pairs are not followed further: if view 1003
// uses view 1002, which uses table 1001, the dependents of 1001 are just 1002.
void NucleusSimCatalogue::InstallDependencies(NucleusSimServer& server) const
{
    // The DISTINCT numbers of one side of system.viewdeps whose other side is id, ascending.
    auto ids = [this](int id, bool bViewsOfObject)
    {
        std::vector<int> found;
        for (auto [view, object] : m_viewDeps)
        {
            // nOther is the side compared with id and nFound the side collected. With the pairs
            // (1002, 1001) and (1003, 1001), ids(1001, true) gives 1002 and 1003, and ids(1002,
            // false) gives 1001.
            const int nOther = bViewsOfObject ? object : view, nFound = bViewsOfObject ? view : object;
            if (nOther == id && std::find(found.begin(), found.end(), nFound) == found.end())
                found.push_back(nFound);
        }
        // The statements have no ORDER BY; sorting makes the answer independent of the order in
        // which the pairs were added.
        std::sort(found.begin(), found.end());
        return found;
    };
    auto answerIds = [&server](const char* pszList, const char* pszCount, const std::string& schema,
                               const std::string& name, const std::vector<int>& found)
    {
        // texts is filled completely before a pointer into it is taken, as its growth would move
        // the strings.
        std::vector<std::string> texts;
        for (int id : found)
            texts.push_back(std::to_string(id));
        std::vector<std::vector<const char*>> rows;
        for (const std::string& text : texts)
            rows.push_back({text.c_str()});
        server.answerStatement(Fill(pszList, {schema, name}), Table({"#ID"}, rows));
        const std::string n = std::to_string(found.size());
        server.answerStatement(Fill(pszCount, {schema, name}), Table({"#COUNT"}, {{n.c_str()}}));
    };
    // The look-up's kinds come blank-padded to a common width, as the UNION's literals do.
    auto lookUp = [&server](int id, const char* pszKind, const std::string& schema, const std::string& name)
    {
        const std::string text = std::to_string(id);
        // The number goes into all three branches, but the answer is the single row of the object
        // it was called for, under that object's kind.
        server.answerStatement(Fill(kObjectLookUp, {text, text, text}),
                               Table({"KIND", "SCHEMA", "NAME"}, {{pszKind, schema.c_str(), name.c_str()}}));
    };
    for (const TableRow& table : m_tables)
    {
        if (IsView(table.type))
        {
            answerIds(kViewDependents, kViewDependentCount, table.schema, table.name, ids(table.id, true));
            answerIds(kDependsOn, kDependsOnCount, table.schema, table.name, ids(table.id, false));
            lookUp(table.id, "VIEW  ", table.schema, table.name);
        }
        else if (IsTable(table.type))
        {
            // No kDependsOn here, since that statement admits only types R and U.
            answerIds(kTableDependents, kTableDependentCount, table.schema, table.name, ids(table.id, true));
            lookUp(table.id, "TABLE ", table.schema, table.name);
        }
    }
    for (const Domain& domain : m_domains)
    {
        answerIds(kDomainDependents, kDomainDependentCount, domain.schema, domain.name, ids(domain.id, true));
        lookUp(domain.id, "DOMAIN", domain.schema, domain.name);
    }
}
