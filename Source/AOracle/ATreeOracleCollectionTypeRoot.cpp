// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleCollectionTypeRoot — its row of the node kit: the block of the
// collection type folder, and its two kinds of child.
#include "AOracle/ATreeOracleCollectionTypeRoot.h"

#include "AClassRegistrar.h"
#include "AOracle/ATreeOracleCollectionTypeTable.h"
#include "AOracle/ATreeOracleCollectionTypeVArray.h"
#include "DDLGenerator/AOracleCollectionTypeDDL.h"

// Lists the collection types of one owner from sys.all_coll_types and turns the fetched rows into
// tree nodes. The constant row describes the folder, and the constructor hands it to
// InitializeNode together with the owner, which fills the placeholder of the statements. A fetched
// row goes to MakeCatalogueChildren, which picks the child class from the kind column and names
// the child through CollectionLabel. Both read the row through Value by the Column positions, so
// the enum and the select list have to stay in step.
IMPLEMENT_DYNCREATE(ATreeOracleCollectionTypeRoot, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ATreeOracleCollectionTypeRoot);

namespace
{
using Row = ATreeNodeRow;
// Positions in the select list of the expansion, in the same order: type_name is 0 and upper_bound
// is 7, which makes kColumns 8, the width the expansion is given. A column added to the statement
// needs its name here at the same place.
enum Column
{
    kTypeName,
    kCollType,
    kElemTypeOwner,
    kElemTypeName,
    kLength,
    kPrecision,
    kScale,
    kUpperBound,
    kColumns
};
// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleCollectionTypeRoot", .nElementType = 102, .nMultiSelectCommands = 1024,
    .bFolder = TRUE, .nSchemaParameter = 0, .nLabel = 576, .nIconId = 191, .nImage = 37, .nParameters = 1,
    .nRequiredParameters = 1,
    .expansion = {.pszList = "SELECT type_name,        coll_type,        elem_type_owner,        elem_type_name,        length,        precision,        scale,        upper_bound FROM   sys.all_coll_types WHERE  owner = '%s' ORDER BY type_name",
                  .pszCount = "SELECT COUNT(1) FROM   sys.all_coll_types WHERE  owner = '%s'", .fill = {0},
                  .nColumns = kColumns},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32843, 577}}, .focus = {32843, 32910, 32909, 32846}},
    .newObject = {.nFormTemplate = 29}, // CTarvikApp::OpenOracleCollectionTemplate: AOracleCollectionDlg
    .extract = {.pszList = "SELECT type_name " "FROM   sys.all_coll_types " "WHERE  owner = '%s' " "ORDER BY coll_type, type_name",
                .pfnNewGenerator = Row::NewGenerator<AOracleCollectionTypeDDL>},
    .bExpandOnDoubleClick = TRUE};
// clang-format on

// The column as fetched, without the blanks after it (a NULL arrives empty).
CString Value(const std::vector<CString>& row, int nColumn)
{
    // A row shorter than expected gives an empty text instead of a read past its end; a negative
    // index becomes a huge size_t in the cast and ends the same way.
    CString value = static_cast<size_t>(nColumn) < row.size() ? row[static_cast<size_t>(nColumn)] : CString();
    value.TrimRight();
    return value;
}
} // namespace

ATreeOracleCollectionTypeRoot::ATreeOracleCollectionTypeRoot(const CString* pSchema)
{
    InitializeNode(kRow, {pSchema});
}

CString ATreeOracleCollectionTypeRoot::CollectionLabel(const std::vector<CString>& row)
{
    const CString kind = Value(row, kCollType), type = Value(row, kTypeName),
                  element = Value(row, kElemTypeName);
    CString label;
    if (kind == "TABLE")
    {
        const CString length = Value(row, kLength), precision = Value(row, kPrecision),
                      scale = Value(row, kScale);
        CString size;
        // The length wins over the precision, and a scale of 0 is left out: length 30 gives
        // "(30)", precision 10 with scale 2 gives "(10,2)", precision 10 with scale 0 gives
        // "(10)". With neither length nor precision the size stays empty, as in "DAYS TABLE OF
        // DATE".
        if (!length.IsEmpty())
            size.Format("(%s)", length.GetString());
        else if (!precision.IsEmpty() && scale != "0")
            size.Format("(%s,%s)", precision.GetString(), scale.GetString());
        else if (!precision.IsEmpty())
            size.Format("(%s)", precision.GetString());
        label.Format("%s TABLE OF %s%s", type.GetString(), element.GetString(), size.GetString());
    }
    else if (kind == "VARYING ARRAY")
        label.Format("%s VARRAY(%s) OF %s", type.GetString(), Value(row, kUpperBound).GetString(),
                     element.GetString());
    return label;
}

void ATreeOracleCollectionTypeRoot::MakeCatalogueChildren(const std::vector<CString>* pRow, int nRow,
                                                          std::vector<ATreeElement*>& children)
{
    (void)nRow;
    if (pRow == nullptr)
        return;
    // The statement filters on the owner but does not select it, so the children get it from the
    // folder itself.
    const CString owner = GetSchema(), kind = Value(*pRow, kCollType), type = Value(*pRow, kTypeName);
    ATreeElement* pChild = nullptr;
    if (kind == "TABLE")
    {
        const CString elementOwner = Value(*pRow, kElemTypeOwner), element = Value(*pRow, kElemTypeName);
        pChild = new ATreeOracleCollectionTypeTable(&owner, &type, &elementOwner, &element);
    }
    else if (kind == "VARYING ARRAY")
        pChild = new ATreeOracleCollectionTypeVArray(&owner, &type);
    // Another kind adds nothing to the list, so the number of children can be smaller than the
    // number of rows.
    if (pChild == nullptr)
        return;
    pChild->SetName(CollectionLabel(*pRow));
    children.push_back(pChild);
}
