// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleDependentObjectsRoot — its row of the node kit, its statements with
// and without the object type, its count and its listing.
#include "AOracle/ATreeOracleDependentObjectsRoot.h"

#include "Windows/AClassRegistrar.h"
#include "DBUtilities/AOracleUtil.h"

// Finds the objects that depend on one referenced object, through sys.all_dependencies. The
// constructor stores the object's owner, name and, if known, its type. The row's count and expand
// hooks read these back and both go through Statement, which chooses among four texts by whether a
// type is stored and whether rows are counted or listed. Since both hooks use the same inputs, the
// count and the listing cover the same dependencies.
IMPLEMENT_DYNCREATE(ATreeOracleDependentObjectsRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleDependentObjectsRoot);

namespace
{
// Stored only when a type was given: the row allows three parameters and requires two.
constexpr int kTypeParameter = 2;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleDependentObjectsRoot", .nElementType = 150,
    .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 588,
    .nIconId = 166, .nImage = 22, .nParameters = 3, .nRequiredParameters = 2,
    .commands = {.focus = {32910, 32909, 32848}}, .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOracleDependentObjectsRoot::ExpandDependents,
              .pfnCount = ATreeOracleDependentObjectsRoot::CountDependents,
              .pfnPrepareRead = ATreeOracleElement::ReadValidityOfEachRow}};

// "%s": the owner and the name (and the type), as literals.
const char kList[] = "SELECT d.owner,        d.name,        d.type FROM   sys.all_dependencies d WHERE  d.referenced_owner = '%s' AND    d.referenced_name  = '%s' AND    d.referenced_name != 'NULLE' AND    d.referenced_type != 'NON-EXISTENT' ORDER BY d.owner, d.name";
// Narrows the listing to one referenced type, for instance a PACKAGE and not the PACKAGE BODY of
// the same owner and name. The placeholders stand in the order owner, name, type, which Statement
// has to follow.
const char kTypeList[] = "SELECT d.owner,        d.name, \t    d.type FROM   sys.all_dependencies d WHERE  d.referenced_owner = '%s' AND    d.referenced_name  = '%s' AND    d.referenced_type  = '%s' AND    d.referenced_name != 'NULLE' AND    d.referenced_type != 'NON-EXISTENT' ORDER BY d.owner,d. name";
// The conditions of the two counts repeat those of the matching lists; a filter changed in one has
// to change in the other, or the folder's number no longer fits its rows.
const char kCount[] = "SELECT COUNT(1) FROM   sys.all_dependencies WHERE  referenced_owner = '%s' AND    referenced_name  = '%s' AND    referenced_name != 'NULLE' AND    referenced_type != 'NON-EXISTENT'";
const char kTypeCount[] = "SELECT COUNT(1) FROM   sys.all_dependencies WHERE  referenced_owner = '%s' AND    referenced_name  = '%s' AND    referenced_type  = '%s' AND    referenced_name != 'NULLE' AND    referenced_type != 'NON-EXISTENT'";
// clang-format on
} // namespace

ATreeOracleDependentObjectsRoot::ATreeOracleDependentObjectsRoot(const CString* pSchema, const CString* pName,
                                                                 const CString* pType)
{
    // An empty type is treated like a missing one and is not stored.
    if (pType && !pType->IsEmpty())
        InitializeNode(kRow, {pSchema, pName, pType});
    else
        InitializeNode(kRow, {pSchema, pName});
}

CString ATreeOracleDependentObjectsRoot::GetObjectType() const
{
    // Blanks after the type are cut because it is compared as a literal in the SQL; a type of
    // blanks alone becomes empty and so selects the statements without a type.
    CString type = StoredValue(kTypeParameter);
    return type.TrimRight();
}

CString ATreeOracleDependentObjectsRoot::Statement(const CString& owner, const CString& name,
                                                   const CString& type, BOOL bCount)
{
    // An empty type must not reach the typed texts: the filter would then compare referenced_type
    // with an empty literal, which Oracle treats as NULL, and no row would match.
    if (type.IsEmpty())
        return AOracleUtil::FormatLiterals(bCount ? kCount : kList, {owner, name});
    return AOracleUtil::FormatLiterals(bCount ? kTypeCount : kTypeList, {owner, name, type});
}

int ATreeOracleDependentObjectsRoot::CountDependents(ATreeElement& node)
{
    // The hook is static and receives the base class; the cast holds because only this class's row
    // names it.
    auto& folder = static_cast<ATreeOracleDependentObjectsRoot&>(node);
    return folder.CountRows(
        Statement(folder.GetSchema(), folder.GetObjectName(), folder.GetObjectType(), TRUE));
}

void ATreeOracleDependentObjectsRoot::ExpandDependents(ATreeElement& node)
{
    auto& folder = static_cast<ATreeOracleDependentObjectsRoot&>(node);
    folder.ExpandDependencies(
        [&folder](CString& statement)
        {
            // The text is built when ExpandDependencies calls back, from the parameters stored at
            // that moment.
            statement = Statement(folder.GetSchema(), folder.GetObjectName(), folder.GetObjectType(), FALSE);
            return TRUE;
        },
        TRUE);
}
