// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Application shell: identifier character classes and identifier quoting (see QuoteIdentifier.h).
#include "Base/QuoteIdentifier.h"

#include "Connection/AConnection.h"

#include <cctype>
#include <set>
#include <sstream>
#include <string>

namespace
{
// The fixed ranges do not depend on the C locale, and a UTF-8 byte that arrives as a negative char
// simply fails both comparisons, where isalpha would be undefined for it.
bool isAsciiLetter(int ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

// Accepts the decimal digits 0 to 9 alone, whatever the locale. As a digit passes here but not in
// isAsciiLetter, callers can allow it inside a name and still refuse it at the start.
bool isAsciiDigit(int ch)
{
    return ch >= '0' && ch <= '9';
}

// The reserved words of each dialect, in upper case, separated by blanks.
const char* const kMySqlReserved =
    "ACCESSIBLE ADD ALL ALTER ANALYZE AND AS ASC ASENSITIVE BEFORE BETWEEN BIGINT BINARY BLOB BOTH BY "
    "CALL CASCADE CASE CHANGE CHAR CHARACTER CHECK COLLATE COLUMN CONDITION CONSTRAINT CONTINUE CONVERT "
    "CREATE CROSS CURRENT_DATE CURRENT_ROLE CURRENT_TIME CURRENT_TIMESTAMP CURRENT_USER CURSOR DATABASE "
    "DATABASES DAY_HOUR DAY_MICROSECOND DAY_MINUTE DAY_SECOND DEC DECIMAL DECLARE DEFAULT DELAYED DELETE "
    "DELETE_DOMAIN_ID DESC DESCRIBE DETERMINISTIC DISTINCT DISTINCTROW DIV DOUBLE DO_DOMAIN_IDS DROP "
    "DUAL EACH ELSE ELSEIF ENCLOSED ESCAPED EXCEPT EXISTS EXIT EXPLAIN FALSE FETCH FLOAT FLOAT4 FLOAT8 "
    "FOR FORCE FOREIGN FROM FULLTEXT GENERAL GRANT GROUP HAVING HIGH_PRIORITY HOUR_MICROSECOND "
    "HOUR_MINUTE HOUR_SECOND IF IGNORE IGNORE_DOMAIN_IDS IGNORE_SERVER_IDS IN INDEX INFILE INNER INOUT "
    "INSENSITIVE INSERT INT INT1 INT2 INT3 INT4 INT8 INTEGER INTERSECT INTERVAL INTO IS ITERATE JOIN KEY "
    "KEYS KILL LEADING LEAVE LEFT LIKE LIMIT LINEAR LINES LOAD LOCALTIME LOCALTIMESTAMP LOCK LONG "
    "LONGBLOB LONGTEXT LOOP LOW_PRIORITY MASTER_HEARTBEAT_PERIOD MASTER_SSL_VERIFY_SERVER_CERT MATCH "
    "MAXVALUE MEDIUMBLOB MEDIUMINT MEDIUMTEXT MIDDLEINT MINUTE_MICROSECOND MINUTE_SECOND MOD MODIFIES "
    "NATURAL NOT NO_WRITE_TO_BINLOG NULL NUMERIC OFFSET ON OPTIMIZE OPTION OPTIONALLY OR ORDER OUT OUTER "
    "OUTFILE OVER PAGE_CHECKSUM PARSE_VCOL_EXPR PARTITION POSITION PRECISION PRIMARY PROCEDURE PURGE "
    "RANGE READ READS READ_WRITE REAL RECURSIVE REFERENCES REF_SYSTEM_ID REGEXP RELEASE RENAME REPEAT "
    "REPLACE REQUIRE RESIGNAL RESTRICT RETURN RETURNING REVOKE RIGHT RLIKE ROWS ROW_NUMBER SCHEMA "
    "SCHEMAS SECOND_MICROSECOND SELECT SENSITIVE SEPARATOR SET SHOW SIGNAL SLOW SMALLINT SPATIAL "
    "SPECIFIC SQL SQLEXCEPTION SQLSTATE SQLWARNING SQL_BIG_RESULT SQL_CALC_FOUND_ROWS SQL_SMALL_RESULT "
    "SSL STARTING STATS_AUTO_RECALC STATS_PERSISTENT STATS_SAMPLE_PAGES STRAIGHT_JOIN TABLE TERMINATED "
    "THEN TINYBLOB TINYINT TINYTEXT TO TRAILING TRIGGER TRUE UNDO UNION UNIQUE UNLOCK UNSIGNED UPDATE "
    "USAGE USE USING UTC_DATE UTC_TIME UTC_TIMESTAMP VALUES VARBINARY VARCHAR VARCHARACTER VARYING WHEN "
    "WHERE WHILE WINDOW WITH WRITE XOR YEAR_MONTH ZEROFILL";
// Adjacent literals are joined into one string, so every line but the last has to end with a
// blank. Without the one after CASE, the table would hold the single word CASECHECK and lose both
// CASE and CHECK.
const char* const kMSSQLReserved =
    "ADD ALL ALTER AND ANY AS ASC AUTHORIZATION BACKUP BEGIN BETWEEN BREAK BROWSE BULK BY CASCADE CASE "
    "CHECK CHECKPOINT CLOSE CLUSTERED COALESCE COLLATE COLUMN COMMIT COMPUTE CONSTRAINT CONTAINS "
    "CONTAINSTABLE CONTINUE CONVERT CREATE CROSS CURRENT CURRENT_DATE CURRENT_TIME CURRENT_TIMESTAMP "
    "CURRENT_USER CURSOR DATABASE DBCC DEALLOCATE DECLARE DEFAULT DELETE DENY DESC DISK DISTINCT "
    "DISTRIBUTED DOUBLE DROP DUMP ELSE END ERRLVL ESCAPE EXCEPT EXEC EXECUTE EXISTS EXIT EXTERNAL FETCH "
    "FILE FILLFACTOR FOR FOREIGN FREETEXT FREETEXTTABLE FROM FULL FUNCTION GOTO GRANT GROUP HAVING "
    "HOLDLOCK IDENTITY IDENTITYCOL IDENTITY_INSERT IF IN INDEX INNER INSERT INTERSECT INTO IS JOIN KEY "
    "KILL LEFT LIKE LINENO LOAD MERGE NATIONAL NOCHECK NONCLUSTERED NOT NULL NULLIF OF OFF OFFSETS ON "
    "OPEN OPENDATASOURCE OPENQUERY OPENROWSET OPENXML OPTION OR ORDER OUTER OVER PERCENT PIVOT PLAN "
    "PRECISION PRIMARY PRINT PROC PROCEDURE PUBLIC RAISERROR READ READTEXT RECONFIGURE REFERENCES "
    "REPLICATION RESTORE RESTRICT RETURN REVERT REVOKE RIGHT ROLLBACK ROWCOUNT ROWGUIDCOL RULE SAVE "
    "SCHEMA SECURITYAUDIT SELECT SEMANTICKEYPHRASETABLE SEMANTICSIMILARITYDETAILSTABLE "
    "SEMANTICSIMILARITYTABLE SESSION_USER SET SETUSER SHUTDOWN SOME STATISTICS SYSTEM_USER TABLE "
    "TABLESAMPLE TEXTSIZE THEN TO TOP TRAN TRANSACTION TRIGGER TRUNCATE TRY_CONVERT TSEQUAL UNION UNIQUE "
    "UNPIVOT UPDATE UPDATETEXT USE USER VALUES VARYING VIEW WAITFOR WHEN WHERE WHILE WITH WITHIN "
    "WRITETEXT";
// Also the table isReserved falls back to for a dialect number that is neither QUOTE_MYSQL nor
// QUOTE_MSSQL.
const char* const kAnalyticReserved =
    "ABSOLUTE ACTION ADD ALL ALLOCATE ALTER AND ANY ARE AS ASC ASSERTION AT AUTHORIZATION AVG BEGIN "
    "BETWEEN BIT BIT_LENGTH BOTH BY CASCADE CASCADED CASE CAST CATALOG CHAR CHARACTER CHARACTER_LENGTH "
    "CHAR_LENGTH CHECK CLOSE COALESCE COLLATE COLLATION COLUMN COMMIT CONNECT CONNECTION CONSTRAINT "
    "CONSTRAINTS CONTINUE CONVERT CORRESPONDING COUNT CREATE CROSS CURRENT CURRENT_DATE CURRENT_TIME "
    "CURRENT_TIMESTAMP CURRENT_USER CURSOR DATE DAY DEALLOCATE DEC DECIMAL DECLARE DEFAULT DEFERRABLE "
    "DEFERRED DELETE DESC DESCRIBE DESCRIPTOR DIAGNOSTICS DISCONNECT DISTINCT DOMAIN DOUBLE DROP ELSE "
    "END ESCAPE EXCEPT EXCEPTION EXEC EXECUTE EXISTS EXTERNAL EXTRACT FALSE FETCH FIRST FLOAT FOR "
    "FOREIGN FOUND FROM FULL GET GLOBAL GO GOTO GRANT GROUP HAVING HOUR IDENTITY IMMEDIATE IN INDICATOR "
    "INITIALLY INNER INPUT INSENSITIVE INSERT INT INTEGER INTERSECT INTERVAL INTO IS ISOLATION JOIN KEY "
    "LANGUAGE LAST LEADING LEFT LEVEL LIKE LOCAL LOWER MATCH MAX MIN MINUTE MODULE MONTH NAMES NATIONAL "
    "NATURAL NCHAR NEXT NO NOT NULL NULLIF NUMERIC OCTET_LENGTH OF ON ONLY OPEN OPTION OR ORDER OUTER "
    "OUTPUT OVERLAPS PAD PARTIAL POSITION PRECISION PREPARE PRESERVE PRIMARY PRIOR PRIVILEGES PROCEDURE "
    "PUBLIC READ REAL REFERENCES RELATIVE RESTRICT REVOKE RIGHT ROLLBACK ROWS SCHEMA SCROLL SECOND "
    "SECTION SELECT SESSION SESSION_USER SET SIZE SMALLINT SOME SPACE SQL SQLCODE SQLERROR SQLSTATE "
    "SUBSTRING SUM SYSTEM_USER TABLE TEMPORARY THEN TIME TIMESTAMP TIMEZONE_HOUR TIMEZONE_MINUTE TO "
    "TRAILING TRANSACTION TRANSLATE TRANSLATION TRIM TRUE UNION UNIQUE UNKNOWN UPDATE UPPER USAGE USER "
    "USING VALUE VALUES VARCHAR VARYING VIEW WHEN WHENEVER WHERE WITH WORK WRITE YEAR ZONE";

// Whether the upper-cased name is one of the dialect's reserved words.
bool isReserved(int nDialect, const CString& name)
{
    // Holds the three word lists as sets, so that a lookup compares whole words: ORDER is found,
    // ORDER_ID is not, which a substring search in the long string could not tell apart.
    struct Words
    {
        std::set<std::string> mysql = split(kMySqlReserved), mssql = split(kMSSQLReserved),
                              analytic = split(kAnalyticReserved);
        static std::set<std::string> split(const char* pszWords)
        {
            std::set<std::string> result;
            std::istringstream stream(pszWords);
            // Extraction skips any run of white space and ends the loop at the end of the text; a
            // word listed twice is kept once by the set.
            for (std::string word; stream >> word;)
                result.insert(word);
            return result;
        }
    };
    // Built on the first call and only read after that. The language makes this initialisation run
    // once even when threads arrive together, so the lookups need no lock.
    static const Words words;
    // The tables are in upper case and set lookup is exact, so the name is raised in a copy:
    // "select" is looked up as SELECT.
    CString upper = name;
    upper.MakeUpper();
    const std::set<std::string>& table = nDialect == QUOTE_MYSQL   ? words.mysql
                                         : nDialect == QUOTE_MSSQL ? words.mssql
                                                                   : words.analytic;
    return table.count(upper.GetString()) != 0;
}

// Whether Oracle would not read the name back unchanged without quotes: every name but an
// ordinary identifier (a letter A to Z, then letters A to Z, digits, "_", "$" and "#") and a job
// number (decimal digits only). Left bare, anything else reads as another name or as more SQL
// than a name: a lower-case letter is folded, a blank, a "-" or a "." ends the name, a double
// quote opens a quoted one.
bool needsOracleQuotes(const CString& name)
{
    // The empty name must leave here: the digit loop would not run and name[0] below would have no
    // character to read.
    if (name.IsEmpty())
        return false;
    bool bDigitsOnly = true;
    for (int i = 0; i < name.GetLength(); ++i)
        if (!isAsciiDigit(name[i]))
            bDigitsOnly = false;
    // Has to come before the first-letter test, which would otherwise demand quotes for a job
    // number: 42 stays 42, while 42A goes on and is quoted.
    if (bDigitsOnly)
        return false;
    // The first character has the stricter rule: _EMP or $EMP needs quotes, although the loop
    // below accepts both signs further on, as in EMP_$1.
    if (!(name[0] >= 'A' && name[0] <= 'Z'))
        return true;
    for (int i = 1; i < name.GetLength(); ++i)
    {
        const char ch = name[i];
        // Bytes of a multi-byte UTF-8 character match none of these ranges, so a name with an
        // accented letter gets quotes.
        if (!(ch >= 'A' && ch <= 'Z') && !isAsciiDigit(ch) && ch != '_' && ch != '$' && ch != '#')
            return true;
    }
    return false;
}
} // namespace

BOOL IsExtendedIdentifierChar(unsigned int ch)
{
    return (ch >= 128 || ch == '_') ? TRUE : FALSE;
}

BOOL IsIdentifierStartChar(int ch)
{
    // The cast turns a sign-extended byte such as -61 into 4294967235, which passes the test for
    // 128 and up; the letter test takes the value as it came.
    return (isAsciiLetter(ch) || IsExtendedIdentifierChar(static_cast<unsigned int>(ch))) ? TRUE : FALSE;
}

BOOL IsIdentifierChar(int ch)
{
    return (isAsciiLetter(ch) || isAsciiDigit(ch) || IsExtendedIdentifierChar(static_cast<unsigned int>(ch)))
               ? TRUE
               : FALSE;
}

CString DoubleQuotedName(const CString& name)
{
    CString inner = name;
    // Inner quotes are doubled before the outer pair is added; the other way round the delimiters
    // would be doubled too. The name a"b becomes "a""b".
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

CString QuoteIdentifier(AConnection* connection, const CString& name)
{
    // The null test comes first because GetKind is called on the connection. Pass the raw name,
    // and only once: a name that already has its quotes begins with a double quote, counts as not
    // ordinary and is quoted again.
    if (!connection || connection->GetKind() != DBKIND_ORACLE || !needsOracleQuotes(name))
        return name;
    return DoubleQuotedName(name);
}

CString QuoteIdentifierText(AConnection* connection, const char* name)
{
    // A CString is made from an empty literal in place of null, so a null name gives an empty
    // result, not a pair of quotes.
    const CString copy(name ? name : "");
    return QuoteIdentifier(connection, copy);
}

BOOL IsPlainDialectName(int nDialect, const CString& name)
{
    // The emptiness test guards the read of name[0]. A leading digit is refused here because the
    // loop below accepts digits at every position.
    if (name.IsEmpty() || isAsciiDigit(name[0]))
        return FALSE;
    for (int i = 0; i < name.GetLength(); ++i)
    {
        const char ch = name[i];
        if (!isAsciiLetter(ch) && !isAsciiDigit(ch) && ch != '_' && ch != '$')
            return FALSE;
    }
    // Reached only by names whose characters all passed. For QUOTE_MYSQL, order_id gives TRUE, but
    // Order gives FALSE because ORDER is in the table.
    return isReserved(nDialect, name) ? FALSE : TRUE;
}

CString QuoteUpperCaseName(const CString& name)
{
    // The both-cases argument keeps its default of false, so EMP_1 stays bare while Emp_1 is
    // quoted and keeps its case.
    return QuoteUnlessOrdinary(name, 'A', 'Z');
}

CString QuoteDialectName(int nDialect, const CString& name)
{
    // The empty name needs its own test, since IsPlainDialectName returns FALSE for it and it
    // would come out as a bare pair of quotes.
    if (name.IsEmpty() || IsPlainDialectName(nDialect, name))
        return name;
    const char* open = nDialect == QUOTE_MYSQL ? "`" : nDialect == QUOTE_MSSQL ? "[" : "\"";
    const char* close = nDialect == QUOTE_MYSQL ? "`" : nDialect == QUOTE_MSSQL ? "]" : "\"";
    CString inner = name;
    // Only the closing sign can end the name early, so an opening bracket inside is left alone:
    // a[b]c becomes [a[b]]c]. One operand is made a CString because two C strings cannot be added.
    inner.Replace(close, CString(close) + close);
    return open + inner + close;
}

CString QuoteUnlessOrdinary(const CString& name, char chFirstLetter, char chLastLetter, bool bBothCases)
{
    auto inRange = [&](char ch) { return ch >= chFirstLetter && ch <= chLastLetter; };
    auto isLetter = [&](char ch)
    {
        // std::toupper and std::tolower are undefined for negative values other than EOF, so the
        // char is made unsigned first.
        const unsigned char u = static_cast<unsigned char>(ch);
        // Both conversions are tried so that the range may be given in either case: with A to Z, q
        // passes as Q; with a to z, Q passes as q. The limit of 128 keeps UTF-8 bytes away from
        // the locale's case mapping.
        return inRange(ch) ||
               (bBothCases && u < 128 &&
                (inRange(static_cast<char>(std::toupper(u))) || inRange(static_cast<char>(std::tolower(u)))));
    };
    // The first character must be a letter, so 1ABC and _ABC are quoted. The empty name starts as
    // not ordinary and skips the loop, without name[0] being read.
    bool bOrdinary = !name.IsEmpty() && isLetter(name[0]);
    for (int i = 0; bOrdinary && i < name.GetLength(); ++i)
    {
        const char ch = name[i];
        bOrdinary = isLetter(ch) || (ch >= '0' && ch <= '9') || ch == '_';
    }
    // No reserved words are consulted here, unlike in QuoteDialectName, and the empty name comes
    // back as two double quotes where that function returns it unchanged.
    return bOrdinary ? name : DoubleQuotedName(name);
}
