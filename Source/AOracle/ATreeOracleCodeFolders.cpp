// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: the rows of the folders and parts of stored code and types (see
// ATreeOracleCodeFolders.h), and the labels they make of their catalogue rows.
#include "AOracle/ATreeOracleCodeFolders.h"

#include "AOracle/ATreeOracleDependentObjectsRoot.h"
#include "AOracle/ATreeOracleDependentOnRoot.h"
#include "AOracle/ATreeOracleTypeBody.h"

// Describes the folders and parts below stored code and types as constant rows and turns catalogue
// rows into labelled children. A folder with a statement gets its owner and object name filled in,
// and a row function can then set the child's label or state from the same result row. The package
// body's Spec sends its rows through MakeCatalogueChildren instead, and the package's Body builds
// its folders in a hook without a query. Code reads the result columns by index, so the order in
// each SELECT must agree with its readers.
const char* const ATreeOraclePackageBodyPackage::kMemberQuery =
    "SELECT owner,        object_name,        position,        overload FROM   all_arguments a WHERE  "
    "a.owner = '%s' AND    a.package_name = '%s' AND    ((a.position = 0 AND a.sequence = 1) OR         "
    "(a.position = 1 AND a.sequence IN (0, 1)))";

namespace
{
using Row = ATreeNodeRow;

// Follows the SELECT order of kTypeAttributeRoot, and kColumns, here 5, is the column count given
// to that row. A new column goes before kColumns and at the same place in the SELECT.
enum Column
{
    kName,
    kType,
    kLength,
    kPrecision,
    kScale,
    kColumns
};

// The child's parameters hold only owner and attribute name, so the type and size can reach the
// label only from the row, here.
void TakeAttributeLabel(ATreeElement& child, const std::vector<CString>& row)
{
    child.SetName(ATreeOracleTypeAttributeRoot::AttributeLabel(row));
}

// Trimming matters to the callers: AttributeLabel tests for empty texts and compares with "NUMBER"
// and "0", which trailing blanks would upset. The index must not be negative, since the cast would
// make it huge.
CString Value(const std::vector<CString>& row, int nColumn)
{
    CString value = ATreeOracleElement::CatalogueValue(row, static_cast<size_t>(nColumn));
    value.TrimRight();
    return value;
}

// "<name>(<method type in lower case>)".
void TakeMethodLabel(ATreeElement& child, const std::vector<CString>& row)
{
    // For example, AREA with the method type PUBLIC becomes "AREA(public)"; the name keeps its
    // case.
    CString name = ATreeOracleElement::CatalogueValue(row, 0),
            type = ATreeOracleElement::CatalogueValue(row, 1);
    name.TrimRight();
    type.TrimRight();
    type.MakeLower();
    CString label;
    label.Format("%s(%s)", name.GetString(), type.GetString());
    child.SetName(label);
}

// clang-format off
constexpr ATreeNodeRow kTypeAttributeRoot = {.pszClassName = "ATreeOracleTypeAttributeRoot", .nElementType = 160, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 695, .nIconId = 162, .nImage = 18, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT attr_name,        attr_type_name,        length,        precision,        scale FROM   sys.all_type_attrs WHERE  owner = '%s' AND    type_name = '%s'", .pszCount = "SELECT COUNT(1) FROM   sys.all_type_attrs WHERE  owner = '%s' AND    type_name = '%s'", .fill = {0, 1}, .nColumns = kColumns, .pszChildClass = "ATreeOracleTypeAttribute", .childParameters = {Row::Own(0), Row::Column(kName)}, .pfnChildTakesRow = TakeAttributeLabel}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// Parameter 1 is the attribute's own name here, not the type's as in its folder, because the
// folder fills it from column kName.
constexpr ATreeNodeRow kTypeAttribute = {.pszClassName = "ATreeOracleTypeAttribute", .nElementType = 163, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 162, .nImage = 18, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// The method number (column 3) goes with each method, so that overloads of one name are told apart.
constexpr ATreeNodeRow kTypeMethodRoot = {.pszClassName = "ATreeOracleTypeMethodRoot", .nElementType = 161, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 701, .nIconId = 252, .nImage = 57, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT method_name,        method_type,        results,        method_no  FROM   sys.all_type_methods WHERE  owner     = '%s' AND    type_name = '%s' ORDER BY method_no", .pszCount = "SELECT COUNT(1) FROM   sys.all_type_methods WHERE  owner     = '%s' AND    type_name = '%s'", .fill = {0, 1}, .nColumns = 4, .pszChildClass = "ATreeOracleTypeMethod", .childParameters = {Row::Own(0), Row::Column(0), Row::Own(1), Row::Column(2), Row::Column(3)}, .pfnChildTakesRow = TakeMethodLabel}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// A type and its body share owner and name, so the folder's own two parameters find the body and
// object_type tells the two apart. The status column is there for TakeRowValidity.
constexpr ATreeNodeRow kTypeTypeBodyRoot = {.pszClassName = "ATreeOracleTypeTypeBodyRoot", .nElementType = 162, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 644, .nIconId = 189, .nImage = 35, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE BODY'", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE BODY'", .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeOracleTypeBody", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = ATreeOracleTypeBody::TakeRowValidity}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// The mirror of the row above: from a type body, the same owner and name with object_type 'TYPE'
// lead back to the type.
constexpr ATreeNodeRow kTypeBodyTypeRoot = {.pszClassName = "ATreeOracleTypeBodyTypeRoot", .nElementType = 167, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 642, .nIconId = 188, .nImage = 34, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = "SELECT object_name,        status FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE'", .pszCount = "SELECT COUNT(1) FROM   sys.all_objects WHERE  owner = '%s' AND    object_name = '%s' AND    object_type = 'TYPE'", .fill = {0, 1}, .nColumns = 2, .pszChildClass = "ATreeOracleType", .childParameters = {Row::Own(0), Row::Column(0)}}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE};
// The element type comes from the class's public enum, so that the number is written once and
// other code can refer to it by name.
constexpr ATreeNodeRow kObjectTableColumnRoot = {.pszClassName = "ATreeOracleObjectTableColumnRoot", .nElementType = ATreeOracleObjectTableColumnRoot::kElementType, .nMultiSelectCommands = 1024, .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 383, .nIconId = 162, .nImage = 18, .nParameters = 2, .nRequiredParameters = 2, /* No statement and no child: -1 (an expand button) while nodes do not report their children, */ /* else 0; expanded, the placeholder goes and the folder is never marked loaded. */ .children = {0, -1}, .commands = {.focus = {32910, 32909}}, .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOracleElement::ExpandEmptyFolder}};
// Not a folder in the kit's sense: with neither a statement nor an expand hook, it stays a leaf
// under a fixed label.
constexpr ATreeNodeRow kObjectTableSnapshotLogs = {.pszClassName = "ATreeOracleObjectTableSnapshotLogs", .nElementType = 159, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 616, .nIconId = 243, .nImage = 53, .nParameters = 2, .nRequiredParameters = 2, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// No statement can tell whether there are children, so bHasChildren says so outright and the
// expand hook supplies them.
constexpr ATreeNodeRow kPackagePackageBody = {.pszClassName = "ATreeOraclePackagePackageBody", .nElementType = 174, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 644, .nIconId = 144, .nImage = 4, .nParameters = 2, .nRequiredParameters = 2, .bHasChildren = TRUE, .commands = {.focus = {32773}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE, .hooks = {.pfnExpand = ATreeOraclePackagePackageBody::ExpandDependencyFolders}};
// The query aims at one row per member: a function matches by its result at position 0, sequence
// 1, while its first argument, at sequence 2, is passed over; a procedure matches at position 1.
// No child class or name column is given because MakeCatalogueChildren makes the nodes. The row is
// const and not constexpr because kMemberQuery, a pointer that is merely const, cannot be used in
// a constant expression.
const ATreeNodeRow kPackageBodyPackage = {.pszClassName = "ATreeOraclePackageBodyPackage", .nElementType = 175, .nMultiSelectCommands = 1024, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 642, .nIconId = 143, .nImage = 3, .nParameters = 2, .nRequiredParameters = 2, .expansion = {.pszList = ATreeOraclePackageBodyPackage::kMemberQuery, .fill = {0, 1}, .nColumns = 4, .nNameColumn = ATreeNodeRow::kNone}, .bHasChildren = TRUE, .commands = {.focus = {32773}}, .object = {.bObject = TRUE}, .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// Ties each class to its row. The rows have to stand above, since they are named here; a new class
// needs both a row and a line in this block.
TARVIK_TREE_NODE_DEFINE(ATreeOracleTypeAttributeRoot, kTypeAttributeRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTypeAttribute, kTypeAttribute)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTypeMethodRoot, kTypeMethodRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTypeTypeBodyRoot, kTypeTypeBodyRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleTypeBodyTypeRoot, kTypeBodyTypeRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleObjectTableColumnRoot, kObjectTableColumnRoot)
TARVIK_TREE_NODE_DEFINE(ATreeOracleObjectTableSnapshotLogs, kObjectTableSnapshotLogs)
TARVIK_TREE_NODE_DEFINE(ATreeOraclePackagePackageBody, kPackagePackageBody)
TARVIK_TREE_NODE_DEFINE(ATreeOraclePackageBodyPackage, kPackageBodyPackage)

CString ATreeOracleTypeAttributeRoot::AttributeLabel(const std::vector<CString>& row)
{
    // Each row starts without a size: a DATE after a sized attribute has none.
    const CString length = Value(row, kLength), precision = Value(row, kPrecision),
                  scale = Value(row, kScale);
    // The size starts empty and stays so for a type with neither a length nor a NUMBER precision,
    // so a DATE is labelled "<name> date".
    CString type = Value(row, kType), size;
    // A length of 30 on VARCHAR2 gives "(30)"; the NUMBER case below may replace it.
    if (!length.IsEmpty())
        size.Format("(%s)", length.GetString());
    // Only NUMBER shows its precision; another type that reports one, such as FLOAT, gets no size
    // from it.
    if (type == "NUMBER" && !precision.IsEmpty())
    {
        // Precision 10 gives "(10,2)" with scale 2 but "(10)" with scale 0.
        if (scale != "0")
            size.Format("(%s,%s)", precision.GetString(), scale.GetString());
        else
            size.Format("(%s)", precision.GetString());
    }
    // Lowered only now, because the comparison with "NUMBER" above needs the upper-case name.
    type.MakeLower();
    CString label;
    // The texts returned by Value are temporaries that live until the end of this statement, so
    // their GetString pointers are good for the Format call but must not be kept.
    label.Format("%s %s%s", Value(row, kName).GetString(), type.GetString(), size.GetString());
    return label;
}

// Runs as the expand hook of kPackagePackageBody, so the unchecked cast relies on the hook
// standing only in that class's row.
void ATreeOraclePackagePackageBody::ExpandDependencyFolders(ATreeElement& node)
{
    auto& spec = static_cast<ATreeOraclePackagePackageBody&>(node);
    spec.ExpandInto(
        [&spec](std::vector<ATreeElement*>& children)
        {
            const CString schema = spec.GetSchema(), name = spec.GetObjectName(), type = "PACKAGE BODY";
            // The type limits this folder to what the body itself depends on; the package header
            // has the same owner and name, and without the type the two could not be told apart.
            children.push_back(new ATreeOracleDependentOnRoot(&schema, &name, &type));
            // Dependants of any object of that owner and name: the package header's too.
            children.push_back(new ATreeOracleDependentObjectsRoot(&schema, &name));
        });
}

// Receives the rows of kMemberQuery. The row number is not needed: MakePackageChildren works from
// the row alone and appends the nodes to children.
void ATreeOraclePackageBodyPackage::MakeCatalogueChildren(const std::vector<CString>* pRow, int,
                                                          std::vector<ATreeElement*>& children)
{
    MakePackageChildren(pRow, children);
}
