// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the rows of the server-level folders and of the nodes each lists (see
// ATreeOracleServerFolders.h), and the labels they make of their catalogue rows.
#include "AOracle/ATreeOracleServerFolders.h"

#include "AOracle/ATreeOracleCluster.h"
#include "AOracle/ATreeOracleIndex.h"
#include "AOracle/ATreeOracleRollback.h"
#include "AOracle/ATreeOracleTable.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleProfileDDL.h"
#include "DDLGenerator/AOracleRollbackSegmentDDL.h"
#include "DDLGenerator/AOracleTriggerDDL.h"
#include "DDLGenerator/AOracleUserDDL.h"
#include "Kernel/AOracleConnection.h"

#include <cstdlib>

namespace
{
using Row = ATreeNodeRow;

// The label "resource=limit".
void TakeLimit(ATreeElement& child, const std::vector<CString>& row)
{
    // row[0] is read untested, so the list must select at least one column; a row without a second
    // one gets an empty limit, as in "SESSIONS_PER_USER=".
    CString label;
    label.Format("%s=%s", row[0].GetString(), row.size() > 1 ? row[1].GetString() : "");
    child.SetName(label);
}

void TakeQuota(ATreeElement& child, const std::vector<CString>& row)
{
    // A column the row lacks reads as an empty text instead of running past the vector, so a short
    // row still gets a label.
    auto column = [&row](size_t nColumn) { return nColumn < row.size() ? row[nColumn] : CString(); };
    child.SetName(ATreeOracleTsQuotasRoot::QuotaLabel(column(0), column(1), column(2)));
}

// n / 1024 exactly, as the server writes the quotient: no leading zero, no trailing zeros (a
// 1024th has at most ten decimals).
CString Kilobytes(long long nBytes)
{
    // The sign is set aside and put back on return, so quotient and remainder work on a magnitude:
    // -1536 is split as 1536 and comes back as "-1.5".
    const bool bNegative = nBytes < 0;
    // Negating in unsigned arithmetic keeps the smallest long long defined: its magnitude, 2^63,
    // does not fit the signed type.
    const unsigned long long nAbsolute =
        bNegative ? 0ULL - static_cast<unsigned long long>(nBytes) : static_cast<unsigned long long>(nBytes);
    const unsigned long long nWhole = nAbsolute / 1024, nRest = nAbsolute % 1024;
    CString text;
    // The whole part is left out when only a fraction remains, so 512 bytes give ".5", while 0
    // bytes still give "0" and not an empty text.
    if (nWhole != 0 || nRest == 0)
        text.Format("%llu", nWhole);
    if (nRest != 0)
    {
        // The remainder is at most 1023, and 1023 * 9765625 = 9990234375 still has ten digits.
        // Padding to ten keeps the leading zeros in place: a remainder of 1 gives "0009765625",
        // hence ".0009765625".
        CString decimals;
        decimals.Format("%010llu", nRest * 9765625ULL); // nRest / 1024 = nRest * 9765625 / 10^10
        // Only zeros at the right end go: 1536 bytes leave 512, which is written "5000000000" and
        // cut to "5", so the result is "1.5".
        decimals.TrimRight('0');
        text += "." + decimals;
    }
    return bNegative ? "-" + text : text;
}

// "owner.name (type - event)", type and event in lower case.
void TakeTrigger(ATreeElement& child, const std::vector<CString>& row)
{
    auto column = [&row](size_t nColumn) { return nColumn < row.size() ? row[nColumn] : CString(); };
    // Only type and event are lowered; owner and trigger name keep the server's case. SYS, T1,
    // AFTER EVENT and STARTUP give "SYS.T1 (after event - startup)".
    CString type = column(2), event = column(3), label;
    type.MakeLower();
    event.MakeLower();
    label.Format("%s.%s (%s - %s)", column(0).GetString(), column(1).GetString(), type.GetString(),
                 event.GetString());
    child.SetName(label);
}

// The login may read what extract-all reads.
BOOL CanReadUsers(ATreeElement& node)
{
    // Serves as pfnAccess of both kUserRoot and kUser, for command 32846. The cast gives null for
    // a node without a connection or with one of another kind, and that null is passed on to the
    // utility.
    return AOracleUtil().CanReadDbaUsers(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// The login may read what extract-all reads.
BOOL CanReadProfiles(ATreeElement& node)
{
    // The same test for kProfileRoot and kProfile, kept apart because a login may be able to read
    // users but not profiles.
    return AOracleUtil().CanReadProfiles(dynamic_cast<AOracleConnection*>(node.GetConnection()));
}

// The login may read what extract-all reads.
BOOL CanReadSegments(ATreeElement& node)
{
    // Names the view that the list, the count and the extract of kRollbackRoot select from, so a
    // change of source there has to be made here too.
    return AOracleUtil().CanSelectFrom(dynamic_cast<AOracleConnection*>(node.GetConnection()),
                                       "sys.dba_rollback_segs");
}

// The segment's status, which picks its image.
void TakeStatus(ATreeElement& child, const std::vector<CString>& row)
{
    // The hook gets the base class, hence the cast; a child of another class, or a row without the
    // status column, is left as it was made.
    if (auto* pSegment = dynamic_cast<ATreeOracleRollback*>(&child); pSegment && row.size() > 1)
        pSegment->SetStatus(&row[1]);
}

// One macro feeds both the list and its count, so the two cannot drift apart. Each branch yields
// kind, name and owner in that order, with NULL where the object has no owner. UNION drops equal
// rows: a user whose default and temporary tablespace are both this one appears once. Each %s
// takes the tablespace name, so a branch added here needs one more 0 in the fill of
// kTablespaceDependenciesRoot.
#define DEPENDENCIES_UNION                                                                                   \
    "SELECT 'ROLLBACK SEGMENT', segment_name, NULL FROM   sys.dba_rollback_segs WHERE  tablespace_name = "   \
    "'%s' "                                                                                                  \
    "UNION  SELECT 'USER', username, NULL FROM sys.dba_users  WHERE default_tablespace = '%s' "              \
    "UNION  SELECT 'USER', username, NULL FROM sys.dba_users WHERE temporary_tablespace = '%s' "             \
    "UNION  SELECT 'CLUSTER', cluster_name, owner FROM sys.dba_clusters WHERE tablespace_name = '%s' "       \
    "UNION  SELECT 'TABLE', table_name, owner FROM sys.dba_tables WHERE tablespace_name = '%s' "             \
    "UNION  SELECT 'INDEX', index_name, owner FROM sys.dba_indexes WHERE tablespace_name = '%s'"

// The list's columns.
enum : size_t
{
    // The values are column positions in each branch of the union above; the two orders must
    // change together.
    kKind,
    kName,
    kOwner,
};

// clang-format off
constexpr ATreeNodeRow kSessionPrivsRoot = {.pszClassName = "ATreeOracleSessionPrivsRoot", .nElementType = 191, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 670, .nIconId = 286, .nImage = 69, .expansion = {.pszList = "SELECT privilege FROM   sys.session_privs ORDER BY privilege", .pszCount = "SELECT COUNT(1) FROM   sys.session_privs", .pszChildClass = "ATreeOracleSessionPrivs", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// A leaf that only shows its figure: no form, no drop, no extract.
constexpr ATreeNodeRow kSessionPrivs = {.pszClassName = "ATreeOracleSessionPrivs", .nElementType = 190, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 286, .nImage = 69, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// nColumns = 2 matches the select and brings the limit to TakeLimit.
constexpr ATreeNodeRow kResourceLimitRoot = {.pszClassName = "ATreeOracleResourceLimitRoot", .nElementType = 186, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 661, .nIconId = 284, .nImage = 67, .expansion = {.pszList = "SELECT resource_name,        limit FROM   user_resource_limits ORDER BY resource_name", .pszCount = "SELECT COUNT(1) FROM   user_resource_limits", .nColumns = 2, .pszChildClass = "ATreeOracleResourceLimit", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = TakeLimit}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// A leaf that only shows its figure: no form, no drop, no extract.
constexpr ATreeNodeRow kResourceLimit = {.pszClassName = "ATreeOracleResourceLimit", .nElementType = 187, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 284, .nImage = 67, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// bytes is divided by the server, but max_bytes comes raw, because QuotaLabel has to recognise -1
// before it divides. TakeQuota relies on this column order: name, used, maximum.
constexpr ATreeNodeRow kTsQuotasRoot = {.pszClassName = "ATreeOracleTsQuotasRoot", .nElementType = 188, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 689, .nIconId = 285, .nImage = 68, .expansion = {.pszList = "SELECT tablespace_name,        bytes/1024,        max_bytes FROM   sys.user_ts_quotas ORDER BY tablespace_name", .pszCount = "SELECT COUNT(1) FROM   sys.user_ts_quotas", .nColumns = 3, .pszChildClass = "ATreeOracleTsQuotas", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = TakeQuota}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// A leaf that only shows its figure: no form, no drop, no extract.
constexpr ATreeNodeRow kTsQuotas = {.pszClassName = "ATreeOracleTsQuotas", .nElementType = 189, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 285, .nImage = 68, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// The grouping gives one row per tablespace, whereas a plain COUNT over user_free_space would
// count free extents; so the rows of the list itself are counted. Child parameters are absent
// because MakeCatalogueChildren below makes the nodes.
constexpr ATreeNodeRow kFreeSpaceRoot = {.pszClassName = "ATreeOracleFreeSpaceRoot", .nElementType = 193, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 594, .nIconId = 287, .nImage = 70, .expansion = {.pszList = "SELECT tablespace_name, SUM(bytes)/1024 FROM   user_free_space GROUP BY tablespace_name", .bCountListRows = TRUE, .nColumns = 2, .pszChildClass = "ATreeOracleFreeSpace"}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// A leaf that only shows its figure: no form, no drop, no extract.
constexpr ATreeNodeRow kFreeSpace = {.pszClassName = "ATreeOracleFreeSpace", .nElementType = 192, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 287, .nImage = 70, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}};
// Columns: 0 owner, 1 trigger name, 2 type, 3 event, 4 table owner, 5 table name (neither used),
// 6 the trigger's status, 7 the object's status. The trigger node's parameters: owner, name,
// owner as its extra name, the object's status, the trigger's status.
constexpr ATreeNodeRow kSystemTriggerRoot = {.pszClassName = "ATreeOracleSystemTriggerRoot", .nElementType = 202, .nMultiSelectCommands = 1032, .bFolder = TRUE, .nLabel = 898, .nIconId = 5330, .nImage = 203, .expansion = {.pszList = "SELECT at.owner, \t    at.trigger_name,        at.trigger_type,        at.triggering_event,        " "at.table_owner,        at.table_name,        at.status,        ao.status,        " "ao.object_type FROM   sys.all_triggers at, all_objects ao WHERE  at.owner = ao.owner AND    " "at.trigger_name = ao.object_name AND    ao.object_type = 'TRIGGER' AND    " "RTRIM(at.base_object_type) = 'DATABASE' ORDER BY at.trigger_name", .pszCount = "SELECT COUNT(1) FROM   sys.all_triggers at WHERE  RTRIM(at.base_object_type) = 'DATABASE'", .bAlwaysCounted = TRUE, .nColumns = 8, .pszChildClass = "ATreeOracleTrigger", .childParameters = {Row::Column(0), Row::Column(1), Row::Column(0), Row::Column(7), Row::Column(6)}, .pfnChildTakesRow = TakeTrigger}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 651}, {1182, 1446}, {32843, 686}}, .focus = {32910, 32909, 32843, 32846, 32856}}, .newObject = {.nFormTemplate = 23}, /* CTarvikApp::OpenOracleTriggerTemplate: AOracleTriggerDlg */ .extract = {.pszList = "SELECT owner, trigger_name FROM   sys.all_triggers WHERE  RTRIM(base_object_type) = 'DATABASE' " "ORDER BY trigger_name", .nOwnerColumn = 0, .nNameColumn = 1, .pfnNewGenerator = Row::NewGenerator<AOracleTriggerDDL>}, .bExpandOnDoubleClick = TRUE};
// The names come from sys.all_users, which an ordinary login can read, so the folder can be listed
// even where CanReadUsers refuses command 32846.
constexpr ATreeNodeRow kUserRoot = {.pszClassName = "ATreeOracleUserRoot", .nElementType = 198, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 660, .nIconId = 290, .nImage = 73, .expansion = {.pszList = "SELECT username FROM   sys.all_users ORDER BY username", .pszCount = "SELECT COUNT(1) FROM   sys.all_users", .pszChildClass = "ATreeOracleUser", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 813}}, .focus = {32843, 32910, 32909}, .pfnAccess = CanReadUsers, .focusAccess = {32846}}, .newObject = {.nFormTemplate = 34}, /* CTarvikApp::OpenOracleUserTemplate: AOracleUserDlg */ .extract = {.pszList = "SELECT username " "FROM   sys.all_users " "ORDER BY username", .pfnNewGenerator = Row::NewGenerator<AOracleUserDDL>}, .bExpandOnDoubleClick = TRUE};
// This row also serves the users listed under a profile and under a tablespace. A user belongs to
// no schema, hence bNameOnly for the DROP; parameter 0 merely completes the required pair and is
// empty for a user from the tablespace list.
constexpr ATreeNodeRow kUser = {.pszClassName = "ATreeOracleUser", .nElementType = 197, .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 290, .nImage = 73, .nParameters = 2, .nRequiredParameters = 2, .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 813}, {32844, 816}, {32845, 817}}, .focus = {32843, 32844, 32845}, .pfnAccess = CanReadUsers, .focusAccess = {32846}}, .newObject = {.nFormTemplate = 34}, /* CTarvikApp::OpenOracleUserTemplate: AOracleUserDlg */ /* "DROP USER " and a blank before the name */ .object = {.bObject = TRUE, .pszDropPrefix = "DROP USER  ", .nDropMessage = 5102, .bNameOnly = TRUE, .pfnNewGenerator = Row::NewGenerator<AOracleUserDDL>}, .bExpandOnDoubleClick = TRUE};
// sys.profname$ has one row per profile, so neither list needs a DISTINCT, as one over
// dba_profiles would with its row for each resource.
constexpr ATreeNodeRow kProfileRoot = {.pszClassName = "ATreeOracleProfileRoot", .nElementType = 195, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 659, .nIconId = 288, .nImage = 71, .expansion = {.pszList = "SELECT name FROM   sys.profname$ ORDER BY name", .pszCount = "SELECT COUNT(1) FROM   sys.profname$", .pszChildClass = "ATreeOracleProfile", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 656}}, .focus = {32843, 32910, 32909}, .pfnAccess = CanReadProfiles, .focusAccess = {32846}}, .newObject = {.nFormTemplate = 28}, /* CTarvikApp::OpenOracleProfileTemplate: AOracleProfileDlg */ .extract = {.pszList = "SELECT name " "FROM sys.profname$ " "ORDER BY name", .pfnNewGenerator = Row::NewGenerator<AOracleProfileDDL>}, .bExpandOnDoubleClick = TRUE};
// Row::Own(1) passes the profile name, not parameter 0, to the folder beneath, where it arrives as
// parameter 0 and fills the WHERE of kProfileUserRoot.
constexpr ATreeNodeRow kProfile = {.pszClassName = "ATreeOracleProfile", .nElementType = 194, .nMultiSelectCommands = 1025, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 288, .nImage = 71, .nParameters = 2, .nRequiredParameters = 2, .folders = {.apszClasses = {"ATreeOracleProfileUserRoot"}, .parameters = {Row::Own(1)}}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 656}, {32844, 657}, {32845, 658}}, .focus = {32843, 32844, 32845}, .pfnAccess = CanReadProfiles, .focusAccess = {32846}}, .newObject = {.nFormTemplate = 28}, /* CTarvikApp::OpenOracleProfileTemplate: AOracleProfileDlg */ /* "DROP PROFILE " and a blank before the name */ .object = {.bObject = TRUE, .pszDropPrefix = "DROP PROFILE  ", .nDropMessage = 5086, .bNameOnly = TRUE, .pfnNewGenerator = Row::NewGenerator<AOracleProfileDDL>}, .bExpandOnDoubleClick = TRUE};
// Parameter 0 is the profile name here, so it is declared as the object name and there is no
// schema parameter. No child class is named because the override of MakeCatalogueChildren makes
// ATreeOracleUser nodes.
constexpr ATreeNodeRow kProfileUserRoot = {.pszClassName = "ATreeOracleProfileUserRoot", .nElementType = 199, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nObjectNameParameter = 0, .nLabel = 660, .nIconId = 290, .nImage = 73, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = "SELECT username FROM   sys.dba_users WHERE  profile = '%s'", .pszCount = "SELECT COUNT(1) FROM   sys.dba_users WHERE  profile = '%s'", .fill = {0}}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// The tree list takes the status as a second column for TakeStatus; the extract needs the names
// alone.
constexpr ATreeNodeRow kRollbackRoot = {.pszClassName = "ATreeOracleRollbackRoot", .nElementType = 184, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nLabel = 662, .nIconId = 283, .nImage = 66, .expansion = {.pszList = "SELECT segment_name,        status        FROM   sys.dba_rollback_segs ORDER BY segment_name", .pszCount = "SELECT COUNT(1) FROM   sys.dba_rollback_segs", .nColumns = 2, .pszChildClass = "ATreeOracleRollback", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = TakeStatus}, .commands = {.menu = {{32846, 0, Row::kNeedsConnection | Row::kNeedsAccess}, {32843, 1244}}, .focus = {32843, 32910, 32909}, .pfnAccess = CanReadSegments, .focusAccess = {32846}}, .newObject = {.nFormTemplate = 45, .nNewViewSyntax = 2}, /* OpenOracleRollbackTemplate: AOracleRollbackDlg */ .extract = {.pszList = "SELECT segment_name " "FROM   sys.dba_rollback_segs " "ORDER BY segment_name", .pfnNewGenerator = Row::NewGenerator<AOracleRollbackSegmentDDL>}, .bExpandOnDoubleClick = TRUE};
// fill holds six zeros, one for each %s of the union; the count wraps the same union and so takes
// the same six. The child class differs from row to row, so the override picks it and no
// pszChildClass is given.
constexpr ATreeNodeRow kTablespaceDependenciesRoot = {.pszClassName = "ATreeOracleTablespaceDependenciesRoot", .nElementType = 196, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nObjectNameParameter = 0, .nLabel = 588, .nIconId = 166, .nImage = 22, .nParameters = 1, .nRequiredParameters = 1, .expansion = {.pszList = DEPENDENCIES_UNION, .pszCount = "SELECT COUNT(1) FROM ( " DEPENDENCIES_UNION ")", .fill = {0, 0, 0, 0, 0, 0}, .nColumns = 3}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
#undef DEPENDENCIES_UNION
// clang-format on
} // namespace

// The texts in pszClassName and pszChildClass have to stay equal to the class names: they are
// plain strings, so a rename missed in one of them is not caught when compiling.
TARVIK_TREE_NODE_DEFINE(ATreeOracleSessionPrivsRoot, kSessionPrivsRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleSessionPrivs, kSessionPrivs)
TARVIK_TREE_NODE_DEFINE(ATreeOracleResourceLimitRoot, kResourceLimitRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleResourceLimit, kResourceLimit)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTsQuotasRoot, kTsQuotasRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTsQuotas, kTsQuotas)
TARVIK_TREE_NODE_DEFINE(ATreeOracleFreeSpaceRoot, kFreeSpaceRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleFreeSpace, kFreeSpace)
TARVIK_TREE_NODE_DEFINE(ATreeOracleSystemTriggerRoot, kSystemTriggerRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleUserRoot, kUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleUser, kUser)
TARVIK_TREE_NODE_DEFINE(ATreeOracleProfileRoot, kProfileRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleProfile, kProfile)
TARVIK_TREE_NODE_DEFINE(ATreeOracleProfileUserRoot, kProfileUserRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleRollbackRoot, kRollbackRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTablespaceDependenciesRoot, kTablespaceDependenciesRoot)

CString ATreeOracleTsQuotasRoot::QuotaLabel(const CString& tablespace, const CString& usedKilobytes,
                                            const CString& maxBytes)
{
    // A trimmed copy is used so that blanks around the number neither hide "-1" nor fail the
    // whole-number test below.
    CString max = maxBytes;
    max.Trim();
    CString label;
    // -1 marks a quota without limit; sent through Kilobytes it would read "-.0009765625".
    if (max == "-1")
    {
        label.Format("%s Used=%sK, Max=UNLIMITED", tablespace.GetString(), usedKilobytes.GetString());
        return label;
    }
    char* pEnd = nullptr;
    // pEnd stops at the first character that is no part of the number. "10485760" is used up and
    // becomes "10240"; "12.5" stops at the point and stays as it is. The IsEmpty test is needed
    // because an empty text also ends at its terminator and would otherwise show as "0".
    const long long nBytes = std::strtoll(max.GetString(), &pEnd, 10);
    // A value that is no whole number of bytes is shown as the server gave it.
    const CString kilobytes = !max.IsEmpty() && pEnd && *pEnd == '\0' ? Kilobytes(nBytes) : max;
    // String 690 is the format, so it must keep three text places in this order: tablespace, used,
    // maximum.
    label.Format(690, tablespace.GetString(), usedKilobytes.GetString(), kilobytes.GetString());
    return label;
}

// Makes the nodes itself because the finished label serves twice, as parameter 1 (the object name)
// and as the shown name.
void ATreeOracleFreeSpaceRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                     std::vector<ATreeElement*>& children)
{
    (void)nRow;
    // A null pRow is the call after the last row, with nothing left to add here; a row without
    // both columns cannot fill the label and makes no node.
    if (pRow == nullptr || pRow->size() < 2)
        return;
    CString label;
    label.Format(595, (*pRow)[0].GetString(), (*pRow)[1].GetString());
    const CString schema = GetSchema();
    auto* pChild = new ATreeOracleFreeSpace(&schema, &label);
    pChild->SetName(label);
    children.push_back(pChild);
}

// Makes full user nodes, so a user found under a profile has the form, drop and extract that kUser
// describes.
void ATreeOracleProfileUserRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                       std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr)
        return;
    // The folder has no schema parameter of its own; GetSchema only supplies the first of the two
    // parameters kUser requires, and the user name is the second.
    const CString schema = GetSchema(), name = CatalogueValue(*pRow, 0);
    auto* pUser = new ATreeOracleUser(&schema, &name);
    pUser->SetName(name);
    children.push_back(pUser);
}

// Turns a row of the union into a node of the class its kind calls for, so a dependant is the same
// sort of node as in its own folder. A row gives one child at most.
void ATreeOracleTablespaceDependenciesRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                                  std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr)
        return;
    CString kind = CatalogueValue(*pRow, kKind);
    // Blanks padding the shorter kinds would make the comparisons below miss, and the row would be
    // dropped.
    kind.TrimRight();
    const CString name = CatalogueValue(*pRow, kName), owner = CatalogueValue(*pRow, kOwner);
    const CString qualified = owner + "." + name;
    ATreeElement* pChild = nullptr;
    // Objects of a schema show as "HR.JOBS", because one tablespace can hold objects of the same
    // name from several owners.
    CString label = qualified;
    // The arms of the conditional are pointers to different classes, so one is cast to
    // ATreeElement* to give the expression a common type.
    if (kind == "ROLLBACK SEGMENT" || kind == "USER")
    {
        // Neither belongs to a schema: the owner column is empty.
        pChild = kind == "USER" ? static_cast<ATreeElement*>(new ATreeOracleUser(&owner, &name))
                                : new ATreeOracleRollback(&owner, &name);
        // With an empty owner the qualified text would begin with a point, as in ".SYSTEM".
        label = name;
    }
    else if (kind == "CLUSTER")
        pChild = new ATreeOracleCluster(&owner, &name);
    else if (kind == "TABLE")
        pChild = new ATreeOracleTable(&owner, &name);
    else if (kind == "INDEX")
        pChild = new ATreeOracleIndex(&owner, &name, nullptr);
    // A kind without a branch above makes no node, so a SELECT added to the union needs its class
    // here as well, or its rows are counted but not shown.
    if (pChild == nullptr)
        return;
    pChild->SetName(label);
    children.push_back(pChild);
}
