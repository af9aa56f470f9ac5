// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: the kinds table of the helpers (see AUtilKinds.h): one row per server kind, and
// the kinds' small steps the rows name (the cursor makers, the names of the browse SELECT, SQL
// Server's owner and quoted mode, DB2's own statement). Nothing else of AUtil or AGridEditSql asks
// for the kind: a new kind is one new row here.
#include "DBUtilities/AUtilKinds.h"

#include "Services/ATarvikAppServices.h"
#include "Connection/AConnection.h"
#include "DBUtilities/AAnalyticUtil.h"
#include "DBUtilities/ADB2Util.h"
#include "DBUtilities/AIngresUtil.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/ANORQUtil.h"
#include "DBUtilities/AVelocisUtil.h"
#include "Kernel/AArchiverCursor.h"
#include "Kernel/AIngresCursor.h"
#include "Kernel/AInterbaseCursor.h"
#include "Kernel/AMSSQLCursor.h"
#include "Kernel/AMySqlCursor.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Kernel/APostgreSQLCursor.h"
#include "Kernel/AVelocisCursor.h"
#include "Base/QuoteIdentifier.h"

namespace
{
using Kind = AUtilKinds::Kind;
using Names = AUtilKinds::BrowseNames;

// ---- Cursors ----
// A cursor of class C: opened on the statement, or bound to none yet without one.
template <class C> ACursor* NewCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return pStatement ? new C(pConnection, pStatement, bShowErrors) : new C();
}

// The driver library's cursor, made through its helper U.
template <class U> ACursor* NewGateCursor(AConnection* pConnection, CString* pStatement, int bShowErrors)
{
    return pStatement ? U().NewCursor(pConnection, pStatement, bShowErrors) : U().NewCursor();
}

// ---- Names of the browse SELECT ----
// A helper's rule for one name, in the row's signature.
template <CString (*Rule)(const CString&)> CString QuoteBy(AConnection*, int, const CString& name)
{
    return Rule(name);
}
CString QuoteInterbase(AConnection*, int, const CString& name)
{
    return QuoteUnlessOrdinary(name, 'A', 'Z');
}
CString QuoteNORQ(AConnection*, int, const CString& name)
{
    return QuoteUnlessOrdinary(name, 'A', 'Z', true);
}

CString Quote(const Names& names, const CString& name)
{
    const Kind& kind = *names.pKind;
    return kind.pQuoteName ? kind.pQuoteName(names.pConnection, kind.nKind, name) : name;
}

// "a.b" with both parts quoted; the name alone when the first is empty.
CString Qualified(const Names& names, const CString& schema, const CString& name)
{
    const CString quoted = Quote(names, name);
    return schema.IsEmpty() ? quoted : Quote(names, schema) + "." + quoted;
}

CString StarOfQualifiedName(Names& names)
{
    return "SELECT * FROM " + Qualified(names, names.schema, names.table);
}
CString StarOfName(Names& names)
{
    return "SELECT * FROM " + Quote(names, names.table);
}
// Both parts, the schema even when empty (the SAND kinds and NORQ).
CString StarOfSchemaAndName(Names& names)
{
    return "SELECT * FROM " + Quote(names, names.schema) + "." + Quote(names, names.table);
}

CString QualifiedReference(const Names& names, const CString& object, BOOL)
{
    return Qualified(names, names.schema, object);
}
// Velocis names the schema only before the parent of selected column nodes.
CString ReferenceQualifiedInColumnMode(const Names& names, const CString& object, BOOL bColumnMode)
{
    return Qualified(names, bColumnMode ? names.schema : CString(), object);
}
CString ReferenceOfName(const Names& names, const CString& object, BOOL)
{
    return Quote(names, object);
}

CString QuotedColumn(const Names& names, const CString& name)
{
    return Quote(names, name);
}

// ---- SQL Server ----
// The quoted identifier: double quotes, an inner double quote doubled.
CString DoubleQuoted(const CString& name)
{
    CString inner(name);
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

// A name outside the quoted-identifier mode: as it stands when plain, else in brackets.
CString MSSqlName(const CString& name)
{
    return name.IsEmpty() || IsPlainDialectName(QUOTE_MSSQL, name) ? name : AMSSqlUtil::QuoteName(name);
}

// The owner is asked for with the name as a literal; a name that holds a blank (or a quote or
// bracket) goes in double quotes under the quoted-identifier mode, with no owner. Both explicit
// modes first switch to the database the schema names.
CString StarOfMSSQL(Names& names)
{
    names.bQuoted = names.table.FindOneOf(" \"[]") >= 0;
    if (names.bList && names.pConnection)
    {
        CString error;
        names.pConnection->MakeDatabaseCurrent(names.schema, error);
    }
    names.owner = AMSSqlUtil().GetObjectOwner(names.pConnection, names.table);
    CString star;
    if (names.bQuoted)
    {
        AMSSqlUtil().SetQuotedIdentifier(names.pConnection, TRUE);
        if (ATarvikAppServices* pApp = TarvikApp())
            pApp->SetQuotedIdentifierUsed(1);
        star = "SELECT * FROM " + DoubleQuoted(names.table);
    }
    else if (names.owner.IsEmpty())
        star.Format("SELECT * FROM %s..%s", MSSqlName(names.schema).GetString(),
                    MSSqlName(names.table).GetString());
    else
        star.Format("SELECT * FROM %s.%s.%s", MSSqlName(names.schema).GetString(),
                    MSSqlName(names.owner).GetString(), MSSqlName(names.table).GetString());
    return AMSSqlUtil::BuildExecStatement(names.pConnection, star, 1);
}
CString ReferenceOfMSSQL(const Names& names, const CString& object, BOOL)
{
    if (names.bQuoted)
        return DoubleQuoted(object);
    return names.owner.IsEmpty() ? MSSqlName(object) : MSSqlName(names.owner) + "." + MSSqlName(object);
}
CString ColumnOfMSSQL(const Names& names, const CString& name)
{
    return names.bQuoted ? DoubleQuoted(name) : MSSqlName(name);
}

// A dropped table: "schema..name" through QuoteIdentifier, under the quoted-identifier mode.
CString DropSelectOfMSSQL(AConnection* pConnection, const CString& schema, const CString& name)
{
    CString sql;
    sql.Format("SELECT * FROM %s..%s", static_cast<LPCTSTR>(QuoteIdentifier(pConnection, schema)),
               static_cast<LPCTSTR>(QuoteIdentifier(pConnection, name)));
    if (ATarvikAppServices* pApp = TarvikApp())
        pApp->SetQuotedIdentifierUsed(1);
    return sql;
}

int SetQuotedIdentifierOfMSSQL(AConnection* pConnection, int bOn)
{
    return AMSSqlUtil().SetQuotedIdentifier(pConnection, bOn);
}

// ---- Ingres ----
// A dropped table: owner and name through Ingres's identifier rules ("$ingres" objects among them).
CString DropSelectOfIngres(AConnection*, const CString& schema, const CString& name)
{
    return "SELECT * FROM " + (schema.IsEmpty() ? CString() : AIngresUtil::QuoteName(schema) + ".") +
           AIngresUtil::QuoteName(name);
}

// ---- Oracle's stored code ----
BOOL CompileStoredUnitOfOracle(AConnection* pConnection, const CString& owner, const CString& name, int nKind)
{
    auto* pOracle = dynamic_cast<AOracleConnection*>(pConnection);
    return pOracle && AOracleUtil().CompileObject(pOracle, owner, name, nKind);
}

// ---- DB2 ----
// DB2 builds its own list (the selected column nodes, or its describe).
CString SelectOfDB2(AConnection* pConnection, const CString& schema, const CString& table, BOOL bListAsked)
{
    if (!bListAsked)
        return "SELECT * FROM " + (schema.IsEmpty()
                                       ? ADB2Util::QuoteName(table)
                                       : ADB2Util::QuoteName(schema) + "." + ADB2Util::QuoteName(table));
    return ADB2Util().BuildSelectStatement(pConnection, schema, table);
}

// clang-format off
const Kind kRows[] = {
    {
        .nKind = DBKIND_ORACLE,
        .pNewCursor = &NewCursor<AOracleCursor>,
        .bExecutesStatements = TRUE,
        .pszOpenQuote = "\"", .pszCloseQuote = "\"", .eOrdinaryName = AUtilKinds::kUpperCase,
        .bConnectionQuotes = TRUE,
        .bDecimalComma = TRUE,
        .nColumnType = 140, .nEditorType = 2,
        .pQuoteName = &AUtilKinds::EditName,
        .bListsSelection = TRUE,
        .pStar = &StarOfQualifiedName, .pReference = &QualifiedReference, .pColumn = &QuotedColumn,
        .bDescribesUnrun = TRUE, .nFirstField = 1,
        .bDescribesObjects = TRUE, .bExplainsPlans = TRUE,
        .pSaveStoredUnit = &AOracleUtil::SaveStoredUnit,
        .pCompileStoredUnit = &CompileStoredUnitOfOracle,
        .pReadCompileErrors = &AOracleUtil::ReadCompileErrors,
    },
    {
        .nKind = DBKIND_MYSQL,
        .pNewCursor = &NewCursor<AMySqlCursor>,
        .pszOpenQuote = "`", .pszCloseQuote = "`", .eOrdinaryName = AUtilKinds::kAnyCase,
        .bBackslashLiterals = TRUE,
        .nColumnType = 304, .nEditorType = 4,
        .pQuoteName = &AUtilKinds::EditName,
        .bListsSelection = TRUE,
        .pStar = &StarOfQualifiedName, .pReference = &QualifiedReference, .pColumn = &QuotedColumn,
        .bDescribesUnrun = TRUE,
        .pPrepareDescribe = &AMySqlUtil::StreamResult,
        .pOnDescribeSession = &AMySqlUtil::OnSecondSession,
        .bDescribesObjects = TRUE,
        .nNoExplainPlan = 553, // "Explainplan for MySQL not implemented yet."
    },
    {
        .nKind = DBKIND_VELOCIS,
        .pNewCursor = &NewCursor<AVelocisCursor>,
        .nColumnType = 414, .nEditorType = 6,
        .pQuoteName = &QuoteBy<&AVelocisUtil::QuoteName>,
        .bListsSelection = TRUE,
        .pStar = &StarOfName, .pReference = &ReferenceQualifiedInColumnMode, .pColumn = &QuotedColumn,
        .nNoExplainPlan = 555, // "Explainplan for Birdstep RDM(Velocis) not implemented yet."
    },
    {
        .nKind = DBKIND_INTERBASE,
        .pNewCursor = &NewCursor<AInterbaseCursor>,
        .nColumnType = 517, .nEditorType = 5,
        .pQuoteName = &QuoteInterbase,
        .bListsSelection = TRUE,
        .pStar = &StarOfName, .pReference = &ReferenceOfName, .pColumn = &QuotedColumn,
        .nNoExplainPlan = 554, // "Explainplan for Interbase not implemented yet."
    },
    {
        .nKind = DBKIND_POSTGRESQL,
        .pNewCursor = &NewCursor<APostgreSQLCursor>,
        .pszOpenQuote = "\"", .pszCloseQuote = "\"", .eOrdinaryName = AUtilKinds::kLowerCase,
        .bEscapeLiterals = TRUE,
        .nEditorType = 7,
        .pQuoteName = &AUtilKinds::EditName,
        .pStar = &StarOfName, .pReference = &ReferenceOfName, .pColumn = &QuotedColumn,
    },
    {
        .nKind = DBKIND_MSSQL,
        .pNewCursor = &NewCursor<AMSSQLCursor>,
        .pszOpenQuote = "[", .pszCloseQuote = "]", .eOrdinaryName = AUtilKinds::kAnyCase,
        .nColumnType = 716, .nEditorType = 8,
        .bListsSelection = TRUE,
        .pStar = &StarOfMSSQL, .pReference = &ReferenceOfMSSQL, .pColumn = &ColumnOfMSSQL,
        .bDescribeErrorToOutput = TRUE,
        .pDropSelect = &DropSelectOfMSSQL,
        .bDescribesObjects = TRUE,
        .pSetQuotedIdentifier = &SetQuotedIdentifierOfMSSQL,
    },
    {
        .nKind = DBKIND_DB2,
        .pNewCursor = &NewGateCursor<ADB2Util>,
        .bExecutesStatements = TRUE,
        .nColumnType = 830, .nEditorType = 27,
        .pOwnSelect = &SelectOfDB2,
    },
    {
        .nKind = DBKIND_INGRES,
        .pNewCursor = &NewCursor<AIngresCursor>,
        .nColumnType = 914, .nEditorType = 28,
        .pQuoteName = &QuoteBy<&AIngresUtil::QuoteName>,
        .bListsSelection = TRUE,
        .pStar = &StarOfName, .pReference = &ReferenceOfName, .pColumn = &QuotedColumn,
        .pDropSelect = &DropSelectOfIngres,
    },
    {
        .nKind = DBKIND_ANALYTIC,
        .pNewCursor = &NewCursor<AAnalyticCursor>,
        .nColumnType = 1013, .nEditorType = 29,
        .pQuoteName = &QuoteBy<&AAnalyticUtil::QuoteName>,
        .bListsSelection = TRUE,
        .pStar = &StarOfSchemaAndName, .pReference = &QualifiedReference, .pColumn = &QuotedColumn,
    },
    {
        .nKind = DBKIND_ARCHIVER,
        .pNewCursor = &NewCursor<AArchiverCursor>,
        .nEditorType = 30,
        .pQuoteName = &QuoteBy<&QuoteUpperCaseName>,
        .pStar = &StarOfSchemaAndName, .pReference = &QualifiedReference, .pColumn = &QuotedColumn,
    },
    {
        .nKind = DBKIND_NORQ,
        .pNewCursor = &NewGateCursor<ANORQUtil>,
        .nColumnType = 1204, .nEditorType = 31,
        .pQuoteName = &QuoteNORQ,
        .bListsSelection = TRUE,
        .pStar = &StarOfSchemaAndName, .pReference = &QualifiedReference, .pColumn = &QuotedColumn,
    },
};
// clang-format on
} // namespace

namespace
{
AUtilKinds::NameRule s_pfnEditNameRule = nullptr;
} // namespace

void AUtilKinds::SetEditNameRule(NameRule pfnRule)
{
    s_pfnEditNameRule = pfnRule;
}

CString AUtilKinds::EditName(AConnection* pConnection, int nKind, const CString& name)
{
    return s_pfnEditNameRule ? s_pfnEditNameRule(pConnection, nKind, name) : name;
}

const AUtilKinds::Kind* AUtilKinds::Find(int nKind)
{
    for (const Kind& row : kRows)
        if (row.nKind == nKind)
            return &row;
    return nullptr;
}
