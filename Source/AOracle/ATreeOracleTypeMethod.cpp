// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleTypeMethod — its row of the node kit (the facts of a type's method),
// its statements, its count and its arguments.
#include "AOracle/ATreeOracleTypeMethod.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleTypeArgument.h"
#include "DBUtilities/AOracleUtil.h"

// Feeds the node kit's count and expand hooks from one statement builder, so the number behind the
// expand button and the rows listed rest on the same conditions. Each hook reads the stored
// parameters back through the node's getters, has ParameterStatement put them into SQL and leaves
// running it to CountRows or ExpandRows. Expanding then turns each row into an argument child,
// telling the result from the parameters by a fixed word that the SQL itself supplies.
IMPLEMENT_DYNCREATE(ATreeOracleTypeMethod, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleTypeMethod);

namespace
{
// Must stay equal to the literal in the second half of kParameters: ExpandParameters knows the
// result row only by this word, and a difference would label the result as a parameter.
constexpr char kReturnWord[] = "ReturnValue";

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleTypeMethod", .nElementType = 164, .nMultiSelectCommands = 1024,
    .nSchemaParameter = 0, .nObjectNameParameter = 1, .nIconId = 141, .nImage = 2,
    // A method without result has a procedure's pictures.
    .nSystemIconId = 1527, .nSystemImage = 1,
    .pfnIsSystem = [](ATreeElement& node) -> BOOL { return node.StoredValue(3) == "0"; },
    .nParameters = 5, .nRequiredParameters = 2, .bHasChildren = TRUE, .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOracleTypeMethod::ExpandParameters, .pfnCount = ATreeOracleTypeMethod::CountParameters}};

// Each "%s" takes the owner, the type name, the method name and the overload condition, in that
// order, once for the parameters and once for the result.
const char kParameters[] = "SELECT param_name,        param_mode,        param_type_name FROM   sys.all_method_params WHERE  owner       = '%s' AND    type_name   = '%s' AND    method_name = '%s'%s AND    param_name <> 'SELF' UNION SELECT 'ReturnValue',        NULL,        result_type_name FROM   sys.all_method_results WHERE  owner = '%s' AND    type_name = '%s' AND    method_name = '%s'%s ORDER BY param_mode DESC";
// UNION ALL is needed here. A method with one parameter and one result yields the rows 1 and 1; a
// plain UNION would merge them and the sum would be 1, not 2.
const char kCount[] = "SELECT SUM(allsum) FROM ( SELECT COUNT(1) AS allsum FROM   sys.all_method_params WHERE  owner       = '%s' AND    type_name   = '%s' AND    method_name = '%s'%s AND    param_name <> 'SELF' UNION ALL SELECT COUNT(1) AS allsum FROM   sys.all_method_results WHERE  owner = '%s' AND    type_name = '%s' AND    method_name = '%s'%s )";
// clang-format on

CString Value(const ATreeElement::CatalogueRow& row, size_t nColumn)
{
    CString value = ATreeOracleElement::CatalogueValue(row, nColumn);
    // ExpandParameters compares the name exactly with kReturnWord, so trailing blanks have to go
    // first.
    value.TrimRight();
    return value;
}
} // namespace

ATreeOracleTypeMethod::ATreeOracleTypeMethod(const CString* pOwner, const CString* pTypeName,
                                             const CString* pMethodName, const CString* pResults,
                                             const CString* pMethodNumber)
{
    const CString none;
    // The method name goes before the type name because the row takes the object name from
    // parameter 1. Owner and method name are passed on even when null, as they are the two
    // required parameters; the other three become empty text. An empty result count is not "0", so
    // such a node keeps the function's pictures.
    InitializeNode(kRow, {pOwner, pMethodName, pTypeName ? pTypeName : &none, pResults ? pResults : &none,
                          pMethodNumber ? pMethodNumber : &none});
}

CString ATreeOracleTypeMethod::ParameterStatement(const CString& owner, const CString& typeName,
                                                  const CString& methodName, const CString& methodNumber,
                                                  BOOL bCount)
{
    // A number read from a project is used only when it is one.
    CString overload;
    // The condition stands outside the quotes in the SQL, hence the test for digits. "3" gives "
    // AND    method_no = 3", whose leading blank parts it from the closing quote before it; a
    // refused text leaves the condition empty.
    if (IsDigits(methodNumber))
        overload.Format(" AND    method_no = %s", methodNumber.GetString());
    // Both statements hold eight "%s" in the same order, so one argument list serves either; a
    // placeholder added to one must be added to the other.
    return AOracleUtil::FormatLiterals(
        bCount ? kCount : kParameters,
        {owner, typeName, methodName, overload, owner, typeName, methodName, overload});
}

int ATreeOracleTypeMethod::CountParameters(ATreeElement& node)
{
    auto& method = static_cast<ATreeOracleTypeMethod&>(node);
    return method.CountRows(ParameterStatement(method.GetSchema(), method.GetTypeName(),
                                               method.GetObjectName(), method.GetMethodNumber(), TRUE));
}

void ATreeOracleTypeMethod::ExpandParameters(ATreeElement& node)
{
    auto& method = static_cast<ATreeOracleTypeMethod&>(node);
    const CString schema = method.GetSchema();
    // The 3 matches the columns the callback reads, 0 to 2. The result comes first because its
    // mode is NULL, which Oracle sorts first in descending order. The callback holds schema by
    // reference, so it may run only while this method does.
    method.ExpandRows(ParameterStatement(schema, method.GetTypeName(), method.GetObjectName(),
                                         method.GetMethodNumber(), FALSE),
                      3,
                      [&schema](const CatalogueRow& row) -> ATreeElement*
                      {
                          const CString name = Value(row, 0), mode = Value(row, 1), type = Value(row, 2);
                          const BOOL bReturn = name == kReturnWord;
                          auto* pArgument = new ATreeOracleTypeArgument(&schema, &name, bReturn);
                          CString label;
                          // The result row has a NULL mode, so OUT is written here. A parameter
                          // P_ID with mode IN and type NUMBER becomes "P_ID IN NUMBER".
                          if (bReturn)
                              label.Format("OUT %s", type.GetString());
                          else
                              label.Format("%s %s %s", name.GetString(), mode.GetString(), type.GetString());
                          pArgument->SetName(label);
                          return pArgument;
                      });
}
