// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleArgumentRoot — its row of the node kit: the block of the argument
// folder, and its list, which depends on whether the routine stands in a package.
#include "AOracle/ATreeOracleArgumentRoot.h"

#include "Windows/AClassRegistrar.h"
#include "AOracle/ATreeOracleArgument.h"
#include "DBUtilities/AOracleUtil.h"

// Counts and lists the arguments of one routine and makes an argument leaf of each row. The kit
// calls the two static hooks, and both take their SQL from ArgumentStatement, which chooses
// between the standalone and the package statements by whether m_strPackageName is empty. Overload
// and package are each held as a member and as a stored parameter; InitializeClass restores the
// members from the parameters.
IMPLEMENT_DYNCREATE(ATreeOracleArgumentRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleArgumentRoot);

namespace
{
constexpr int kOverloadParameter = 2;
constexpr int kPackageParameter = 3;

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleArgumentRoot", .nElementType = 156, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nObjectNameParameter = 1, .nLabel = 571, .nIconId = 232, .nImage = 51,
    .nParameters = 4, .nRequiredParameters = 2, .expansion = {.bShowErrors = TRUE}, .bHasChildren = TRUE,
    .commands = {.focus = {32910, 32909}},
    .bExpandOnDoubleClick = TRUE,
    .hooks = {.pfnExpand = ATreeOracleArgumentRoot::ExpandArguments,
              .pfnCount = ATreeOracleArgumentRoot::CountArguments}};

// An empty overload makes both sides of the DECODE '-1': only the rows without overload match.
const char kStandaloneList[] = "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner       = '%s' AND    object_name = '%s' AND    package_name IS NULL AND    DECODE(overload, NULL, '-1', overload) = DECODE('%s', NULL, '-1', '%s') ORDER BY position";
// Unnamed rows stay only when they are OUT, which keeps a function's result and drops other rows
// without a name. With overload '2' both DECODEs yield '2', so only that overload's rows match.
const char kPackageList[] = "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner        = '%s' AND    object_name  = '%s' AND    package_name = '%s' AND    (argument_name IS NOT NULL OR IN_OUT = 'OUT') AND    DECODE(overload, NULL, '-1', overload) = DECODE('%s', NULL, '-1', '%s') ORDER BY position";
const char kStandaloneCount[] = "SELECT COUNT(1) FROM   sys.all_arguments WHERE  owner       = '%s' AND    object_name = '%s' AND    package_name IS NULL AND    DECODE(overload, NULL, '-1', overload) = DECODE('%s', NULL, '-1', '%s')";
// Repeats the conditions of kPackageList, so that the count equals the number of rows listed;
// change both together.
const char kPackageCount[] = "SELECT COUNT(1) FROM   sys.all_arguments WHERE  owner       =  '%s' AND    object_name =  '%s' AND    package_name = '%s' AND    (argument_name IS NOT NULL OR IN_OUT = 'OUT') AND    DECODE(overload, NULL, '-1', overload) = DECODE('%s', NULL, '-1', '%s')";
// clang-format on

CString Column(const ATreeElement::CatalogueRow& row, size_t nColumn)
{
    // A row shorter than expected gives an empty text instead of a read past its end.
    CString value = nColumn < row.size() ? row[nColumn] : CString();
    value.TrimRight();
    return value;
}
} // namespace

ATreeOracleArgumentRoot::ATreeOracleArgumentRoot(const CString* pSchema, const CString* pName,
                                                 const CString* pOverload)
{
    // An empty text replaces a null overload, so that parameter 2 is handed over even for a
    // routine without one.
    const CString none;
    InitializeNode(kRow, {pSchema, pName, pOverload ? pOverload : &none});
}

void ATreeOracleArgumentRoot::InitializeClass(CStringArray* pParameters)
{
    ATreeOracleElement::InitializeClass(pParameters);
    // The reads below assign only when they succeed, so without this reset a second call could
    // keep an old overload or package.
    m_strOverload.Empty();
    m_strPackageName.Empty();
    const CString overload = GetStoredStringParameter(kOverloadParameter);
    // GetAndClearError also resets the error, so the check after the package read answers for that
    // read alone.
    if (!GetAndClearError())
        m_strOverload = overload;
    else if (GetStoredParameters().GetSize() == kOverloadParameter)
        SetStoredStringParameter(CString(), kOverloadParameter); // stored also when there is none
    const CString package = GetStoredStringParameter(kPackageParameter);
    if (!GetAndClearError())
        m_strPackageName = package;
}

// The constructor takes no package, so a folder for a package member needs this call before it
// counts or expands; until then the statements ask for package_name IS NULL.
void ATreeOracleArgumentRoot::SetPackageName(const CString& name)
{
    m_strPackageName = name;
    SetStoredStringParameter(name, kPackageParameter);
}

CString ATreeOracleArgumentRoot::ArgumentStatement(BOOL bCount)
{
    const CString schema = GetSchema(), name = GetObjectName();
    if (m_strPackageName.IsEmpty())
        return AOracleUtil::FormatLiterals(bCount ? kStandaloneCount : kStandaloneList,
                                           {schema, name, m_strOverload, m_strOverload});
    // The values go in by position: five here, four for a standalone routine, with the overload
    // twice because the DECODE names it twice.
    return AOracleUtil::FormatLiterals(bCount ? kPackageCount : kPackageList,
                                       {schema, name, m_strPackageName, m_strOverload, m_strOverload});
}

int ATreeOracleArgumentRoot::CountArguments(ATreeElement& node)
{
    auto& folder = static_cast<ATreeOracleArgumentRoot&>(node);
    return folder.CountRows(folder.ArgumentStatement(TRUE));
}

void ATreeOracleArgumentRoot::ExpandArguments(ATreeElement& node)
{
    auto& folder = static_cast<ATreeOracleArgumentRoot&>(node);
    const CString schema = folder.GetSchema();
    // The 3 is the number of selected columns, read below as 0 to 2. The lambda refers to the
    // local schema, so it is usable only during this call.
    folder.ExpandRows(folder.ArgumentStatement(FALSE), 3,
                      [&schema](const CatalogueRow& row) -> ATreeElement*
                      {
                          const CString argument = Column(row, 0), type = Column(row, 1),
                                        inOut = Column(row, 2);
                          // An empty name alone marks the return value: a row with no name, NUMBER
                          // and OUT gives a flagged leaf named " OUT NUMBER".
                          auto* pChild = new ATreeOracleArgument(&schema, &argument, argument.IsEmpty());
                          CString label;
                          label.Format("%s %s %s", argument.GetString(), inOut.GetString(), type.GetString());
                          pChild->SetName(label);
                          return pChild;
                      });
}
