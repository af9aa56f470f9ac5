// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleElement — what the two dependency folders ("Dependent On" and
// "Dependent Objects") share: the node class of each object type a dependency row names, and
// their listing with its placeholders and, for the dependents, the validity of every row.
#include "AOracle/ATreeOracleElement.h"

#include "AOracle/ATreeOracleCluster.h"
#include "AOracle/ATreeOracleStoredCode.h"
#include "AOracle/ATreeOracleIndex.h"
#include "AOracle/ATreeOracleSchemaFolders.h"
#include "AOracle/ATreeOracleSynonym.h"
#include "AOracle/ATreeOracleTable.h"
#include "AOracle/ATreeOracleTrigger.h"
#include "AOracle/ATreeOracleType.h"
#include "AOracle/ATreeOracleTypeBody.h"
#include "AOracle/ATreeOracleView.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "Kernel/AOracleConnection.h"

#include <cstring>

namespace
{
// The columns of a dependency row, and the one the dependents' worker adds.
enum : size_t
{
    kOwner,
    kName,
    kType,
    kListColumns,
    kValidity = kListColumns, // "1" valid, "0" not
};

// How a dependency row's type is served.
enum class Kind
{
    Table,
    Trigger,
    View,
    Package,
    PackageBody,
    Procedure,
    Function,
    Sequence,
    Synonym,
    Type,
    TypeBody,
    Index,
    Cluster,
};

struct DependencyKind
{
    const char* pszType; // the catalogue's object type text
    Kind kind;
    BOOL bValidPicture; // the node shows the validity in its picture
};

// In the order the types are compared.
constexpr DependencyKind kKinds[] = {
    {"TABLE", Kind::Table, FALSE},
    {"TRIGGER", Kind::Trigger, TRUE},
    {"VIEW", Kind::View, TRUE},
    {"PACKAGE", Kind::Package, TRUE},
    {"PACKAGE BODY", Kind::PackageBody, TRUE},
    {"PROCEDURE", Kind::Procedure, TRUE},
    {"FUNCTION", Kind::Function, TRUE},
    {"SEQUENCE", Kind::Sequence, FALSE},
    {"SYNONYM", Kind::Synonym, FALSE},
    {"TYPE", Kind::Type, TRUE},
    {"TYPE BODY", Kind::TypeBody, TRUE},
    {"INDEX", Kind::Index, FALSE},
    {"CLUSTER", Kind::Cluster, FALSE},
};

CString Value(const ATreeElement::CatalogueRow& row, size_t nColumn)
{
    CString value = ATreeOracleElement::CatalogueValue(row, nColumn);
    value.TrimRight();
    return value;
}
} // namespace

BOOL ATreeOracleElement::IsDigits(const CString& text)
{
    if (text.IsEmpty())
        return FALSE;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9')
            return FALSE;
    return TRUE;
}

ATreeElement* ATreeOracleElement::NewDependencyNode(const CString& type, const CString& owner,
                                                    const CString& name, BOOL bTypeBody, const BOOL* pValid,
                                                    BOOL* pbValidPicture)
{
    const DependencyKind* pKind = nullptr;
    for (const DependencyKind& kind : kKinds)
        if (type == kind.pszType && (bTypeBody || kind.kind != Kind::TypeBody))
        {
            pKind = &kind;
            break;
        }
    if (pbValidPicture)
        *pbValidPicture = pKind && pKind->bValidPicture;
    if (pKind == nullptr)
        return nullptr;
    const BOOL bValid = pValid ? *pValid : TRUE;
    ATreeElement* pNode = nullptr;
    switch (pKind->kind)
    {
    case Kind::Table:
        pNode = new ATreeOracleTable(&owner, &name);
        break;
    case Kind::Trigger:
    {
        // The trigger draws its picture from its valid text: a known validity becomes that text,
        // else the trigger's defaults stand.
        const CString validText = bValid ? "VALID" : "INVALID";
        pNode = new ATreeOracleTrigger(&owner, &owner, &name, pValid ? &validText : nullptr, nullptr);
        break;
    }
    case Kind::View:
        pNode = new ATreeOracleView(&owner, &name);
        break;
    case Kind::Package:
        pNode = new ATreeOraclePackage(&owner, &name);
        break;
    case Kind::PackageBody:
        pNode = new ATreeOraclePackageBody(&owner, &name);
        break;
    case Kind::Procedure:
        pNode = new ATreeOracleProcedure(&owner, &name);
        break;
    case Kind::Function:
        pNode = new ATreeOracleFunction(&owner, &name);
        break;
    case Kind::Sequence:
        pNode = new ATreeOracleSequence(&owner, &name);
        break;
    case Kind::Synonym:
        pNode = new ATreeOracleSynonym(&owner, &name);
        break;
    case Kind::Type:
        pNode = new ATreeOracleType(&owner, &name);
        break;
    case Kind::TypeBody:
        pNode = new ATreeOracleTypeBody(&owner, &name, bValid);
        break;
    case Kind::Index:
        pNode = new ATreeOracleIndex(&owner, &name, nullptr);
        break;
    case Kind::Cluster:
        pNode = new ATreeOracleCluster(&owner, &name);
        break;
    }
    CString label;
    label.Format("%s.%s", owner.GetString(), name.GetString());
    pNode->SetName(label);
    return pNode;
}

void ATreeOracleElement::ReadValidityOfEachRow(ATreeElement& node, ATreeRead eRead, AStatementRunner& runner)
{
    // On the worker, on a second cursor of the connection while the list stays open.
    AddListingRowStep(eRead, runner,
                      [pOracle = dynamic_cast<AOracleConnection*>(node.GetConnection())](CatalogueRow& row)
                      {
                          const CString owner = Value(row, kOwner), name = Value(row, kName),
                                        type = Value(row, kType);
                          const BOOL bValid =
                              pOracle && AOracleUtil().IsObjectValid(pOracle, owner, name,
                                                                     type.IsEmpty() ? nullptr : &type);
                          row.resize(kListColumns);
                          row.push_back(bValid ? "1" : "0");
                      });
}

void ATreeOracleElement::ExpandDependencies(const std::function<BOOL(CString& statement)>& fnStatement,
                                            BOOL bDependents)
{
    ExpandOnce(
        [&](ATreeHost* pWorkBar, ATreeElement* pActive)
        {
            CString statement;
            if (!fnStatement(statement))
                return TRUE;
            CString error;
            const int nRead = ReadCatalogue(
                ATreeRead::List, statement, kListColumns, AskExpandCanceled,
                [&](const CatalogueRow& row)
                {
                    const CString owner = Value(row, kOwner), name = Value(row, kName),
                                  type = Value(row, kType);
                    const BOOL bValid = bDependents && Value(row, kValidity) == "1";
                    BOOL bValidPicture = FALSE;
                    ATreeElement* pChild = NewDependencyNode(type, owner, name, bDependents,
                                                             bDependents ? &bValid : nullptr, &bValidPicture);
                    if (pChild == nullptr)
                    {
                        // A kind no node serves: a placeholder, and the next rows are read.
                        CString text;
                        if (!bDependents)
                            text.Format("%s = %s.%s", type.GetString(), owner.GetString(), name.GetString());
                        InsertDummyElement(&text);
                        return true;
                    }
                    if (bDependents && bValidPicture)
                        InsertChild(pChild, pWorkBar, pActive,
                                    [bValid](ATreeElement& child) { child.SetValidImage(bValid); });
                    else
                        InsertChild(pChild, pWorkBar, pActive);
                    return true;
                },
                error);
            return EndExpansion(nRead, error);
        });
}
