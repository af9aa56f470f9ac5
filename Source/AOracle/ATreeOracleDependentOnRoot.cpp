// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentOnRoot — its row of the node kit, its statements by object
// id, its count and its listing.
#include "AOracle/ATreeOracleDependentOnRoot.h"

#include "Windows/AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

// Builds the folder's two statements, count and list, from an object id that is looked up anew for
// each of them. Both hooks of the row go through StatementForObject, which takes the stored owner,
// name and optional type to the id lookup and hands the result to Statement. An empty statement is
// the signal that nothing can be sent. The node keeps nothing beyond its stored parameters, so a
// count and a later listing may see different ids.
IMPLEMENT_DYNCREATE(ATreeOracleDependentOnRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDependentOnRoot);

namespace
{
constexpr int kTypeParameter = 2;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDependentOnRoot", .nElementType = 148,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 589,
    .nIconId = 165, .nImage = 21, .nParameters = 3, .nRequiredParameters = 2,
    .commands = {.focus = {32910, 32909, 32848}}, .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOracleDependentOnRoot::ExpandWhatItDependsOn,
              .pfnCount = ATreeOracleDependentOnRoot::CountDependencies}};

// The object id fills "%s" unquoted; no ORDER BY: the rows come in the server's order.
const char kList[] = "SELECT /*+ ORDERED */        r.owner REFERENCED_OWNER,        r.object_name REFERENCED_NAME,        r.object_type REFERENCED_TYPE FROM   public_dependency d,        all_objects r WHERE  d.object_id = %s AND    r.object_id = d.referenced_object_id";
const char kCount[] = "SELECT COUNT(1) FROM   public_dependency d,        all_objects r WHERE  d.object_id = %s AND    r.object_id = d.referenced_object_id";
// clang-format on
} // namespace

ATreeOracleDependentOnRoot::ATreeOracleDependentOnRoot(const CString* pSchema, const CString* pName,
                                                       const CString* pType)
{
    // A missing or empty type leaves the node with two stored parameters, the number the row
    // requires, instead of an empty third one.
    if (pType && !pType->IsEmpty())
        InitializeNode(kRow, {pSchema, pName, pType});
    else
        InitializeNode(kRow, {pSchema, pName});
}

CString ATreeOracleDependentOnRoot::GetObjectType() const
{
    CString type = StoredValue(kTypeParameter);
    return type.TrimRight();
}

CString ATreeOracleDependentOnRoot::Statement(const CString& objectId, BOOL bCount)
{
    // The id enters the SQL without quotes, so this check must stay ahead of Format: "4711" gives
    // "d.object_id = 4711", while an empty id or "47a" gives no statement.
    if (!IsDigits(objectId))
        return CString();
    CString statement;
    statement.Format(bCount ? kCount : kList, objectId.GetString());
    return statement;
}

BOOL ATreeOracleDependentOnRoot::StatementForObject(BOOL bCount, CString& statement)
{
    const CString type = GetObjectType();
    CString id = AOracleUtil().GetObjectId(dynamic_cast<AOracleConnection*>(GetConnection()), GetSchema(),
                                           GetObjectName(), type.IsEmpty() ? nullptr : &type);
    // Trimmed first, because a blank around the id would fail the digits check in Statement.
    statement = Statement(id.Trim(), bCount);
    return !statement.IsEmpty();
}

int ATreeOracleDependentOnRoot::CountDependencies(ATreeElement& node)
{
    auto& folder = static_cast<ATreeOracleDependentOnRoot&>(node);
    // CountRows repeats the first two tests, but here they also spare the id lookup.
    if (!IsChildCheckOn() || folder.IsFilterActive() || folder.GetConnection() == nullptr)
        return -1;
    CString statement;
    // An object without a usable id is known to have no children, hence 0 and not the -1 of an
    // unknown count.
    if (!folder.StatementForObject(TRUE, statement))
        return 0;
    return folder.CountRows(statement);
}

void ATreeOracleDependentOnRoot::ExpandWhatItDependsOn(ATreeElement& node)
{
    auto& folder = static_cast<ATreeOracleDependentOnRoot&>(node);
    // The lookup sits in the callback, so it runs when the listing asks for its statement.
    folder.ExpandDependencies(
        [&folder](CString& statement) { return folder.StatementForObject(FALSE, statement); }, FALSE);
}
