// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectDDL, the base of the Oracle generators.
#include "DDLGenerator/AOracleObjectDDL.h"

#include "Tree/ATreeElement.h"
#include "DBUtilities/AOracleUtil.h"
#include "DDLGenerator/AOracleTriggerDDL.h"
#include "Kernel/AOracleConnection.h"
#include "Kernel/AOracleCursor.h"
#include "Base/QuoteIdentifier.h"

#include <cctype>
#include <climits>

namespace
{
// Gives the Oracle generators their shared parts: quoted names, comment and drop texts, grants,
// storage clauses and the dictionary queries behind them. A generator builds its CREATE text and
// passes it to ScriptOf, which adds the drop statement and the grants and normalises the whole.
// Scripts with stored source go through StoredCodeScript and JoinScript instead, which normalise
// just the text around the source. DictionaryQuery binds one buffer for each column, and callers
// run Execute, then Fetch, and read the buffers by index.
constexpr int kBufferSize = 4096;
// The dictionary's MAXEXTENTS value of an unlimited object.
constexpr const char* kUnlimitedExtents = "2147483645";

bool IsBlankOrBreak(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// The first place of the marker (" IS", " AS") in the text, its blank standing for any blank, tab
// or line break: a header often ends with IS or AS on a line of its own. -1 when not found.
int FindWord(const CString& text, const char* pszMarker)
{
    // Drops the marker's leading blank, so that each kind of white space can be put in its place
    // below.
    const CString word = CString(pszMarker).Mid(1);
    int nFirst = -1;
    for (const char* pszSpace : {" ", "\t", "\r", "\n"})
    {
        const int nFound = text.Find(pszSpace + word);
        // Keeps the earliest match of the four searches: with " IS" at 40 and a line break before
        // IS at 25, the result is 25.
        if (nFound >= 0 && (nFirst < 0 || nFound < nFirst))
            nFirst = nFound;
    }
    return nFirst;
}
} // namespace

AOracleObjectDDL::AOracleObjectDDL(AConnection* pConnection, const CString& owner, const CString& name)
{
    // Init takes pointers to strings that may be changed, so it is given copies and not the
    // caller's constants.
    CString ownerCopy = owner, nameCopy = name;
    AOracleObjectDDL::Init(pConnection, &ownerCopy, &nameCopy);
}

void AOracleObjectDDL::Init(AConnection* pConnection, CString* pOwner, CString* pName)
{
    ADDLGenerator::Init(pConnection, pOwner, pName);
}

CString AOracleObjectDDL::QuoteName(AConnection* pConnection, const CString& name) const
{
    return QuoteIdentifier(pConnection, name);
}

// A name that needs quotes keeps its exact spelling. One that does not can change case without
// changing its meaning, since Oracle folds unquoted names, so EMPNO is written as empno.
CString AOracleObjectDDL::KeyColumnName(AConnection* pConnection, const CString& name)
{
    const CString quoted = QuoteIdentifier(pConnection, name);
    if (quoted != name)
        return quoted;
    CString lower = name;
    lower.MakeLower();
    return lower;
}

CString AOracleObjectDDL::GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // Owner and name are quoted apart, which keeps the full stop between them outside the quotes.
    return QualifiedText(QuoteName(pConnection, TextOf(pOwner)), QuoteName(pConnection, TextOf(pName)), ".");
}

// Writes one GRANT statement with its own "/" for each row. The result is empty when grants are
// switched off, there is no connection, the query fails or no privilege was granted, so callers
// can append it without a test.
CString AOracleObjectDDL::GetGrants(AConnection* pConnection, CString* pOwner, CString* pName)
{
    if (!GetIncludeGrants() || pConnection == nullptr)
        return CString();
    CString statement;
    statement.Format("SELECT grantor, grantee, privilege, grantable FROM   sys.all_tab_privs WHERE  "
                     "table_schema = '%s' AND    table_name = '%s' ORDER BY grantee, privilege",
                     Literal(TextOf(pOwner)).GetString(), Literal(TextOf(pName)).GetString());
    enum
    {
        kGrantor,
        kGrantee,
        kPrivilege,
        kGrantable,
        kColumns
    };
    DictionaryQuery grants(pConnection, statement, kColumns, 0);
    if (!grants.Execute())
        return CString();
    const CString lineEnd = GetLineEnd();
    // The same for each row, so it is made once before the loop. The query above needs the raw
    // names as literals, while the statements need them quoted.
    const CString qualified = GetQualifiedName(pConnection, pOwner, pName);
    CString text;
    while (grants.Fetch())
    {
        text += "GRANT " + grants[kPrivilege] + " ON " + qualified + " TO " +
                QuoteName(pConnection, grants[kGrantee]);
        if (grants[kGrantable] == "YES")
            text += " WITH GRANT OPTION";
        text += lineEnd + "/" + lineEnd;
    }
    return text;
}

// Doubles single quotes for text that will stand between quotes: O'NEIL becomes O''NEIL. The
// caller writes the enclosing quotes, and must not pass a text through twice, or the quotes are
// doubled again.
CString AOracleObjectDDL::Literal(const CString& text)
{
    CString doubled = text;
    doubled.Replace("'", "''");
    return doubled;
}

CString AOracleObjectDDL::CommentLine(UINT nTextId, AConnection* pConnection, CString* pOwner, CString* pName)
{
    CString text;
    // The number names a string resource, which Format loads and fills with the object's name.
    text.Format(nTextId, TextOf(pName));
    return GetComment(&text, pConnection, pOwner, pName);
}

CString AOracleObjectDDL::DropText(UINT nCommentId, const CString& statement, AConnection* pConnection,
                                   CString* pOwner, CString* pName)
{
    // Tested here as well, so a generator that calls this directly also gets nothing when drops
    // are switched off.
    if (!GetIncludeDrop())
        return CString();
    const CString lineEnd = GetLineEnd();
    return CommentLine(nCommentId, pConnection, pOwner, pName) + statement + lineEnd + "/" + lineEnd;
}

// GetDropStatement is virtual, so the drop text is that of the derived generator. The whole result
// is normalised, which is why text that must stay as the server stores it goes through JoinScript.
CString AOracleObjectDDL::ScriptOf(const CString& create)
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    CString script =
        GetDropStatement(pConnection, pOwner, pName) + create + GetGrants(pConnection, pOwner, pName);
    return NormalizeScript(&script);
}

// ---- Scripts that carry stored text ----

CString AOracleObjectDDL::StoredText(const CString& text, const char* pszStoredLineEnd)
{
    CString stored = text;
    const CString storedEnd(pszStoredLineEnd);
    // Takes off one line end at most, because the caller adds its own before the "/"; blank lines
    // before it are kept.
    if (!storedEnd.IsEmpty() && stored.Right(storedEnd.GetLength()) == storedEnd)
        stored = stored.Left(stored.GetLength() - storedEnd.GetLength());
    // Skipped when both line ends are equal, as there is nothing to change, and when the stored
    // one is empty.
    if (!storedEnd.IsEmpty() && storedEnd != GetLineEnd())
        stored.Replace(storedEnd, GetLineEnd());
    return stored;
}

// Collects neighbouring pieces that are not stored into one frame and normalises it when stored
// text or the end is reached. Stored pieces are copied as they are.
CString AOracleObjectDDL::JoinScript(std::initializer_list<ScriptPiece> pieces)
{
    CString script, frame;
    for (const ScriptPiece& piece : pieces)
    {
        // An empty stored piece does not end the frame, so the text before and after it is
        // normalised together.
        if (!piece.bStored)
            frame += piece.text;
        else if (!piece.text.IsEmpty())
        {
            script += NormalizeScript(&frame) + piece.text;
            frame.Empty();
        }
    }
    return script + NormalizeScript(&frame);
}

// Removes the owner from the unit's header. With owner SCOTT, "FUNCTION SCOTT.CALC IS" has its
// keyword at 0, its end at 19 and the qualified name at 9, and becomes "FUNCTION CALC IS".
// Whatever does not match this form comes back unchanged.
CString AOracleObjectDDL::WithoutOwnerInHeader(const CString& source, const StoredCodeKind& kind) const
{
    // The searches run on an upper-case copy, so a header typed in small letters is found too; the
    // positions are then used on the source itself.
    CString upper = source;
    upper.MakeUpper();
    const int nKeyword = upper.Find(kind.pszKeyword);
    int nEnd = FindWord(upper, kind.pszEndMarker);
    if (nEnd < 0 && kind.pszOtherEnd)
        nEnd = FindWord(upper, kind.pszOtherEnd);
    if (nKeyword < 0 || nEnd < 0)
        return source;
    // The prefix the source reader put in front of the name: the owner as stored, a full stop.
    const CString prefix = GetOwnerText() + ".";
    CString qualified = prefix + GetNameText();
    qualified.MakeUpper();
    const int nFound = upper.Find(qualified, nKeyword + 1);
    // The name must lie between the keyword and the header's end, so that a mention in the body is
    // not touched. The owner is compared with its exact case, although the search ignored it.
    if (nFound <= nKeyword || nFound >= nEnd || source.Mid(nFound, prefix.GetLength()) != prefix)
        return source;
    return source.Left(nFound) + source.Mid(nFound + prefix.GetLength());
}

// Joins three pieces: the drop statement, comment and CREATE line; the source; and the "/" with
// the grants. The source is the one piece marked as stored and so escapes normalising.
CString AOracleObjectDDL::StoredCodeScript(const StoredCodeKind& kind)
{
    AConnection* pConnection = GetConnection();
    CString* pOwner = GetOwner();
    CString* pName = GetName();
    const CString lineEnd = GetLineEnd();
    const CString head = GetDropStatement(pConnection, pOwner, pName) +
                         CommentLine(kind.nCreateComment, pConnection, pOwner, pName) +
                         GetCreateKeyword(pConnection, pOwner, pName) + lineEnd;
    CString source;
    // The source readers need an Oracle connection. With any other the source stays empty, and the
    // script keeps its frame alone.
    if (auto* pOracle = dynamic_cast<AOracleConnection*>(pConnection))
        source = (AOracleUtil().*kind.pfnSource)(pOracle, *pOwner, *pName);
    if (!GetPrefixSchema())
        source = WithoutOwnerInHeader(source, kind);
    return JoinScript({{head},
                       {StoredText(source, "\r\n"), true},
                       {lineEnd + "/" + lineEnd + GetGrants(pConnection, pOwner, pName)}});
}

// ---- Queued generators ----

void AOracleObjectDDL::QueueGenerators(AConnection* pConnection, const CString& statement,
                                       NewGeneratorFn pfnNew)
{
    // The statement must select the owner first and the name second, since they are passed on in
    // that order. A failing query queues nothing.
    DictionaryQuery objects(pConnection, statement, 2, 0);
    if (!objects.Execute())
        return;
    // The query runs on the connection passed in, while the new generators get this generator's
    // own. Each is handed over to the extract list, so it is not deleted here.
    while (objects.Fetch())
        ATreeElement::AddToExtractList(pfnNew(GetConnection(), objects[0], objects[1]));
}

void AOracleObjectDDL::QueueTriggers(AConnection* pConnection, CString* pOwner, CString* pName)
{
    // Triggers are found by the table they belong to, and each is queued with its own owner, which
    // may differ from the table's.
    if (!GetIncludeTriggers())
        return;
    CString statement;
    statement.Format(
        "SELECT owner, \t    trigger_name FROM   sys.all_triggers WHERE  table_owner = '%s' AND    "
        "table_name = '%s'",
        Literal(TextOf(pOwner)).GetString(), Literal(TextOf(pName)).GetString());
    QueueGenerators(pConnection, statement,
                    [](AConnection* pOn, const CString& owner, const CString& name) -> ADDLGenerator*
                    { return new AOracleTriggerDDL(pOn, owner, name); });
}

// ---- Texts of the storage-object scripts ----

CString AOracleObjectDDL::Trimmed(const CString& text)
{
    const char* p = text.GetString();
    int nStart = 0, nEnd = text.GetLength();
    // Both loops stop where they meet, so a text of blanks alone gives an empty one.
    while (nStart < nEnd && IsBlankOrBreak(p[nStart]))
        ++nStart;
    while (nEnd > nStart && IsBlankOrBreak(p[nEnd - 1]))
        --nEnd;
    return text.Mid(nStart, nEnd - nStart);
}

// Skips leading white space, takes one sign and reads digits up to the first other character.
// Empty text or text without a leading number gives 0, and "12abc" gives 12.
long AOracleObjectDDL::ReadNumber(const CString& text)
{
    const char* p = text.GetString();
    while (IsBlankOrBreak(*p))
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    {
        // The test comes before the multiplication, so that it cannot overflow. With a 32-bit
        // long, 214748364 followed by 7 still fits and gives 2147483647; followed by 8 it is held
        // at that same value.
        const int digit = *p - '0';
        // A value beyond the range stays at its end rather than wrapping round.
        value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
    }
    return bNegative ? -value : value;
}

CString AOracleObjectDDL::Kilobytes(const CString& bytes)
{
    CString text;
    // Whole kilobytes, the rest being dropped: 65536 gives "64 K".
    text.Format("%ld K", ReadNumber(bytes) / 1024);
    return text;
}

CString AOracleObjectDDL::MaxExtents(const CString& value)
{
    const CString trimmed = Trimmed(value);
    // Trimmed before the comparison, as blanks around the number would hide the unlimited value.
    return trimmed == kUnlimitedExtents ? CString("UNLIMITED") : trimmed;
}

CString AOracleObjectDDL::Parallelism(const CString& degree)
{
    // A degree of "  4 " gives "PARALLEL 4", and one of 1 gives NOPARALLEL. Both end with a line
    // end and a tab, so the caller adds no break of its own.
    if (ReadNumber(degree) > 1)
        return "PARALLEL " + Trimmed(degree) + GetLineEndTab();
    return "NOPARALLEL" + GetLineEndTab();
}

CString AOracleObjectDDL::Caching(const CString& cache)
{
    return Trimmed(cache) == "N" ? "NOCACHE" : "CACHE";
}

CString AOracleObjectDDL::OnCommitClause(const CString& duration)
{
    // Rows are kept for SYS$SESSION alone; any other duration gives the DELETE ROWS form.
    return Trimmed(duration) == "SYS$SESSION" ? "ON COMMIT PRESERVE ROWS" : "ON COMMIT DELETE ROWS";
}

CString AOracleObjectDDL::StorageEntry(const char* pszKeyword, const CString& value)
{
    return GetTab() + pszKeyword + " " + value + GetLineEndTab();
}

CString AOracleObjectDDL::StorageClause(const StorageValues& values, bool bOnlyFilled)
{
    const CString breakText = GetLineEndTab();
    CString text = breakText + "STORAGE (" + breakText;
    // The filter looks at the raw value and not at the written one, because Kilobytes turns an
    // empty value into "0 K", which would never count as empty.
    auto entry = [&](const char* pszKeyword, const CString& value, const CString& written)
    {
        if (!bOnlyFilled || !value.IsEmpty())
            text += StorageEntry(pszKeyword, written);
    };
    entry("INITIAL", values.initial, Kilobytes(values.initial));
    entry("NEXT", values.next, Kilobytes(values.next));
    entry("MINEXTENTS", values.minExtents, Trimmed(values.minExtents));
    entry("MAXEXTENTS", values.maxExtents, MaxExtents(values.maxExtents));
    entry("PCTINCREASE", values.pctIncrease, Trimmed(values.pctIncrease));
    entry("FREELISTS", values.freelists, Trimmed(values.freelists));
    entry("FREELIST GROUPS", values.freelistGroups, Trimmed(values.freelistGroups));
    entry("BUFFER_POOL", values.bufferPool, values.bufferPool);
    return text + ")" + breakText;
}

// ---- DictionaryQuery ----

AOracleObjectDDL::DictionaryQuery::DictionaryQuery(AConnection* pConnection, const CString& statement,
                                                   int nColumns, int bShowErrors, bool bLongColumns)
    : m_buffers(static_cast<size_t>(nColumns), CString(' ', kBufferSize))
{
    // The cursor takes a pointer to a string that may be changed, hence the copy of the constant
    // statement.
    CString text = statement;
    m_pCursor = std::make_unique<AOracleCursor>(pConnection, &text, bShowErrors);
    if (bLongColumns)
        m_pCursor->SetLongColumns(TRUE);
    // Each buffer is bound by its address in select-list order, so the vector must not grow or be
    // replaced once this loop has run. The buffers are filled with blanks beforehand to give them
    // their room.
    for (CString& buffer : m_buffers)
        m_pCursor->describeSelect(pConnection, &buffer);
}

AOracleObjectDDL::DictionaryQuery::~DictionaryQuery()
{
    // Covers the early returns of callers that leave without closing. After an explicit Close the
    // cursor's close is called a second time.
    Close();
}

BOOL AOracleObjectDDL::DictionaryQuery::Execute()
{
    // The cursor answers 0 for success, which is turned round here so that callers can test for
    // truth.
    return m_pCursor->execute(0) == 0;
}

BOOL AOracleObjectDDL::DictionaryQuery::Fetch()
{
    // FALSE stands for any answer but 0, so a loop over the rows ends in the same way at the last
    // row and on an error.
    return m_pCursor->fetch() == 0;
}

void AOracleObjectDDL::DictionaryQuery::ShowError()
{
    m_pCursor->display_error();
}

void AOracleObjectDDL::DictionaryQuery::Close()
{
    // Closes the cursor but leaves the buffers, so the row last fetched can still be read, as the
    // generators do.
    m_pCursor->close();
}
