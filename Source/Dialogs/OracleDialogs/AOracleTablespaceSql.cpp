// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle administration forms: AOracleTablespaceSql, the tablespace form's statements (see
// AOracleTablespaceSql.h).
#include "Dialogs/OracleDialogs/AOracleTablespaceSql.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/AFormStatements.h"
#include "Base/QuoteIdentifier.h"

#include <cstdlib>

namespace
{
// The sizes are divided by 1024 in the query itself, so the form receives KB. The name takes the
// place of the one %s, which stands inside quotes.
constexpr const char* kSelect =
    "SELECT tablespace_name, \t   initial_extent/1024, \t   next_extent/1024, \t   min_extents, \t   "
    "max_extents, "
    "\t   pct_increase, \t   min_extlen/1024, \t   status, \t   contents, \t   logging, \t   "
    "extent_management, "
    "\t   allocation_type, \t   plugged_in FROM  sys.dba_tablespaces WHERE tablespace_name = '%s'";
// The text ends inside an open quote: BuildDatafileSelectSQL appends the tablespace name and the
// closing quote. Size and limit come back in KB, while increment_by is a count of database blocks.
constexpr const char* kDatafileSelect =
    "SELECT tablespace_name,        file_name,        status,        bytes/1024,        maxbytes/1024,       "
    " "
    "increment_by,        autoextensible FROM sys.dba_data_files WHERE tablespace_name = '";
// Free space is summed per file and then outer-joined, so a file without any free extent still
// gives a row: nvl turns the missing sum into 0 and the result is 100. A file of 200 bytes with 50
// free gives (200 - 50) / 200 * 100 = 75.
constexpr const char* kUsageSelect =
    "SELECT ((df.bytes-nvl(fr.bytes,0))/df.bytes)*100 pct_used FROM   (SELECT SUM(bytes) bytes \t\t,      "
    "file_id \t\tFROM   dba_free_space \t\t\tGROUP BY file_id)     fr ,       dba_data_files        df WHERE "
    "  "
    "df.file_id = fr.file_id(+) AND     tablespace_name = '%s' AND     file_name = '%s' ORDER BY 1, "
    "df.file_id";

// The per-file phases of the extra statements, then the eight tablespace statements.
constexpr int kFilePhases = 4;
// Together with kFilePhases this bounds the walk in BuildNextAlterSQL. The last phase (3) and the
// last statement (7) are default branches, so a case added to either switch is reached only if its
// count is raised too.
constexpr int kTablespaceStatements = 8;

// The result goes inside a literal; the surrounding quotes are left to the caller.
CString literal(const CString& text)
{
    return AOracleUtil::QuoteLiteral(text);
}

// Names the file by its current name, which the server knows only once the rename of phase 0 has
// run; the phases must therefore keep their order.
CString alterDatafile(const AOracleDatafileClass& record, const CString& separator)
{
    return "ALTER DATABASE DATAFILE " + separator + "'" + literal(record.current.fileName) + "' ";
}

// The statement of one record in one phase; empty when the record needs none. A new file needs
// none: the ADD DATAFILE clause of the alter creates it under the name it was given, with its size
// and autoextend settings, so there is no old name to rename from and nothing left to change.
CString fileStatement(const AOracleDatafileClass& r, int nPhase, const CString& separator)
{
    const AOracleDatafileClass::Settings& c = r.current;
    if (c.bNew)
        return CString();
    switch (nPhase)
    {
    case 0:
        if (!c.bNameChanged)
            return CString();
        // The snapshot still holds the name the server uses, while current holds the new one.
        return "ALTER DATABASE RENAME FILE '" + literal(r.GetSnapshot().fileName) + "'" + separator + "TO '" +
               literal(c.fileName) + "'";
    case 1:
        if (!r.IsStatusChanged())
            return CString();
        return alterDatafile(r, separator) + (c.bOnline ? "ONLINE" : "OFFLINE");
    case 2:
        if (!r.IsSizeChanged())
            return CString();
        return alterDatafile(r, separator) + "RESIZE " + c.size +
               AOracleTablespaceSql::UnitLetter(c.sizeUnit);
    default:
    {
        const BOOL bNext = r.IsNextChanged(), bMax = r.IsMaxSizeChanged();
        if (!r.IsAutoextendChanged() && !bNext && !bMax)
            return CString();
        // Only the changed parts follow ON: a new step of 10 MB and a limit changed to unlimited
        // give AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED. With autoextend off, step and limit are
        // left out.
        CString sql = alterDatafile(r, separator) + "AUTOEXTEND ";
        if (!c.bAutoextend)
            return sql + "OFF";
        sql += "ON ";
        if (bNext)
            sql += "NEXT " + c.next + AOracleTablespaceSql::UnitLetter(c.nextUnit);
        if (bMax)
            sql += " MAXSIZE " + (c.bUnlimited ? CString("UNLIMITED")
                                               : c.maxSize + AOracleTablespaceSql::UnitLetter(c.maxUnit));
        return sql;
    }
    }
}

// The k-th (0 to 7) statement on the tablespace after the per-file phases.
CString tablespaceStatement(AConnection* pConnection, const AOracleTablespaceSql::Values& v,
                            const AOracleTablespaceSql::Loaded& l, int k, const CString& separator)
{
    const CString head = "ALTER TABLESPACE " + QuoteIdentifier(pConnection, v.name) + " ";
    switch (k)
    {
    case 0:
        // Text and unit are compared as entered, not as a size: going from 1024 KB to 1 MB counts
        // as a change and gives MINIMUM EXTENT 1M.
        if (v.minSize == l.minSize && v.minSizeUnit == l.minSizeUnit)
            return CString();
        return head + separator + "MINIMUM EXTENT " + v.minSize +
               AOracleTablespaceSql::UnitLetter(v.minSizeUnit);
    case 1:
        if (v.bOnline == l.bOnline && v.bOffline == l.bOffline)
            return CString();
        return head + (v.bOnline ? CString("ONLINE") : "OFFLINE " + v.offlineMode);
    case 2:
        if (v.bLogging == l.bLogging && v.bNoLogging == l.bNoLogging)
            return CString();
        return head + (v.bLogging ? "LOGGING" : "NOLOGGING");
    case 3:
        // Backup, read mode and coalesce are requests rather than states: Loaded has no flags for
        // them, so a set control is enough to give the statement.
        if (!v.bBeginBackup && !v.bEndBackup)
            return CString();
        return head + (v.bBeginBackup ? "BEGIN BACKUP" : "END BACKUP");
    case 4:
        if (!v.bReadOnly && !v.bReadWrite)
            return CString();
        return head + (v.bReadOnly ? "READ ONLY" : "READ WRITE");
    case 5:
        return v.bPermanent && !l.bPermanent ? head + "PERMANENT" : CString();
    case 6:
        return v.bTemporary && !l.bTemporary ? head + "TEMPORARY" : CString();
    default:
        return v.bCoalesce ? head + "COALESCE" : CString();
    }
}

// The number the leading digits of a text read as (0 without any).
int leadingNumber(const CString& text)
{
    return std::atoi(text.GetString());
}
} // namespace

CString AOracleTablespaceSql::UnitLetter(const CString& unit)
{
    return unit == "KB" ? "K" : "M";
}

CString AOracleTablespaceSql::BuildSelectSQL(const CString& name)
{
    return AOracleUtil::FormatNameSelect(kSelect, name);
}

CString AOracleTablespaceSql::BuildSelectSQL(const CString&, const CString& name)
{
    return BuildSelectSQL(name);
}

CString AOracleTablespaceSql::BuildDatafileSelectSQL(const CString& tablespace)
{
    return kDatafileSelect + literal(tablespace) + "'";
}

CString AOracleTablespaceSql::BuildUsageSelectSQL(const CString& tablespace, const CString& fileName)
{
    CString sql;
    sql.Format(kUsageSelect, literal(tablespace).GetString(), literal(fileName).GetString());
    return sql;
}

CString AOracleTablespaceSql::BuildDatafileSpec(const AOracleDatafileClass& record)
{
    const AOracleDatafileClass::Settings& c = record.current;
    // Each part ends with a blank so that the next can be appended as it is, in the order the SQL
    // grammar asks for. 100 MB with reuse, a step of 10 MB and no limit gives SIZE 100M REUSE
    // AUTOEXTEND ON NEXT 10M MAXSIZE UNLIMITED after the name.
    CString spec = "'" + literal(c.fileName) + "' SIZE " + c.size + (c.sizeUnit == "KB" ? "K " : "M ");
    if (c.bReuse)
        spec += "REUSE ";
    if (!c.bAutoextend)
        return spec + "AUTOEXTEND OFF ";
    spec += "AUTOEXTEND ON ";
    // An empty step or limit leaves its keyword out, so the server's default applies; the
    // unlimited flag wins over a limit text.
    if (!c.next.IsEmpty())
        spec += "NEXT " + c.next + UnitLetter(c.nextUnit) + " ";
    if (c.bUnlimited)
        spec += "MAXSIZE UNLIMITED ";
    else if (!c.maxSize.IsEmpty())
        spec += "MAXSIZE " + c.maxSize + UnitLetter(c.maxUnit) + " ";
    return spec;
}

CString AOracleTablespaceSql::BuildCreateSQL(AConnection* pConnection, const Values& v,
                                             const Records& records, const CString& S, const CString& I)
{
    CString sql = "CREATE TABLESPACE " + QuoteIdentifier(pConnection, v.name) + S;
    for (size_t i = 0; i < records.size(); ++i)
        sql += CString(i == 0 ? "DATAFILE" : ", ") + S + I + BuildDatafileSpec(*records[i]);
    sql += S + (v.bLogging ? "LOGGING" : "NOLOGGING") + S;
    // The parentheses are opened only when something will go in, as an empty storage clause is not
    // valid SQL. A parameter added below must be added to this test as well.
    if (!v.initial.IsEmpty() || !v.next.IsEmpty() || !v.minExtents.IsEmpty() || !v.maxExtents.IsEmpty() ||
        !v.pctIncrease.IsEmpty() || v.bUnlimited)
    {
        sql += "DEFAULT STORAGE (" + S + I;
        if (!v.initial.IsEmpty())
            sql += "INITIAL " + v.initial + UnitLetter(v.initialUnit) + S + I;
        if (!v.next.IsEmpty())
            sql += "NEXT " + v.next + UnitLetter(v.nextUnit) + S + I;
        if (!v.minExtents.IsEmpty())
            sql += "MINEXTENTS " + v.minExtents + S + I;
        if (!v.maxExtents.IsEmpty() || v.bUnlimited)
            sql += "MAXEXTENTS " + (v.bUnlimited ? CString("UNLIMITED") : v.maxExtents) + S + I;
        if (!v.pctIncrease.IsEmpty())
            sql += "PCTINCREASE " + v.pctIncrease + S;
        sql += ")" + S;
    }
    sql += CString(v.bOnline ? "ONLINE" : "OFFLINE") + S + (v.bPermanent ? "PERMANENT" : "TEMPORARY") + S;
    sql += CString("EXTENT MANAGEMENT ") + (v.bDictionary ? "DICTIONARY" : "LOCAL");
    if (!v.bDictionary)
    {
        sql += S + I;
        if (v.bAutoAllocate)
            sql += "AUTOALLOCATE";
        else
        {
            sql += "UNIFORM ";
            // A text without a positive number, such as "" or "0", leaves SIZE out, and the server
            // picks the extent size.
            if (leadingNumber(v.uniform) > 0)
                sql += "SIZE " + v.uniform + UnitLetter(v.uniformUnit);
        }
    }
    return sql;
}

CString AOracleTablespaceSql::BuildAlterSQL(AConnection* pConnection, const Values& v, const Loaded& l,
                                            const Records& records, const CString& S, const CString& I)
{
    // Built in advance and dropped at the end if neither a new file nor a changed storage
    // parameter joined it.
    CString sql = "ALTER TABLESPACE " + QuoteIdentifier(pConnection, v.name) + S;
    BOOL bAdded = FALSE;
    for (const auto& pRecord : records)
    {
        if (!pRecord->current.bNew)
            continue;
        sql += CString(bAdded ? ", " : "ADD DATAFILE") + S + I + BuildDatafileSpec(*pRecord);
        bAdded = TRUE;
    }
    if (bAdded)
        sql += S;
    BOOL bStorage = FALSE;
    if (v.bDictionary)
    {
        // Each clause is built up front, but the loop takes only the changed ones. A next extent
        // raised from 1 to 2 MB and a limit changed to unlimited give, separators aside, DEFAULT
        // STORAGE(NEXT 2M MAXEXTENTS UNLIMITED).
        const struct
        {
            bool bChanged;
            CString clause;
        } parameters[] = {
            {v.initial != l.initial || v.initialUnit != l.initialUnit,
             "INITIAL " + v.initial + UnitLetter(v.initialUnit)},
            {v.next != l.next || v.nextUnit != l.nextUnit, "NEXT " + v.next + UnitLetter(v.nextUnit)},
            {v.pctIncrease != l.pctIncrease, "PCTINCREASE " + v.pctIncrease},
            {v.minExtents != l.minExtents, "MINEXTENTS " + v.minExtents},
            {v.maxExtents != l.maxExtents || v.bUnlimited != l.bUnlimited,
             "MAXEXTENTS " + (v.bUnlimited ? CString("UNLIMITED") : v.maxExtents)},
        };
        for (const auto& parameter : parameters)
        {
            if (!parameter.bChanged)
                continue;
            if (!bStorage)
                sql += "DEFAULT STORAGE(";
            sql += S + I + parameter.clause;
            bStorage = TRUE;
        }
        if (bStorage)
            sql += ")";
    }
    return bAdded || bStorage ? sql : CString();
}

CString AOracleTablespaceSql::BuildNextAlterSQL(AConnection* pConnection, const Values& values,
                                                const Loaded& loaded, const Records& records, int nIndex,
                                                const CString& separator, Sequence& sequence)
{
    // An index either visits one record or closes a phase, so a phase takes one index more than
    // there are records. With two records, indexes 1 and 2 are the renames and 3 closes the phase
    // with an empty text; 4 to 6 serve the status, 7 to 9 the size, 10 to 12 autoextend. Then 13
    // to 20 are the tablespace statements and 21 gives NOMORESTATEMENTS. An empty text therefore
    // does not mean the end.
    if (nIndex == 1)
        sequence = Sequence{1, 0};
    int& P = sequence.nPosition;
    int& B = sequence.nPhaseBase;
    // The position moves along with the index while records are visited, so k stays the same
    // within a phase. It rises by one when an index leaves the position where it is, which happens
    // at the end of a phase and for each tablespace statement.
    const int k = nIndex - P;
    if (k < 0 || k >= kFilePhases + kTablespaceStatements)
        return NOMORESTATEMENTS;
    if (k >= kFilePhases)
        return tablespaceStatement(pConnection, values, loaded, k - kFilePhases, separator);
    // Positions start at 1 in phase 0, hence P - 1; later phases count from the base set when the
    // one before closed.
    const int nSlot = k == 0 ? P - 1 : P - B;
    if (nSlot < 0 || nSlot >= static_cast<int>(records.size()))
    {
        B = P; // the phase ends; the next index starts the next one at the first record
        return CString();
    }
    ++P;
    return fileStatement(*records[static_cast<size_t>(nSlot)], k, separator);
}

CString AOracleTablespaceSql::ProposeFileName(const CString& reference, BOOL bForeign,
                                              const CString& tablespace)
{
    int nSeparator = reference.ReverseFind('\\');
    if (nSeparator < 0)
        nSeparator = reference.ReverseFind('/');
    if (nSeparator < 0)
        return CString();
    const CString base = bForeign ? tablespace + "0.DBF" : reference.Mid(nSeparator + 1);
    const int nDot = base.ReverseFind('.');
    const CString stem = nDot < 0 ? CString() : base.Left(nDot);
    int nTail = 0, nNumber = stem.IsEmpty() ? 1 : 0;
    // Looks for the first place from which a positive number can be read. USERS01 gives 1 with a
    // tail of two digits; DATA0, the foreign form for a tablespace DATA, gives none, because 0
    // does not count.
    for (int i = 0; i < stem.GetLength(); ++i)
    {
        const int n = leadingNumber(stem.Mid(i));
        if (n > 0)
        {
            nNumber = n;
            nTail = stem.GetLength() - i;
            break;
        }
    }
    CString number;
    // The number is padded to five digits and then cut to the width of the tail: 2 becomes 00002,
    // then 02, which gives USERS02.DBF. Without a tail one digit is kept and added to the whole
    // stem, so DATA0 becomes DATA01.DBF.
    number.Format("%05i", nNumber + 1);
    const int nKeep = nTail > 0 ? nTail : 1;
    if (nKeep < number.GetLength())
        number = number.Right(nKeep);
    CString proposal;
    // The separator is copied from the reference, so the proposal keeps the path style of the
    // server's own files.
    proposal.Format("%s%s%s.DBF", reference.Left(nSeparator).GetString(),
                    reference.Mid(nSeparator, 1).GetString(),
                    (stem.Left(stem.GetLength() - nTail) + number).GetString());
    return proposal;
}
