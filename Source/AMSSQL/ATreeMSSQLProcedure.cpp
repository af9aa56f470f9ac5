// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: the rows of a procedure and of its arguments folder (see ATreeMSSQLProcedure.h),
// its drop, its source read in its database for the editor, and a new procedure.
#include "AMSSQL/ATreeMSSQLProcedure.h"

#include "AMSSQL/ATreeMSSQLRows.h"
#include "Windows/AStatusBar.h"
#include "Services/ATarvikAppServices.h"
#include "DBUtilities/AMSSqlUtil.h"
#include "DBUtilities/AStatementRunner.h"
#include "DBUtilities/AUtil.h"

#include "core/StringTable.h"
#include "core/Utf8.h"

#include <algorithm>
#include <cstdlib>

namespace
{
using E = ATreeMSSQLRows;
using Row = ATreeNodeRow;
// clang-format off
// A procedure: its folder of arguments, made also while a project is read.
constexpr ATreeNodeRow kProcedure = [] {
    ATreeNodeRow row = E::DatabaseObject("ATreeMSSQLProcedure", 708, 974, 157);
    row.nMultiSelectCommands = 1;
    // The folder inherits this node's database and procedure name. The argument list fills its
    // '%s' from the second of them, so the order of the two parameters must stay as it is.
    row.folders = {.apszClasses = {"ATreeMSSQLArgumentRoot"}, .parameters = {Row::Own(0), Row::Own(1)}, .bWhileLoading = TRUE};
    row.commands = {.menu = {{32846, 0, Row::kNeedsConnection}, {32856, 651}, {32840, 652}, {32843, 653}, {32844, 654}, {32845, 655}},
                    .focus = {32840, 32843, 32844, 32845, 32846, 32856}};
    row.object = {.bObject = TRUE};
    return row;
}();

// Arguments: the procedure's parameters, each labelled "<parameter> IN|OUT <type>".
constexpr ATreeNodeRow kArgumentRoot = E::ObjectFolder("ATreeMSSQLArgumentRoot", 732, 1381, 5232, 178, {.pszList = "SELECT rtrim(convert(varchar (128), o.name)) + ' v.' + convert(varchar(5), c.number) PROC_NAME,   rtrim(c.name) PARAMETER,   rtrim(convert(varchar (50), d.type_name) + \t\t case when d.oledb_data_type = 129 /* DBTYPE_STR */ OR \t\t\t\t   d.oledb_data_type = 128 /* DBTYPE_BYTES */ \t\t\t  THEN '(' + convert(varchar (10), coalesce(d.column_size, c.length)) + ')'  \t\t\t  when d.oledb_data_type = 130 /* DBTYPE_WSTR */ \t\t\t  then '(' + convert(varchar(10), coalesce(d.column_size, c.length/2)) + ')' \t\t\t  else '' \t\t\t end \t\t ) DATA_TYPE,   case when c.isoutparam = 1 \t\tthen 'YES' \t\telse 'NO' \t\tend as OUTPUT \tFROM sysobjects o \t\tinner join sysobjects od on od.id=o.id \t\tleft outer join syscolumns c on o.id = c.id and o.type = 'P' \t\tleft outer join master.dbo.spt_provider_types d on c.xtype = d.ss_dtype \tWHERE c.length = case when d.fixlen > 0 then d.fixlen else c.length end \tAND   o.name = '%s' \tORDER BY o.name, c.number", .pszCount = "SELECT COUNT(*) \tFROM sysobjects o \t\tinner join sysobjects od on od.id=o.id \t\tleft outer join syscolumns c on o.id = c.id and o.type = 'P' \t\tleft outer join master.dbo.spt_provider_types d on c.xtype = d.ss_dtype \tWHERE c.length = case when d.fixlen > 0 then d.fixlen else c.length end \tAND   o.name = '%s'", .fill = {1}, .nColumns = 4, .pszChildClass = "ATreeMSSQLArgument", .childParameters = {Row::Own(0), Row::Column(0)}, .pfnChildTakesRow = E::NameArgument});
// An argument stores the database and the list's first column, the procedure's name with " v." and
// a number. Arguments of one procedure can therefore share the same stored name; only the label
// that NameArgument builds from the other three columns tells them apart.
constexpr ATreeNodeRow kArgument = E::DatabaseObject("ATreeMSSQLArgument", 733, 5232, 178);
// clang-format on

constexpr int kSliceLength = 250;
constexpr int kProcedureEditorTemplate = 54;
constexpr UINT kProgressEnd = 16;
} // namespace

TARVIK_TREE_NODE_DEFINE(ATreeMSSQLProcedure, kProcedure)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLArgumentRoot, kArgumentRoot)
TARVIK_TREE_NODE_DEFINE(ATreeMSSQLArgument, kArgument)

void ATreeMSSQLProcedure::OnDblclk()
{
    if (DoubleClickExpands())
    {
        OnExpanding();
        return;
    }
    Trace("AMSSQLProcedure::OnDblclk -> Enter dbclk routine");
    ATreeMSSQLElement::OnDblclk();
}

BOOL ATreeMSSQLProcedure::OnDropObject()
{
    // Without the switch the same name could be another database's procedure: nothing is sent.
    CString error;
    const BOOL bDropped = ExecuteInDatabase(
        GetSchema(), GetConnection(), "DROP PROCEDURE  " + AMSSqlUtil::QuoteName(GetObjectName()), error);
    if (bDropped)
    {
        CString text;
        text.Format(AfxLoadText(5053), GetSchema().GetString(),
                    GetObjectName().GetString()); // "Procedure %s.%s has been dropped"
        ShowOutputText(text);
    }
    else
        ShowOutputText(error);
    // The family's step runs after a refused drop as well, and its own result is not used: the
    // caller learns from bDropped alone whether the node may go.
    ATreeMSSQLElement::OnDropObject();
    return bDropped;
}

// ---- The source --------------------------------------------------------------------------------

CString ATreeMSSQLProcedure::SourceStatement(const CString& procedure)
{
    CString statement = "SELECT ";
    for (int i = 0; i < kSourceSlices; ++i)
    {
        CString slice;
        // SUBSTRING counts from 1, so the slices start at 1, 251, 501 and so on up to 3751. The
        // 250 written in the format must equal kSliceLength, because SourceOfRow computes each
        // slice's share from that constant.
        slice.Format("SUBSTRING(sc.text, %d, 250)", i * kSliceLength + 1);
        CString alias;
        alias.Format("as text%d", i + 1);
        // The columns as the catalogue's own statement lays them out: the aliases aligned.
        statement += slice + CString(' ', std::max(1, 30 - slice.GetLength())) + alias + ",        ";
    }
    // The name passes through two layers of quoting: a delimited identifier for OBJECT_ID, inside
    // a string literal. A procedure named it's becomes [it's] and then '[it''s]'; without the
    // doubled quote the literal would end early.
    CString name = AMSSqlUtil::QuoteName(procedure);
    name.Replace("'", "''");
    // A long procedure is spread over several syscomments rows. The caller appends them as they
    // arrive, so the ORDER BY is what puts the source together in the right sequence.
    statement += "LEN(sc.text + 'x') - 1 as textlength FROM sysobjects so, syscomments sc WHERE so.id = "
                 "sc.id AND so.id = OBJECT_ID('" +
                 name + "') ORDER BY sc.number, sc.colid";
    return statement;
}

CString ATreeMSSQLProcedure::SourceOfRow(const std::vector<CString>& row)
{
    // The length is the column after the sixteen slices. If it is absent, or holds a word such as
    // NULL, atoi gives 0 and the row adds no text.
    CString length = row.size() > static_cast<size_t>(kSourceSlices) ? row[kSourceSlices] : CString();
    length.Trim();
    // LEN counts the trailing blanks only with the 'x' behind them; a NULL text has none.
    const int nLength = std::max(0, std::atoi(length));
    CString text;
    for (int i = 0; i < kSourceSlices && static_cast<size_t>(i) < row.size(); ++i)
    {
        // The length, not the slice's content, decides how much each slice gives. A length of 600
        // yields 250, 250 and 100; for the fourth slice 600 - 750 is negative, is clamped to 0 and
        // ends the loop.
        const int nWanted = std::clamp(nLength - i * kSliceLength, 0, kSliceLength);
        // Stopping here also keeps out the word "NULL" that the client hands over for an empty
        // slice.
        if (nWanted == 0)
            break;
        const CString& slice = row[static_cast<size_t>(i)];
        int nBytes = 0, nChars = 0;
        // The server counts characters but Left counts bytes, so the UTF-8 text is walked one
        // character at a time. For two wanted characters, "éa" gives nBytes 3, where a plain
        // Left(2) would lose the "a".
        while (nChars < nWanted && nBytes < slice.GetLength())
        {
            nBytes = AfxUtf8NextChar(slice, slice.GetLength(), nBytes);
            ++nChars;
        }
        text += slice.Left(nBytes);
        // Blanks dropped from the end of a slice are put back: 240 characters where 250 are wanted
        // get ten blanks. Otherwise words on both sides of a slice boundary would run together.
        if (nChars < nWanted)
            text += CString(' ', nWanted - nChars);
    }
    return text;
}

void ATreeMSSQLProcedure::OnAlterObject()
{
    Trace("AMSSQLProcedure::OnAlterObject -> Try to a procedure via alter command");
    if (GetConnection() == nullptr)
        return;
    AUtil util;
    util.SetCursor(IDC_WAIT);
    Trace("AMSSQLProcedure::OnDblclk -> Get main Treeelement");
    ATarvikAppServices* pApp = TarvikApp();
    Trace("AMSSQLProcedure::OnDblclk -> Preparing status bar");
    AStatusBar* pStatus = pApp ? pApp->GetStatusBar() : nullptr;
    // Another operation's progress display is left alone.
    const bool bOwnsProgress = pStatus && !pStatus->IsProgressActive();
    if (bOwnsProgress)
        pStatus->BeginProgress(0, kProgressEnd);
    Trace("AMSSQLProcedure::OnDblclk -> Status bar has been prepared");
    Trace("AMSSQLProcedure::OnDblclk -> Now loading procedure");
    // Emptied before the read, so that a failed or cancelled one does not leave the text of an
    // earlier call on the node.
    SetSourceText(CString());

    const CString statement = SourceStatement(GetObjectName());
    Trace("AMSSQLProcedure::OnDblclk -> CURSOR");
    Trace(statement);
    Trace("AMSSQLProcedure::OnDblclk -> Now execute cursor ...");
    Trace("AMSSQLProcedure::OnDblclk -> Now fetch first record ...");
    CString source, error;
    int nRow = 0;
    const int nRead = ReadCatalogue(
        ATreeRead::Lookup, statement, kSourceColumns, AStatementRunner::TakeEscapeKey,
        [&](const CatalogueRow& row)
        {
            // Rows are joined with nothing between them, since a row may end in the middle of a
            // line or word.
            source += SourceOfRow(row);
            if (bOwnsProgress)
                pStatus->SetProgressPos(nRow);
            ++nRow;
            return true;
        },
        error);
    if (nRead != kReadDone)
    {
        // The cursor is reset before the error box appears. Only kReadFailed shows a message;
        // another unfinished result, such as a cancel by Escape, ends quietly. The progress
        // display is closed on this path too.
        util.SetCursor(IDC_ARROW);
        if (nRead == kReadFailed)
            util.ShowError(error);
        if (bOwnsProgress)
            pStatus->EndProgress();
        return;
    }
    if (bOwnsProgress)
        pStatus->SetProgressPos(kProgressEnd);
    // Carriage returns go only after all rows are joined, because the server's lengths count them;
    // removing them before the slices are measured would shift the padding.
    source.Remove('\r');
    SetSourceText(source);
    if (bOwnsProgress)
        pStatus->EndProgress();
    if (pApp)
    {
        // The source text, form element and alter mode are all in place before OpenForm, as the
        // editor's document takes its text from the node.
        pApp->SetFormElement(this, FALSE);
        pApp->SetAlterMode(TRUE);
        Trace("AMSSQLProcedure::OnDblclk -> Open Procedure Template");
        const BOOL bOpened = pApp->OpenForm(kProcedureEditorTemplate);
        Trace("AMSSQLProcedure::OnDblclk -> Identify active Source code");
        if (bOpened)
            util.BindActiveViewToSelection(0);
    }
    util.SetCursor(IDC_ARROW);
}

void ATreeMSSQLProcedure::OnNewObject()
{
    OpenNewProcedure();
}
