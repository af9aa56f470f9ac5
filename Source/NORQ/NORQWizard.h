// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQWizard, the generator that publishes a MySQL table (or, through its
// subclass NORQMSSQLWizard, a SQL Server one) to an Oracle schema: an object type with one
// attribute per result column of the source SELECT, a collection type of it, a package whose
// function SelectData reads the foreign rows through the NORQ PL/SQL package on the Oracle server,
// and a view over that function. Run shows the two-page wizard (NORQWizardDlg with NORQStep1Dlg
// and NORQStep2Dlg); its End calls CheckExistingObjects and Generate.
//
// The statement texts are built by const members that need no server or window (the tests call
// them). The round trips (source description, lookups, drops, creates) run on a worker through
// AStatementRunner / AUtil::RunInWorker; boxes and questions come on the user-interface thread.
// Names go into the statements unquoted, so Generate refuses a schema, an object name or a source
// column name that is not an Oracle identifier before anything runs; values between single
// quotes have their quotes doubled. An automatic object of the command handler; user-interface
// thread only.
#pragma once

#include "core/CString.h"

#include <vector>

class AConnection;

class NORQWizard
{
public:
    enum : int
    {
        kMySqlKind = 2,
        kMSSQLKind = 6,
    };
    // String ids of the generator and its wizard.
    enum : UINT
    {
        kMySqlTitle = 1190,          // "Wizard for publishing MySQL tables to Oracle"
        kMSSQLTitle = 1474,          // "Wizard for publishing MSSQL tables to Oracle"
        kStep1Caption = 1191,        // "Step 1\tDefine columns and SQL"
        kStep2Caption = 1192,        // "Step 2\tDefine object names"
        kExistingObjects = 1193,     // "The following objects could not be generated ..."
        kUniqueNames = 1194,         // "Every object must have a unique name."
        kNotOfKind = 1195,           // "Object %s is not a %s - it is a %s.\n Are you sure ..."
        kDropFailed = 1196,          // "Could not delete object %s.%s\n%s"
        kTypeFailed = 1197,          // "Could not create type %s.%s\n%s"
        kPackageFailed = 1198,       // "Could not create package %s.%s\n%s"
        kCollectionFailed = 1199,    // "Could not create collection type %s.%s\n%s"
        kViewFailed = 1200,          // "Could not create view %s.%s\n%s"
        kPublished = 1201,           // "You can select the data from table %s in %s by using ..."
        kNoOracleConnection = 61470, // no Oracle connection behind the chosen schema
        kNotAQuery = 61471,          // the source statement is no SELECT
        kInvalidName = 61472,        // "%s" is no Oracle identifier
        kInvalidColumn = 61473,      // a source column name is no Oracle identifier
        kSourceFailed = 61474,       // the source statement could not be run
    };
    static constexpr const char* kDateMask = "YYYY-MM-DD HH24:MI:SS"; // SQL Server date columns

    // One result column of the source SELECT: name as the source reports it, category (1
    // character and binary, 2 numeric, 3 date and time, 99 other), length, date mask (MySQL).
    struct Column
    {
        CString name;
        int nCategory = 99;
        int nLength = 0;
        CString dateMask;
    };
    using Columns = std::vector<Column>;

    // The MySQL generator: eight empty texts, no Oracle connection.
    NORQWizard();
    virtual ~NORQWizard();

    // Shows the wizard with its two pages; returns when it closes.
    void Run();

    int GetSourceKind() const { return m_nSourceKind; }
    // "MySQL" or "MSSQL": the word of the package's NORQ identifiers and of message 1201.
    CString GetSourceWord() const;

    void SetTableName(CString text) { m_tableName = text; }
    void SetSelect(CString text) { m_select = text; }
    void SetOverwrite(CString text) { m_overwrite = text; }
    void SetSchema(CString text) { m_schema = text; }
    void SetTypeName(CString text) { m_typeName = text; }
    void SetPackageName(CString text) { m_packageName = text; }
    void SetCollectionName(CString text) { m_collectionName = text; }
    void SetViewName(CString text) { m_viewName = text; }
    CString GetTableName() const { return m_tableName; }
    CString GetSelect() const { return m_select; }
    CString GetOverwrite() const { return m_overwrite; }
    CString GetSchema() const { return m_schema; }
    CString GetTypeName() const { return m_typeName; }
    CString GetPackageName() const { return m_packageName; }
    CString GetCollectionName() const { return m_collectionName; }
    CString GetViewName() const { return m_viewName; }
    // The Oracle connection of the chosen schema entry (not owned; null for none).
    void SetOracleConnection(AConnection* pConnection) { m_pOracleConnection = pConnection; }
    AConnection* GetOracleConnection() const { return m_pOracleConnection; }

    // The checks that need no server, each refusing with its box: an Oracle connection bound
    // (61470), a source statement that begins with SELECT or WITH (61471), the schema and the
    // four names Oracle identifiers (61472) and all four different (1194). 1 passed, 0 refused.
    int CheckInput();
    // CheckInput, then refuses (1193 with the list) when an object of one of the four names
    // exists in the target schema. 1 free to generate, 0 stop.
    int CheckExistingObjects();
    // CheckInput; the source described once (61474, 61473 refuse); the four names looked up in
    // the target schema, question 1195 for an object of another kind (No sends nothing); then
    // the drops, then object type, collection type, package and view, with progress 1 to 4 when
    // no other progress runs. 1 all four created, 0 stopped (the failing statement's box shown).
    int Generate();

    // ---- Texts (no server) ----
    // The target schema: the entry "%s (%s)" less its connection label, trimmed.
    CString GetSchemaName() const;
    // "(\n" + per column "     name type" joined by ",\n" + ")".
    static CString GetAttributeList(const Columns& columns);
    // The column names upper-cased, joined by ",\n"; bQuoted puts each between double quotes.
    static CString GetViewColumnList(const Columns& columns, BOOL bQuoted);
    // The Oracle type of a column by its category.
    static CString OracleType(const Column& column);
    // The package's variable of a column: prefix by category, first letter upper-cased.
    static CString VariableName(const Column& column);
    CString ObjectTypeStatement(const Columns& columns) const;
    CString CollectionTypeStatement() const;
    CString ViewStatement(const Columns& columns) const;
    // The package specification and body for the date text (see PackageDate).
    CString PackageSpecification(const CString& date) const;
    CString PackageBody(const Columns& columns, const CString& date) const;
    // The four column pieces of the body.
    static CString GetVariableDeclarations(const Columns& columns);
    CString GetVariableAssignments(const Columns& columns) const;
    static CString GetConstructorArguments(const Columns& columns);
    static CString GetDummyConstructorArguments(const Columns& columns);
    // Month/day/yy of the platform clock's UTC date, month and day without leading zeros.
    static CString PackageDate();
    // The lookup of CheckExistingObjects: the four names in the target schema.
    CString ExistingObjectsStatement() const;
    // The lookup of one name in the target schema.
    CString LookupStatement(const CString& name) const;
    // The two blocks asking the NORQ package whether the gateway answers (:1 gets '1' or '0'):
    // through sys.norq first, then through NORQ.
    static CString IsActiveStatement(BOOL bSysOwner);
    // A letter, then letters, digits, '_', '$' or '#'; 1 to 30 characters.
    static BOOL IsOracleIdentifier(const CString& name);
    // Whether the statement begins (after blanks and comments) with SELECT or WITH.
    static BOOL IsSourceQuery(const CString& statement);
    // The proposed source SELECT for a node's schema and object name: "SELECT * FROM dbo.%s"
    // (SQL Server) or "SELECT * FROM %s.%s" (MySQL); a name that is no plain identifier quoted
    // in the source's own way.
    static CString ProposedSelect(int nSourceKind, const CString& schema, const CString& object);
    // The category of a source column's type code (the date mask set for MySQL).
    int TypeCategory(int nTypeCode, CString* pDateMask) const;

protected:
    explicit NORQWizard(int nSourceKind);

private:
    // Describes the source SELECT once on the source connection (the work bar's active node's):
    // FALSE with the source's error text when it fails.
    BOOL DescribeSource(Columns& columns, CString& error);
    // Runs a statement on the Oracle connection; FALSE with the server's text.
    BOOL ExecuteOracle(const CString& statement, CString& error);
    // Shows the box of a string id formatted with the texts.
    static void ShowFormatted(UINT nId, const std::vector<CString>& args);
    struct Drop
    {
        CString owner, name, kind;
    };
    // The lookups of the four names; FALSE when one failed or a question was answered No.
    BOOL PlanDrops(std::vector<Drop>& drops);
    int CreateObjects(const Columns& columns);

    int m_nSourceKind;
    CString m_tableName;
    CString m_select;
    CString m_overwrite;
    CString m_schema;
    CString m_typeName;
    CString m_packageName;
    CString m_collectionName;
    CString m_viewName;
    AConnection* m_pOracleConnection = nullptr; // not owned
};
