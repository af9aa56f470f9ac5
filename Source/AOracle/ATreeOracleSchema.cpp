// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleSchema — its row of the node kit (the facts of the schema node, its
// folders) and the schema extract.
#include "AOracle/ATreeOracleSchema.h"

#include "DBUtilities/AOracleUtil.h"
#include "Kernel/AOracleConnection.h"

#include <cstring>

namespace
{
using Row = ATreeNodeRow;

// Only the schema SYS shows the directories.
BOOL MakesFolder(ATreeElement& schema, const char* pszClass)
{
    // Every class but the directory folder passes on the first test, and only for that one is the
    // schema compared. The comparison is case-sensitive: a schema stored as "Sys" gets no
    // directories.
    return std::strcmp(pszClass, "ATreeOracleDirectoryRoot") != 0 || schema.GetSchema() == "SYS";
}

// clang-format off
const ATreeNodeRow kRow = {.pszClassName = "ATreeOracleSchema", .nElementType = 121, .nMultiSelectCommands = 1032,
    .nSchemaParameter = 0, .nIconId = 146, .nImage = 0, .nParameters = 1, .nRequiredParameters = 1,
    .folders = {.apszClasses = {"ATreeOracleTableRoot", "ATreeOracleTriggerRoot", "ATreeOracleIndexRoot",
                                "ATreeOracleClusterRoot", "ATreeOracleViewRoot", "ATreeOracleSequenceRoot",
                                "ATreeOracleSynonymRoot", "ATreeOracleProcedureRoot", "ATreeOracleFunctionRoot",
                                "ATreeOraclePackageRoot", "ATreeOraclePackageBodyRoot", "ATreeOracleTypeRoot",
                                "ATreeOracleTypeBodyRoot", "ATreeOracleObjectTableRoot",
                                "ATreeOracleCollectionTypeRoot", "ATreeOracleJavaClassRoot",
                                "ATreeOracleJavaSourceRoot", "ATreeOracleJavaResourceRoot", "ATreeOracleOperatorRoot",
                                "ATreeOracleSnapshotRoot", "ATreeOracleDatabaseLinkRoot", "ATreeOracleLibraryRoot",
                                "ATreeOracleDirectoryRoot", "ATreeOracleUserJobRoot"},
                .parameters = {Row::Own(0)}, .pfnMakes = MakesFolder},
    .commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 1495}, {1182, 1496}},
                 .focus = {32773, 32846, 32856}},
    .object = {.bObject = TRUE},
    .bExpandOnDoubleClick = TRUE};
// clang-format on
} // namespace

// Ties the class to its row. The row requires one parameter, the schema name, and hands it on to
// each folder as that folder's parameter 0.
TARVIK_TREE_NODE_DEFINE(ATreeOracleSchema, kRow)

BOOL ATreeOracleSchema::OnExtractObject()
{
    // The base step runs first and its result is dropped; what the caller gets comes from
    // ExtractSchema alone.
    ATreeElement::OnExtractObject();
    // The cast gives null both without a connection and with one of another kind, and either way
    // the answer is FALSE before any schema extract starts.
    auto* pConnection = dynamic_cast<AOracleConnection*>(GetConnection());
    // GetSchema is stored parameter 0, as nSchemaParameter in the row says, so the label plays no
    // part in what is extracted.
    return pConnection ? AOracleUtil().ExtractSchema(pConnection, GetSchema()) : FALSE;
}
