// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: NORQWizard, the gateway code generator (see NORQWizard.h): its checks,
// lookups, drops and creates, and the texts of the four Oracle objects.
#include "NORQ/NORQWizard.h"

#include "Services/AMainFrameServices.h"
#include "Services/ATarvikAppServices.h"
#include "Windows/AStatusBar.h"
#include "Connection/AConnection.h"
#include "Connection/ACursor.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"
#include "NORQ/NORQMSSQLStep1Dlg.h"
#include "NORQ/NORQMSSQLStep2Dlg.h"
#include "NORQ/NORQStep1Dlg.h"
#include "NORQ/NORQStep2Dlg.h"
#include "Registry/APreferenceServices.h"
#include "NORQ/NORQMSSQLWizardDlg.h"
#include "NORQ/NORQWizardDlg.h"

#include "core/WinTime.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <set>

namespace
{
// Publishes a source query as an Oracle view, by way of an object type for one row, a collection
// type of such rows and a package whose SelectData function fetches them through NORQ. Run shows
// the wizard that works on this generator. CheckInput guards both CheckExistingObjects and
// Generate; Generate then describes the source, plans the drops, carries them out and calls
// CreateObjects. The column list from DescribeSource feeds the text builders that need columns, so
// attributes, variables and constructor arguments agree in order and type.
constexpr const char* NL = "\n";

// The text as the inside of a single-quoted Oracle literal.
CString Literal(const CString& text)
{
    CString quoted(text);
    // Doubling keeps a quote from ending the literal: O'Neil becomes O''Neil.
    quoted.Replace("'", "''");
    return quoted;
}

CString LoadText(UINT nId)
{
    CString text;
    text.LoadString(nId);
    return text;
}

// The names of an identifier in the source's own quoting, plain names as they stand.
bool IsPlainName(const CString& name)
{
    if (name.IsEmpty())
        return false;
    bool bDigitsOnly = true;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        // The cast matters because isalnum and isdigit are undefined for negative values, which a
        // plain char above 127 may be.
        const auto c = static_cast<unsigned char>(name[i]);
        if (!(std::isalnum(c) || c == '_' || c == '$'))
            return false;
        bDigitsOnly = bDigitsOnly && std::isdigit(c);
    }
    // A name of digits alone would read as a number, so 2024 counts as not plain and gets quoted,
    // while 2024_sales stays as it is.
    return !bDigitsOnly;
}

// The wizard's cursor: waiting while the round trips run, the arrow before a box.
void WaitCursor()
{
    AUtil().SetCursor(IDC_WAIT);
}
void ArrowCursor()
{
    AUtil().SetCursor(IDC_ARROW);
}
// The end of SelectData: every handler prints its line, closes the cursor, disconnects and
// raises the exception again, so that the caller sees its cause; then the package's end.
CString ExceptionPart(const CString& w)
{
    // The source word completes both the routine and the variable names: with "MySQL" the first
    // line reads NORQ.closeCursorMySQL(cuMySQL);
    const CString cleanup = "      NORQ.closeCursor" + w + "(cu" + w + ");\n" + "      NORQ.disconnectFrom" +
                            w + "(co" + w + ");\n" + "      RAISE;\n";
    // PL/SQL accepts OTHERS only as the last handler, so a new exception belongs above it.
    const char* const handlers[][2] = {
        {"NORQ.NO_CONNECTION", "Connection not established ..."},
        {"NORQ.NO_CURSOR", "Cursor error ..."},
        {"NORQ.EXECUTE_CURSOR_ERROR", "Execute error during cursor operation ..."},
        {"OTHERS", "General error detected"},
    };
    CString text = "EXCEPTION\n";
    for (const auto& handler : handlers)
        text += CString("   WHEN ") + handler[0] + " THEN\n      dbms_output.put_line('" + handler[1] +
                "');\n" + cleanup;
    // The first END closes the function and the second the package body, so the caller must not
    // add its own.
    return text + "END;\nEND; -- package end\n";
}
} // namespace

NORQWizard::NORQWizard() : NORQWizard(kMySqlKind) {}

NORQWizard::NORQWizard(int nSourceKind) : m_nSourceKind(nSourceKind) {}

NORQWizard::~NORQWizard() = default;

CString NORQWizard::GetSourceWord() const
{
    // The word becomes part of the NORQ routine names in the generated package, such as
    // NORQ.connectToMySQL, so its spelling has to fit the names that NORQ offers.
    return m_nSourceKind == kMSSQLKind ? "MSSQL" : "MySQL";
}

void NORQWizard::Run()
{
    WaitCursor();
    const bool bMSSQL = m_nSourceKind == kMSSQLKind;
    std::unique_ptr<NORQWizardDlg> pWizard =
        bMSSQL ? std::make_unique<NORQMSSQLWizardDlg>() : std::make_unique<NORQWizardDlg>();
    const CString title = LoadText(bMSSQL ? kMSSQLTitle : kMySqlTitle);
    pWizard->SetTitle(&title);
    pWizard->SetGenerator(this);
    // Base class pointers hold either family of pages, so the rest of the method is the same for
    // both sources.
    std::unique_ptr<NORQStep1Dlg> pStep1 =
        bMSSQL ? std::make_unique<NORQMSSQLStep1Dlg>(nullptr) : std::make_unique<NORQStep1Dlg>(nullptr);
    std::unique_ptr<NORQStep2Dlg> pStep2 =
        bMSSQL ? std::make_unique<NORQMSSQLStep2Dlg>(nullptr) : std::make_unique<NORQStep2Dlg>(nullptr);
    pStep1->SetGenerator(this);
    pStep2->SetGenerator(this);
    // The pages stay owned by this method; the wizard receives plain pointers, which remain good
    // until DoModal has returned.
    pWizard->AddPage(LoadText(kStep1Caption), pStep1.get(), NORQStep1Dlg::IDD);
    pWizard->AddPage(LoadText(kStep2Caption), pStep2.get(), NORQStep2Dlg::IDD);
    ArrowCursor();
    pWizard->DoModal();
}

// ---- Checks ----

BOOL NORQWizard::IsOracleIdentifier(const CString& name)
{
    const int nLength = name.GetLength();
    // The length is tested before name[0] is read, so an empty name is refused without being
    // indexed. The first character must be a letter: EMP$1 passes, _EMP does not.
    if (nLength < 1 || nLength > 30 || !std::isalpha(static_cast<unsigned char>(name[0])))
        return FALSE;
    for (int i = 1; i < nLength; ++i)
    {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!(std::isalnum(c) || c == '_' || c == '$' || c == '#'))
            return FALSE;
    }
    return TRUE;
}

BOOL NORQWizard::IsSourceQuery(const CString& statement)
{
    const char* p = statement.GetString();
    for (;;)
    {
        while (*p && std::isspace(static_cast<unsigned char>(*p)))
            ++p;
        if (p[0] == '-' && p[1] == '-')
        {
            // The skip stops on the line end, which the blank loop then consumes. A text that ends
            // inside the comment leaves an empty word and is refused.
            while (*p && *p != '\n')
                ++p;
            continue;
        }
        if (p[0] == '/' && p[1] == '*')
        {
            const char* pEnd = std::strstr(p + 2, "*/");
            // A comment that is never closed swallows the rest, so no query can follow.
            if (!pEnd)
                return FALSE;
            p = pEnd + 2;
            continue;
        }
        break;
    }
    CString word;
    // Only letters are collected, so "select*" still yields SELECT, while "SELECTED" is compared
    // whole and fails. An opening parenthesis gives an empty word and is refused.
    while (*p && std::isalpha(static_cast<unsigned char>(*p)))
        word += *p++;
    word.MakeUpper();
    return word == "SELECT" || word == "WITH";
}

void NORQWizard::ShowFormatted(UINT nId, const std::vector<CString>& args)
{
    CString text;
    // Format takes its arguments one by one, hence a branch for each count. The number given has
    // to match the placeholders of the string resource, and arguments after the third are ignored.
    // Without arguments the resource is shown as it stands, not as a format.
    switch (args.size())
    {
    case 0:
        text = LoadText(nId);
        break;
    case 1:
        text.Format(nId, args[0]);
        break;
    case 2:
        text.Format(nId, args[0], args[1]);
        break;
    default:
        text.Format(nId, args[0], args[1], args[2]);
        break;
    }
    ArrowCursor();
    AUtil().ShowInformation(text);
}

int NORQWizard::CheckInput()
{
    // The checks stop at the first failure, which shows its own box. Callers can therefore return
    // on 0 without a further message.
    if (m_pOracleConnection == nullptr)
    {
        ShowFormatted(kNoOracleConnection, {});
        return 0;
    }
    if (!IsSourceQuery(m_select))
    {
        ShowFormatted(kNotAQuery, {});
        return 0;
    }
    const CString schema = GetSchemaName();
    // The casts give the list one element type: schema is a const local, while the members are not
    // const in this method, and a braced list in a loop needs a single type.
    for (const CString* pName :
         {&schema, static_cast<const CString*>(&m_typeName), static_cast<const CString*>(&m_packageName),
          static_cast<const CString*>(&m_collectionName), static_cast<const CString*>(&m_viewName)})
    {
        if (!IsOracleIdentifier(*pName))
        {
            ShowFormatted(kInvalidName, {*pName});
            return 0;
        }
    }
    // Oracle keeps types, packages and views of a schema in one namespace, so the four names must
    // differ. The set drops duplicates: with NORQ_EMP given twice it holds three names and the
    // check fails.
    const std::set<CString> names = {m_typeName, m_packageName, m_collectionName, m_viewName};
    if (names.size() != 4)
    {
        ShowFormatted(kUniqueNames, {});
        return 0;
    }
    return 1;
}

CString NORQWizard::ExistingObjectsStatement() const
{
    CString statement;
    // The dictionary comparison is exact, and Oracle stores unquoted names in upper case, the form
    // that the second page proposes.
    statement.Format(
        "SELECT owner,        object_name,        object_type FROM   sys.all_objects WHERE  owner = "
        "'%s' AND    (object_name = '%s' OR     object_name = '%s' OR     object_name = '%s' OR     "
        "object_name = '%s')",
        Literal(GetSchemaName()), Literal(m_typeName), Literal(m_packageName), Literal(m_collectionName),
        Literal(m_viewName));
    return statement;
}

CString NORQWizard::LookupStatement(const CString& name) const
{
    CString statement;
    statement.Format("SELECT owner,        object_name,        object_type FROM   sys.all_objects WHERE  "
                     "object_name = '%s' AND    owner = '%s'",
                     Literal(name), Literal(GetSchemaName()));
    return statement;
}

int NORQWizard::CheckExistingObjects()
{
    if (!CheckInput())
        return 0;
    WaitCursor();
    AStatementRunner runner(m_pOracleConnection, ExistingObjectsStatement(), 3);
    CString list;
    const AStatementRunner::End end = runner.Run(
        [&](const AStatementRunner::Block& rows)
        {
            for (const AStatementRunner::Row& row : rows)
            {
                CString owner = row[0], name = row[1], kind = row[2];
                // One line is built for each row, such as "SCOTT.VW_EMP - VIEW". A package with a
                // body takes two lines, because the dictionary lists both parts.
                list += owner.Trim() + "." + name.Trim() + " - " + kind.Trim() + "\n";
            }
            return true;
        });
    ArrowCursor();
    if (end != AStatementRunner::kDone)
    {
        // A failed query is only traced. The 0 returned here is the same as for wrong input or for
        // names already in use, so the caller cannot tell them apart.
        APreferenceServices::Trace("NORQWizard::CheckExistingObjects -> " + runner.GetError());
        return 0;
    }
    if (!list.IsEmpty())
    {
        ShowFormatted(kExistingObjects, {list});
        return 0;
    }
    return 1;
}

// ---- Generation ----

BOOL NORQWizard::DescribeSource(Columns& columns, CString& error)
{
    columns.clear();
    AMainFrameServices::ActiveNode node;
    if (AMainFrameServices* pFrame = TarvikMainFrame())
        pFrame->GetActiveNode(node);
    AConnection* pSource = node.pConnection;
    if (pSource == nullptr)
    {
        error = "no source connection";
        return FALSE;
    }
    // The worker uses its own copy of the query and collects into locals. The caller's list is
    // filled only after complete success and is otherwise left empty.
    CString statement = m_select;
    BOOL bDescribed = FALSE;
    Columns described;
    CString workError;
    // The lambda runs on the worker, so it works through captured locals and touches no window.
    // This thread reads the results after RunInWorker has returned.
    const auto describe = [&]
    {
        std::unique_ptr<ACursor> pCursor(AUtil().CreateCursor(pSource, &statement, 0));
        if (!pCursor)
            return;
        auto readError = [&]
        {
            const CString* pText = pCursor->GetErrorText();
            workError = pText ? *pText : CString();
        };
        // The query is really executed on the source, but no row is fetched; only the field
        // descriptions are read afterwards.
        if (pCursor->GetStatus() == 0 || pCursor->execute(0) != 0)
        {
            // The error text is reached through the cursor, so it is copied before the cursor is
            // closed.
            readError();
            pCursor->close();
            return;
        }
        const int nFields = pCursor->countFields(pSource);
        for (int i = 0; i < nFields; ++i)
        {
            Column column;
            int nType = 0, nLength = 0;
            pCursor->getFieldInfo(i, &column.name, &nType, &nLength);
            column.nLength = nLength;
            column.nCategory = TypeCategory(nType, &column.dateMask);
            described.push_back(column);
        }
        pCursor->close();
        // Set last, so that each early return above leaves the description marked as failed.
        bDescribed = TRUE;
    };
    AUtil util;
    if (util.RunInWorker(describe, {}, &workError) != AUtil::kWorkerDone)
        bDescribed = FALSE;
    if (!bDescribed)
    {
        error = workError;
        return FALSE;
    }
    columns = std::move(described);
    return TRUE;
}

int NORQWizard::TypeCategory(int nTypeCode, CString* pDateMask) const
{
    // Both branches have to speak the same codes, because the text builders rely on them: 2 is a
    // number, 3 is a date and any other value is handled as text.
    if (m_nSourceKind == kMSSQLKind)
    {
        const int nCategory = AMSSqlUtil::TypeCodeToColumnKind(static_cast<unsigned>(nTypeCode));
        // A mask that is already set is kept, and a null pointer means the caller does not want
        // one.
        if (nCategory == 3 && pDateMask && pDateMask->IsEmpty())
            *pDateMask = kDateMask;
        return nCategory;
    }
    return AMySqlUtil().GetTypeCategory(nTypeCode, pDateMask);
}

BOOL NORQWizard::ExecuteOracle(const CString& statement, CString& error)
{
    AStatementRunner runner(m_pOracleConnection, statement, 0);
    if (runner.Execute() == AStatementRunner::kDone)
        return TRUE;
    error = runner.GetError();
    // Blanks and line ends around the server's text are cut before it is placed inside a message.
    error.Trim();
    return FALSE;
}

BOOL NORQWizard::PlanDrops(std::vector<Drop>& drops)
{
    struct Step
    {
        const CString* pName;
        std::vector<CString> kinds;
        const char* pszWord; // in question 1195
    };
    // Generate drops in this order. The collection type precedes the type because Oracle refuses
    // to drop a type on which another type depends.
    const Step steps[] = {{&m_collectionName, {"TYPE"}, "collection type"},
                          {&m_typeName, {"TYPE"}, "type"},
                          {&m_packageName, {"PACKAGE", "PACKAGE BODY"}, "package"},
                          {&m_viewName, {"VIEW"}, "view"}};
    for (const Step& step : steps)
    {
        // This loop only looks up and asks. Nothing is dropped until all four names have been
        // settled, so a No at any question leaves the schema as it was.
        AStatementRunner runner(m_pOracleConnection, LookupStatement(*step.pName), 3);
        std::vector<AStatementRunner::Row> found;
        const AStatementRunner::End end = runner.Run(
            [&](const AStatementRunner::Block& rows)
            {
                // Each row is taken as a copy, because its values are trimmed in place before they
                // are kept.
                for (AStatementRunner::Row row : rows)
                {
                    for (CString& value : row)
                        value.Trim();
                    found.push_back(row);
                }
                return true;
            });
        if (end != AStatementRunner::kDone)
        {
            APreferenceServices::Trace("NORQWizard::PlanDrops -> " + runner.GetError());
            return FALSE;
        }
        if (found.empty())
            continue;
        // A row of an expected kind decides (a package and its body are one drop).
        const AStatementRunner::Row* pRow = &found.front();
        bool bExpected = false;
        for (const AStatementRunner::Row& row : found)
            for (const CString& kind : step.kinds)
                if (!bExpected && row[2] == kind)
                {
                    pRow = &row;
                    bExpected = true;
                }
        const CString& owner = (*pRow)[0];
        const CString& name = (*pRow)[1];
        CString kind = (*pRow)[2];
        // The first kind stands for the whole step: if PACKAGE BODY is the row that matched, the
        // drop still says PACKAGE, which removes the body as well.
        if (bExpected)
            kind = step.kinds.front();
        else
        {
            // The name belongs to an object of another kind. Its lower-case kind serves the
            // question and then the statement, since SQL keywords ignore case: a table found under
            // the view's name leads to "DROP table SCOTT.VW_EMP".
            CString lower(kind);
            lower.MakeLower();
            CString question;
            question.Format(kNotOfKind, name, CString(step.pszWord), lower);
            ArrowCursor();
            if (AUtil().AskQuestion(question) != IDYES)
                return FALSE;
            WaitCursor();
            kind = lower;
        }
        drops.push_back({owner, name, kind});
    }
    return TRUE;
}

int NORQWizard::Generate()
{
    if (!CheckInput())
        return 0;
    WaitCursor();
    Columns columns;
    CString error;
    // The source is described before any drop, so a failing query or an unusable column name is
    // found while the old objects still exist.
    if (!DescribeSource(columns, error))
    {
        ShowFormatted(kSourceFailed, {error});
        return 0;
    }
    for (const Column& column : columns)
    {
        // The column names become attributes of the object type without quotes, so they must obey
        // the same rules as the object names.
        if (!IsOracleIdentifier(column.name))
        {
            ShowFormatted(kInvalidColumn, {column.name});
            return 0;
        }
    }
    std::vector<Drop> drops;
    // No box is needed here: PlanDrops has either traced its error or been stopped by the user's
    // answer.
    if (!PlanDrops(drops))
    {
        ArrowCursor();
        return 0;
    }
    // Oracle commits each DROP by itself. When the third one fails, the first two objects are
    // already gone and nothing is created.
    for (const Drop& drop : drops)
    {
        CString dropError;
        if (!ExecuteOracle("DROP " + drop.kind + " " + drop.owner + "." + drop.name, dropError))
        {
            ShowFormatted(kDropFailed, {drop.owner, drop.name, dropError});
            return 0;
        }
    }
    return CreateObjects(columns);
}

int NORQWizard::CreateObjects(const Columns& columns)
{
    ATarvikAppServices* pApp = TarvikApp();
    AStatusBar* pStatus = pApp ? pApp->GetStatusBar() : nullptr;
    // Another operation's progress display is left alone.
    const bool bOwnsProgress = pStatus && !pStatus->IsProgressActive();
    // The range counts the four objects and not the five statements; the package takes two
    // statements but moves the display once.
    if (bOwnsProgress)
        pStatus->BeginProgress(1, 4);
    const CString schema = GetSchemaName();
    // The date is taken once, so the specification and the body carry the same one even when
    // midnight passes between them.
    const CString date = PackageDate();
    struct Create
    {
        std::vector<CString> statements;
        UINT nFailure;
        const CString* pName;
    };
    // The order follows the dependencies: the collection names the type, the package returns the
    // collection and the view calls the package. The specification must also precede the body.
    const Create creates[] = {
        {{ObjectTypeStatement(columns)}, kTypeFailed, &m_typeName},
        {{CollectionTypeStatement()}, kCollectionFailed, &m_collectionName},
        {{PackageSpecification(date), PackageBody(columns, date)}, kPackageFailed, &m_packageName},
        {{ViewStatement(columns)}, kViewFailed, &m_viewName},
    };
    int nPosition = 0;
    for (const Create& create : creates)
    {
        for (const CString& statement : create.statements)
        {
            CString error;
            if (!ExecuteOracle(statement, error))
            {
                // The progress display is ended before the box appears. Objects created up to this
                // point remain, since each CREATE is committed on its own.
                if (bOwnsProgress)
                    pStatus->EndProgress();
                ShowFormatted(create.nFailure, {schema, *create.pName, error});
                return 0;
            }
        }
        if (bOwnsProgress)
            pStatus->SetProgressPos(++nPosition);
    }
    ArrowCursor();
    if (bOwnsProgress)
        pStatus->EndProgress();
    return 1;
}

// ---- Texts ----

CString NORQWizard::GetSchemaName() const
{
    CString schema = m_schema;
    const int nOpen = schema.Find('(');
    // An entry reads like "SCOTT (prod)": the parenthesis is at index 6, and Left(5) drops the
    // blank before it as well, leaving "SCOTT". A parenthesis at index 0 gives an empty name,
    // which CheckInput refuses.
    if (nOpen >= 0)
        schema = schema.Left(nOpen > 0 ? nOpen - 1 : 0);
    schema.Trim();
    return schema;
}

CString NORQWizard::OracleType(const Column& column)
{
    switch (column.nCategory)
    {
    case 2:
        return "NUMBER";
    case 3:
        return "DATE";
    // Each category other than number and date is carried as text with the length reported by the
    // source, so a length of 40 gives VARCHAR2(40).
    default:
    {
        CString type;
        type.Format("VARCHAR2(%d)", column.nLength);
        return type;
    }
    }
}

CString NORQWizard::VariableName(const Column& column)
{
    // The prefix keeps a variable apart from its column: id of category 2 becomes nId, hired of
    // category 3 dHired and name sName. Declarations, assignments and constructor arguments all
    // take the name from here and so agree.
    const char* pszPrefix = column.nCategory == 2 ? "n" : column.nCategory == 3 ? "d" : "s";
    CString first = column.name.Left(1);
    first.MakeUpper();
    return CString(pszPrefix) + first + column.name.Mid(1);
}

CString NORQWizard::GetAttributeList(const Columns& columns)
{
    CString list = CString("(") + NL;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        // The separator goes before each item but the first, so no comma is left at the end. A
        // numeric id and a text name of length 40 give "id NUMBER" and "name VARCHAR2(40)" on two
        // lines.
        if (i > 0)
            list += CString(",") + NL;
        list += "     " + columns[i].name + " " + OracleType(columns[i]);
    }
    return list + ")";
}

CString NORQWizard::GetViewColumnList(const Columns& columns, BOOL bQuoted)
{
    CString list;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        if (i > 0)
            list += CString(",") + NL;
        // The attributes were created without quotes, so Oracle holds them in upper case. The
        // quoted form has to be in upper case too, or the view would not find them.
        CString name = columns[i].name;
        name.MakeUpper();
        list += bQuoted ? "\"" + name + "\"" : name;
    }
    return list;
}

CString NORQWizard::ObjectTypeStatement(const Columns& columns) const
{
    // The order of the attributes also fixes the argument order of the type's constructor, on
    // which the package body depends.
    return "CREATE OR REPLACE TYPE " + GetSchemaName() + "." + m_typeName + " AS OBJECT " +
           GetAttributeList(columns);
}

CString NORQWizard::CollectionTypeStatement() const
{
    const CString schema = GetSchemaName();
    return "CREATE OR REPLACE TYPE " + schema + "." + m_collectionName + " AS TABLE OF " + schema + "." +
           m_typeName;
}

CString NORQWizard::ViewStatement(const Columns& columns) const
{
    const CString schema = GetSchemaName();
    // The unquoted list names the columns of the view and the quoted list reads the attributes,
    // both in the same order. The CAST tells Oracle the collection type of the function's result.
    return "CREATE OR REPLACE VIEW " + schema + "." + m_viewName + "(" + GetViewColumnList(columns, FALSE) +
           ")" + NL + "AS" + NL + "SELECT" + NL + GetViewColumnList(columns, TRUE) + NL + "FROM TABLE(CAST(" +
           schema + "." + m_packageName + ".SelectData() AS " + m_collectionName + ")) p1";
}

CString NORQWizard::PackageDate()
{
    SYSTEMTIME now = {};
    // The time is UTC, so the day can differ from the local one. Month and day have no leading
    // zero, while the year always has two digits: 2005 gives 05.
    GetSystemTime(&now);
    CString date;
    date.Format("%i/%i/%02i", static_cast<int>(now.wMonth), static_cast<int>(now.wDay),
                static_cast<int>(now.wYear % 100));
    return date;
}

CString NORQWizard::PackageSpecification(const CString& date) const
{
    const CString schema = GetSchemaName();
    CString text;
    text += "CREATE OR REPLACE PACKAGE " + schema + "." + m_packageName + " IS \n";
    text += "-- MODIFICATION HISTORY\n";
    text += "-- Person       Date     Comments\n";
    text += "-- ------------ -------- ------------------------------------------\n";
    text += "-- TarvikSQL " + date + " Generated by NORQ\n";
    text += "\n";
    // PL/SQL requires this heading to agree with the one in PackageBody, so a change to the name
    // or the return type has to be made in both.
    text += "   FUNCTION SelectData RETURN " + schema + "." + m_collectionName + ";\n";
    text += "END;";
    return text;
}

CString NORQWizard::GetVariableDeclarations(const Columns& columns)
{
    CString text;
    for (const Column& column : columns)
    {
        CString type;
        // The choice mirrors OracleType, so that each variable fits the attribute it is later
        // passed to.
        if (column.nCategory == 2)
            type = " NUMBER";
        else if (column.nCategory == 3)
            type = " DATE";
        else
            type.Format(" VARCHAR2(%d)", column.nLength);
        text += "   " + VariableName(column) + type + ";" + NL;
    }
    return text;
}

CString NORQWizard::GetVariableAssignments(const Columns& columns) const
{
    CString text;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        const Column& column = columns[i];
        CString start = " := ", end = ";";
        // Numbers and dates are converted from the fetched value, while text is assigned directly.
        // A numeric first column id from MySQL gives "nId :=
        // TO_NUMBER(NORQ.getvarCursorMySQL(cuMySQL, 1));".
        if (column.nCategory == 2)
        {
            start = " := TO_NUMBER(";
            end = ");";
        }
        else if (column.nCategory == 3)
        {
            start = " := TO_DATE(";
            // The mask stands inside a quoted literal of the generated code, so its own quotes are
            // doubled.
            end = ", '" + Literal(column.dateMask) + "');";
        }
        CString position;
        // The cursor positions in the package count from 1, the vector from 0.
        position.Format("%d", static_cast<int>(i + 1));
        text += "      " + VariableName(column) + start + "NORQ.getvarCursor" + GetSourceWord() + "(cu" +
                GetSourceWord() + ", " + position + ")" + end + NL;
    }
    return text;
}

CString NORQWizard::GetConstructorArguments(const Columns& columns)
{
    CString text;
    // The constructor takes its arguments by position, so they must follow the order of the
    // attribute list.
    for (size_t i = 0; i < columns.size(); ++i)
        text += (i > 0 ? ", " : "") + VariableName(columns[i]);
    return text;
}

CString NORQWizard::GetDummyConstructorArguments(const Columns& columns)
{
    CString text;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        // A constructor needs a value for each attribute, so every column gets a filler of its own
        // type: a number, a text and a date give "0, ' ', SYSDATE".
        const char* pszDummy = columns[i].nCategory == 2   ? "0"
                               : columns[i].nCategory == 3 ? "SYSDATE"
                                                           : "' '";
        text += CString(i > 0 ? ", " : "") + pszDummy;
    }
    return text;
}

CString NORQWizard::PackageBody(const Columns& columns, const CString& date) const
{
    const CString s = GetSchemaName();
    const CString w = GetSourceWord();
    const CString co = "co" + w, cu = "cu" + w;
    const CString hyphens = "--------------------------------------------------------------\n";
    CString text;
    text += "CREATE OR REPLACE PACKAGE BODY " + s + "." + m_packageName + " IS \n";
    text += hyphens;
    text += "-- Do not modify this code. It is generated from NORQ.\n";
    text += "-- MODIFICATION HISTORY\n";
    text += "-- Person       Date     Comments\n";
    text += "-- ------------ -------- ------------------------------------------\n";
    text += "-- TarvikSQL " + date + " Generated by NORQ\n";
    text += hyphens;
    text += "   FUNCTION SelectData RETURN " + s + "." + m_collectionName + " IS\n";
    text += "   lReturn " + s + "." + m_collectionName + ";\n";
    text += "\n";
    text += "   " + co + " NORQ.ACONNECTION;\n";
    text += "   " + cu + " NORQ.ACURSOR;\n";
    text += "\n";
    text += "   sError  NORQ.AERROR;\n";
    text += "   sSelect VARCHAR2(2000);\n";
    text += "\n";
    text += "   -- column definitions\n";
    // The variables must be declared with the same column list that the assignments and the
    // constructor call below use.
    text += GetVariableDeclarations(columns);
    text += "   nCount PLS_INTEGER;\n";
    text += "\n";
    text += "BEGIN\n";
    text += "   " + co + " := NORQ.connectTo" + w + "('', '', '', '');\n";
    text += "\n";
    text += "   ---------------------------------------------\n";
    text += "   -- Main select - do not modify this statement\n";
    // The whole query becomes one PL/SQL literal, so a condition such as name = 'x' is written as
    // name = ''x'' and regains its single quotes when the function runs.
    text += "   sSelect := '" + Literal(m_select) + "';\n";
    text += "\n";
    text += "   " + cu + " := NORQ.openCursor" + w + "(" + co + ", sSelect);\n";
    text += "   sError := NORQ.executeCursor" + w + "(" + cu + ");\n";
    text += "\n";
    // This first fetch decides whether there is a row at all. Without one the loop is skipped and
    // lReturn is returned as it was declared.
    text += "   sError := NORQ.fetchCursor" + w + "(" + cu + ");\n";
    text += "   IF sError = NORQ.ERROR_OK THEN\n";
    // The collection starts with one filler element, so that lReturn(1) exists when the loop
    // assigns the first row; assigning to an element that does not exist would raise an error.
    text += " \t    lReturn := " + s + "." + m_collectionName + "(" + m_typeName + "(" +
            GetDummyConstructorArguments(columns) + "));\n";
    text += "   END IF;\n";
    text += "\n";
    text += "   nCount := 1;\n";
    text += "   WHILE sError = NORQ.ERROR_OK LOOP\n";
    text += "\n";
    text += GetVariableAssignments(columns);
    text += "\n";
    text +=
        "      lReturn(nCount) := " + s + "." + m_typeName + "(" + GetConstructorArguments(columns) + ");\n";
    text += "\n";
    text += "      sError := NORQ.fetchCursor" + w + "(" + cu + ");\n";
    text += "      IF sError = NORQ.ERROR_OK THEN\n";
    // Room for the next row is added only after a successful fetch. With two rows the filler is
    // replaced by row 1, the collection grows to two, row 2 is stored and the failing fetch adds
    // nothing, so exactly two elements are returned.
    text += "         lReturn.Extend(1);\n";
    text += "      END IF;\n";
    text += "\n";
    text += "      nCount := nCount + 1;\n";
    text += "   END LOOP;\n";
    text += "\n";
    // The cursor is closed before its connection, in the same order as in the exception handlers.
    text += "   NORQ.closeCursor" + w + "(" + cu + ");\n";
    text += "   NORQ.disconnectFrom" + w + "(" + co + ");\n";
    text += "\n";
    text += "   RETURN lReturn;\n";
    text += ExceptionPart(w);
    return text;
}

CString NORQWizard::IsActiveStatement(BOOL bSysOwner)
{
    // The block turns the BOOLEAN into the text '1' or '0' in the bind :1, which
    // NORQStep2Dlg::CheckNORQActive reads back. The flag picks the package under sys or the one
    // that the plain name resolves to.
    return CString("DECLARE    bRet BOOLEAN := FALSE; BEGIN    bRet := ") +
           (bSysOwner ? "sys.norq" : "NORQ") +
           ".IsActive;    IF bRet THEN       :1 := '1';    ELSE       :1 := '0';    END IF; END;";
}

CString NORQWizard::ProposedSelect(int nSourceKind, const CString& schema, const CString& object)
{
    CString select;
    // A plain name is used as it stands, and any other, even an empty one, is quoted in the manner
    // of SQL Server.
    if (nSourceKind == kMSSQLKind)
        select.Format("SELECT * FROM dbo.%s", IsPlainName(object) ? object : AMSSqlUtil::QuoteName(object));
    else
    {
        auto quoted = [](const CString& name)
        {
            if (IsPlainName(name))
                return name;
            CString inner(name);
            // A backtick inside a MySQL name is doubled, so that it does not end the quoted name.
            inner.Replace("`", "``");
            return "`" + inner + "`";
        };
        // Each part is judged by itself: schema "my shop" and table orders give SELECT * FROM `my
        // shop`.orders.
        select.Format("SELECT * FROM %s.%s", quoted(schema), quoted(object));
    }
    return select;
}
