// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL forms: AMySqlTableSql — the table form's statements from plain values.
#include "Dialogs/MySqlDialogs/AMySqlTableSql.h"

#include "Kernel/AMySqlConnection.h"
#include "Base/QuoteIdentifier.h"

#include "core/StringTable.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace
{
// Turns catalogue rows into column values and column values into CREATE TABLE and ALTER TABLE
// text, without touching a window or a connection. ReadColumn and SplitColumnType go one way;
// ColumnClause, with TypeText and DefaultText, goes the other and serves both statements. ClassOf
// sorts the type names, and that class decides which attributes Validate accepts and ColumnClause
// writes. AlterClauses compares the edited rows with the read ones by index, so both lists must
// keep the same order. An empty text stands for "leave this part out" throughout, and callers test
// for it before adding a comma or a keyword.
constexpr int kSizeColumn = 6, kDecimalsColumn = 7, kUnsignedColumn = 4, kZerofillColumn = 10;

// Types whose length has a cell of its own. For the others SplitColumnType leaves the length in
// the type text.
BOOL allowsLength(int nClass)
{
    return nClass == AMySqlTableSql::kInteger || nClass == AMySqlTableSql::kFloating ||
           nClass == AMySqlTableSql::kFixed || nClass == AMySqlTableSql::kCharacter;
}

BOOL isNumeric(int nClass)
{
    return nClass == AMySqlTableSql::kInteger || nClass == AMySqlTableSql::kFloating ||
           nClass == AMySqlTableSql::kFixed;
}

CString upper(CString text)
{
    text.MakeUpper();
    return text;
}

CString trimmed(CString text)
{
    text.Trim();
    return text;
}

// The leading digits of a size or decimals text read as a number of at least 1, else empty.
CString positiveOrEmpty(const CString& text)
{
    CString value = trimmed(text);
    // The text is returned whole, not as the number: atoi merely decides. "0" and an empty text
    // both give empty.
    return std::atoi(value) >= 1 ? value : CString();
}

// A column type that takes the current time as its default.
BOOL isTemporal(const CString& type)
{
    // Compares the start of the text, because a precision stays in the type of a DATETIME column:
    // "datetime(6)" has to match as well.
    const CString t = upper(trimmed(type));
    return t.Left(9) == "TIMESTAMP" || t.Left(8) == "DATETIME";
}

// The current time as a default writes it: CURRENT_TIMESTAMP, NOW, LOCALTIME or LOCALTIMESTAMP,
// in any case, bare or with "()" or a precision "(6)".
BOOL isCurrentTime(const CString& text)
{
    const CString t = upper(trimmed(text));
    for (const char* pszName : {"CURRENT_TIMESTAMP", "LOCALTIMESTAMP", "LOCALTIME", "NOW"})
    {
        const CString name(pszName);
        // A name that matches only the start of a longer one falls through: "LOCALTIMESTAMP"
        // against LOCALTIME would leave "STAMP", which has no parenthesis, and the loop goes on.
        if (t.Left(name.GetLength()) != name)
            continue;
        const CString rest = t.Mid(name.GetLength());
        if (rest.IsEmpty())
            return name != "NOW"; // NOW takes its parentheses
        if (rest[0] != '(' || rest[rest.GetLength() - 1] != ')')
            continue;
        // "NOW()" leaves no digits and passes; "NOW(6)" leaves "6" and passes; "NOW(x)" does not.
        const CString digits = rest.Mid(1, rest.GetLength() - 2);
        BOOL bDigits = TRUE;
        for (int i = 0; i < digits.GetLength(); ++i)
            bDigits = bDigits && std::isdigit(static_cast<unsigned char>(digits[i]));
        if (bDigits)
            return TRUE;
    }
    return FALSE;
}

// A BIT column's value as the server writes it: b'0101'.
BOOL isBitValue(const CString& text)
{
    // A length of at least 3 makes the opening and the closing quote two different characters. b''
    // passes as an empty bit value.
    if (text.GetLength() < 3 || (text[0] != 'b' && text[0] != 'B') || text[1] != '\'' ||
        text[text.GetLength() - 1] != '\'')
        return FALSE;
    for (int i = 2; i < text.GetLength() - 1; ++i)
        if (text[i] != '0' && text[i] != '1')
            return FALSE;
    return TRUE;
}
} // namespace

// The comparison is exact, so the name must come trimmed, in upper case and without a length:
// "int" or "INT(11)" would end as kOther. An empty name is kOther too.
int AMySqlTableSql::ClassOf(const CString& typeName)
{
    static const char* const kInts[] = {"TINYINT", "SMALLINT", "MEDIUMINT", "INT", "INTEGER", "BIGINT"};
    for (const char* p : kInts)
        if (typeName == p)
            return kInteger;
    if (typeName == "REAL" || typeName == "DOUBLE" || typeName == "FLOAT")
        return kFloating;
    if (typeName == "DECIMAL" || typeName == "NUMERIC")
        return kFixed;
    if (typeName == "CHAR" || typeName == "VARCHAR")
        return kCharacter;
    if (typeName == "SET" || typeName == "ENUM")
        return kValueList;
    return kOther;
}

// For "int(10) unsigned" the name is "int", the inner text "10" and the attributes "UNSIGNED".
// That gives type int, size 10 and the unsigned flag.
void AMySqlTableSql::SplitColumnType(const CString& columnType, AMySqlColumnRow& row)
{
    // The type name runs up to "(" or a blank; the words after the name (or after its closing
    // parenthesis) are the attributes. A value list keeps its whole text as the definition.
    CString text = trimmed(columnType);
    int nNameEnd = 0;
    while (nNameEnd < text.GetLength() && text[nNameEnd] != '(' && text[nNameEnd] != ' ')
        ++nNameEnd;
    CString typeName = text.Left(nNameEnd);
    const int nClass = ClassOf(upper(typeName));
    CString inner;
    int nRest = nNameEnd;
    if (nNameEnd < text.GetLength() && text[nNameEnd] == '(')
    {
        // The closing parenthesis outside quotes (a value of a value list may hold one).
        BOOL bQuoted = FALSE;
        // A quote written double inside a value flips the flag twice and leaves it as it was; a
        // character after a backslash is skipped. So set('a)','b') ends at its last parenthesis.
        int i = nNameEnd + 1;
        for (; i < text.GetLength(); ++i)
        {
            const char c = text[i];
            if (c == '\'')
                bQuoted = !bQuoted;
            else if (c == '\\' && bQuoted)
                ++i;
            else if (c == ')' && !bQuoted)
                break;
        }
        inner = text.Mid(nNameEnd + 1, i - nNameEnd - 1);
        nRest = i + 1;
    }
    // The blanks around the text let each attribute be found as a whole word, also at either end.
    const CString attributes = " " + upper(text.Mid(nRest)) + " ";
    row.bUnsigned = attributes.Find(" UNSIGNED ") >= 0;
    row.bZerofill = attributes.Find(" ZEROFILL ") >= 0;
    row.bBinary = attributes.Find(" BINARY ") >= 0;
    // Cleared first, because the branches below each fill only some of these fields and the row
    // may hold older values.
    row.size.Empty();
    row.decimals.Empty();
    row.typeSuffix.Empty();
    row.definition.Empty();
    if (nClass == kValueList)
    {
        row.type = typeName;
        // Up to the closing parenthesis, without the attributes behind it: enum('a','b') is kept
        // whole, as TypeText writes it in place of the type.
        row.definition = text.Left(nRest);
        return;
    }
    if (upper(typeName) == "TIMESTAMP")
    {
        // The precision is kept apart, so the cell shows the plain type name. ColumnClause puts
        // "(6)" back while the type is still TIMESTAMP and drops it once the user chooses another
        // type.
        row.type = "timestamp";
        if (!inner.IsEmpty())
            row.typeSuffix = "(" + inner + ")";
        return;
    }
    if (!allowsLength(nClass))
    {
        // A length the grid has no cell for (bit(1), datetime(6), varbinary(16)) stays in the type.
        row.type = text.Left(nRest);
        return;
    }
    row.type = typeName;
    const int nComma = inner.Find(',');
    if (nComma >= 0)
    {
        // "10,2" gives size 10 and decimals 2. "10,0" leaves the decimals empty, which for DECIMAL
        // means the same, as its scale is 0 when none is given.
        row.size = positiveOrEmpty(inner.Left(nComma));
        row.decimals = positiveOrEmpty(inner.Mid(nComma + 1));
    }
    else
        row.size = trimmed(inner);
}

CString AMySqlTableSql::BuildSelectSQL(const CString& database, const CString& table)
{
    // The database is written as an identifier, the table as a quoted value, since LIKE takes a
    // string.
    CString sql;
    sql.Format("show table status from %s LIKE %s", Name(database).GetString(),
               AMySqlConnection::QuoteValue(table).GetString());
    return sql;
}

CString AMySqlTableSql::BuildTablesSelect(const CString& database)
{
    return "SHOW TABLES FROM " + Name(database);
}

// Finds one "name=value" pair in a blank-separated list. From "max_rows=100 checksum=1" the name
// max_rows gives "100". pszName must be in lower case, as the search runs on a lower-case copy; an
// option that is not there gives an empty text.
CString AMySqlTableSql::CreateOption(const CString& options, const char* pszName)
{
    // The leading blank keeps a name from matching the tail of a longer one, and the trailing
    // blank makes sure that the last value has an end to find.
    const CString text = " " + options + " ";
    CString key;
    key.Format(" %s=", pszName);
    CString lower = text;
    lower.MakeLower();
    const int nAt = lower.Find(key);
    if (nAt < 0)
        return CString();
    const int nStart = nAt + key.GetLength();
    const int nEnd = text.Find(' ', nStart);
    // Cut from the original text, so the value keeps its case.
    return text.Mid(nStart, nEnd - nStart);
}

// Fills both what the cells show and what they cannot. The second group travels with the row and
// is written again by ColumnClause, because a MODIFY COLUMN replaces the whole definition and
// loses what it does not repeat.
AMySqlColumnRow AMySqlTableSql::ReadColumn(const CatalogueColumn& column)
{
    AMySqlColumnRow row;
    row.nMark = AMySqlColumnRow::kKept;
    row.bRead = TRUE;
    row.name = column.name;
    SplitColumnType(column.columnType, row);
    const CString extra = upper(column.extra);
    row.bAutoIncrement = extra.Find("AUTO_INCREMENT") >= 0;
    row.bPrimaryKey = upper(column.key).Find("PRI") >= 0;
    row.bNotNull = trimmed(upper(column.nullable)) == "NO";
    row.defaultValue = column.defaultValue;
    // A second copy that no cell changes. DefaultText compares the two to tell a default left
    // alone from one the user typed.
    row.serverDefault = column.defaultValue;
    const int nOnUpdate = extra.Find("ON UPDATE ");
    if (nOnUpdate >= 0)
    {
        // The expression runs to the end of the text (the server writes it last).
        row.onUpdate = trimmed(column.extra.Mid(nOnUpdate + 10));
    }
    // Here "(null)" stands for a missing value and becomes empty, so that no clause is written for
    // it. The default above keeps the marker, since an empty default is a real value there.
    auto present = [](const CString& text) { return text == "(null)" ? CString() : text; };
    row.charset = present(column.charset);
    row.collation = present(column.collation);
    row.comment = present(column.comment);
    row.generation = present(column.generation);
    // MySQL marks a stored generated column with the first wording, MariaDB also with PERSISTENT;
    // without either it counts as virtual.
    row.bStoredGeneration = extra.Find("STORED GENERATED") >= 0 || extra.Find("PERSISTENT") >= 0;
    row.bDefaultIsSql = DefaultsWrittenAsSql(column.serverVersion);
    row.bDefaultGenerated = extra.Find("DEFAULT_GENERATED") >= 0;
    return row;
}

// TRUE for MariaDB from 10.2.7 on, where the catalogue gives a default as SQL text, with quotes
// around a string. "10.2.6-MariaDB" gives FALSE, "10.2.7-MariaDB" and any 11.x give TRUE.
BOOL AMySqlTableSql::DefaultsWrittenAsSql(const CString& serverVersion)
{
    if (serverVersion.Find("MariaDB") < 0)
        return FALSE;
    int nMajor = 0, nMinor = 0, nPatch = 0;
    // Major and minor are required; a missing patch number stays 0.
    if (std::sscanf(serverVersion.GetString(), "%d.%d.%d", &nMajor, &nMinor, &nPatch) < 2)
        return FALSE;
    return nMajor > 10 || (nMajor == 10 && (nMinor > 2 || (nMinor == 2 && nPatch >= 7)));
}

// Returns TRUE when a row breaks a rule and stops at the first one, so failure describes a single
// cell; with FALSE it is left untouched. The column numbers at the top of the file must match the
// grid's Column enumeration, because the focus is set with them. A blank row passes: its class is
// kOther, and it has neither size nor flags.
BOOL AMySqlTableSql::Validate(const std::vector<AMySqlColumnRow>& rows, Failure& failure)
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const AMySqlColumnRow& row = rows[i];
        const CString type = upper(trimmed(row.type));
        const int nClass = ClassOf(type);
        const BOOL bSize = !trimmed(row.size).IsEmpty();
        const BOOL bDecimals = !trimmed(row.decimals).IsEmpty();
        auto fail = [&](UINT nMessage, int nColumn)
        {
            failure.nRow = static_cast<int>(i);
            failure.nColumn = nColumn;
            failure.nMessage = nMessage;
            failure.name = trimmed(row.name);
            failure.type = type;
            return TRUE;
        };
        // Decimals without a length on a floating type: the server refuses "FLOAT, 2)" as well.
        if (((nClass == kFixed || nClass == kCharacter) && !bSize) ||
            (nClass == kFloating && bDecimals && !bSize))
            return fail(1313, kSizeColumn);
        // These types have no separate length: a size of 10 on a DATE column fails here with
        // message 1314.
        if ((nClass == kValueList || nClass == kOther) && bSize)
            return fail(1314, kSizeColumn);
        // Decimals suit floating and fixed types alone: INT with size 11 and decimals 2 passes the
        // size checks and fails here.
        if ((nClass == kInteger || nClass == kCharacter || nClass == kValueList || nClass == kOther) &&
            bDecimals)
            return fail(1316, kDecimalsColumn);
        if ((nClass == kCharacter || nClass == kValueList || nClass == kOther) && row.bUnsigned)
            return fail(1317, kUnsignedColumn);
        if ((nClass == kCharacter || nClass == kValueList || nClass == kOther) && row.bZerofill)
            return fail(1318, kZerofillColumn);
    }
    return FALSE;
}

CString AMySqlTableSql::FailureText(const Failure& failure)
{
    CString text;
    // The message text must take two strings, the column's name first and its type second.
    text.Format(AfxLoadText(failure.nMessage), failure.name.GetString(), failure.type.GetString());
    return text;
}

CString AMySqlTableSql::Name(const CString& name)
{
    return QuoteDialectName(QUOTE_MYSQL, name);
}

CString AMySqlTableSql::Qualified(const CString& database, const CString& table)
{
    // Each part is quoted on its own; quoted together, the dot would become part of one name.
    return database.IsEmpty() ? Name(table) : Name(database) + "." + Name(table);
}

BOOL AMySqlTableSql::IsNumber(const CString& text)
{
    const CString value = trimmed(text);
    if (value.IsEmpty())
        return FALSE;
    char* pEnd = nullptr;
    std::strtod(value.GetString(), &pEnd);
    // The whole text must be used up, so "12abc" fails. The test of the first character rejects
    // words that strtod also reads, such as "nan" and "inf".
    return pEnd != nullptr && *pEnd == '\0' &&
           (std::isdigit(static_cast<unsigned char>(value[0])) || value[0] == '-' || value[0] == '+' ||
            value[0] == '.');
}

CString AMySqlTableSql::TypeText(const AMySqlColumnRow& row)
{
    // A value list without a definition gives an empty text, and the column is then left out by
    // ColumnClause and KeyColumns alike.
    return ClassOf(upper(trimmed(row.type))) == kValueList ? row.definition : row.type;
}

// Gives the text after DEFAULT, or empty for no clause. A default still equal to the server's is
// written back in the meaning the server gave it; an edited or new one is read as the user's
// typing. That is why an empty value means the empty string in the first case and no default in
// the second.
CString AMySqlTableSql::DefaultText(const AMySqlColumnRow& row, BOOL bAlter)
{
    const CString& value = row.defaultValue;
    const BOOL bNumeric = isNumeric(ClassOf(upper(trimmed(row.type))));
    if (row.bRead && value == row.serverDefault)
    {
        if (value == "(null)")
            return CString(); // no default, or (bare) a default of NULL
        if (row.bDefaultIsSql)
        {
            // The server's own text: a literal, a number, NULL or an expression as it stands.
            if (value.IsEmpty() || (value.CompareNoCase("NULL") == 0 && (row.bNotNull || row.bPrimaryKey)))
                return CString();
            return value;
        }
        // The bare value: an empty text is the empty string.
        if (row.bDefaultGenerated)
            return isCurrentTime(value) ? value : "(" + value + ")";
        // Values that must not be quoted: 0 on an INT column stays 0, while 0 on a VARCHAR column
        // becomes a quoted string.
        if ((bNumeric && IsNumber(value)) || (isTemporal(row.type) && isCurrentTime(value)) ||
            (upper(trimmed(row.type)).Left(3) == "BIT" && isBitValue(value)))
            return value;
        return AMySqlConnection::QuoteValue(value);
    }
    // In alter mode the cell may show "(null)" for a missing default, so it is taken as none; in a
    // new table it is ordinary text.
    if (value.IsEmpty() || (bAlter && value == "(null)"))
        return CString();
    if (trimmed(value).CompareNoCase("NULL") == 0)
        return "NULL";
    if ((bNumeric && IsNumber(value)) || (isTemporal(row.type) && isCurrentTime(value)))
        return value;
    return AMySqlConnection::QuoteValue(value);
}

// Builds one column's definition in the order the server's grammar expects. DECIMAL with size 10,
// decimals 2, unsigned and not null gives "price DECIMAL(10, 2) UNSIGNED NOT NULL". Attributes
// that do not fit the type's class are left out, so a flag remaining from an earlier type does no
// harm.
CString AMySqlTableSql::ColumnClause(const AMySqlColumnRow& row, BOOL bAlter)
{
    const CString typeText = TypeText(row);
    // The blank rows of a new table end here; callers skip an empty clause.
    if (row.name.IsEmpty() || typeText.IsEmpty())
        return CString();
    const int nClass = ClassOf(upper(trimmed(row.type)));
    CString clause = Name(trimmed(row.name)) + " " + typeText;
    const BOOL bSize = !row.size.IsEmpty() && allowsLength(nClass);
    const BOOL bDecimals = !row.decimals.IsEmpty() && (nClass == kFloating || nClass == kFixed);
    if (bSize)
        clause += "(" + row.size;
    if (bDecimals)
        clause += (bSize ? ", " : "(") + row.decimals;
    if (bSize || bDecimals)
        clause += ")";
    // The precision set aside by SplitColumnType comes back here.
    if (upper(row.type) == "TIMESTAMP")
        clause += row.typeSuffix;
    if (row.bBinary && nClass == kCharacter)
        clause += " BINARY";
    if (row.bUnsigned && isNumeric(nClass))
        clause += " UNSIGNED";
    if (row.bZerofill && isNumeric(nClass))
        clause += " ZEROFILL";
    // A read column's character set and collation, while its type still holds text.
    const BOOL bText = nClass == kCharacter || nClass == kValueList || upper(row.type).Find("TEXT") >= 0;
    // Repeated because a MODIFY COLUMN without them would fall back to the table's defaults. The
    // BINARY flag picks a collation itself, so both are left out beside it.
    if (bText && !row.charset.IsEmpty() && !row.bBinary)
        clause += " CHARACTER SET " + row.charset;
    if (bText && !row.collation.IsEmpty() && !row.bBinary)
        clause += " COLLATE " + row.collation;
    if (!row.generation.IsEmpty())
    {
        // A generated column takes neither NOT NULL nor a default.
        clause += " AS (" + row.generation + (row.bStoredGeneration ? ") STORED" : ") VIRTUAL");
    }
    else
    {
        // A key column cannot hold NULL, so the key flag is enough even when the not-null box is
        // clear.
        if (row.bNotNull || row.bPrimaryKey)
            clause += " NOT NULL";
        const CString defaultText = DefaultText(row, bAlter);
        if (!defaultText.IsEmpty())
            clause += " DEFAULT " + defaultText;
        if (!row.onUpdate.IsEmpty())
            clause += " ON UPDATE " + row.onUpdate;
        if (row.bAutoIncrement)
            clause += " AUTO_INCREMENT";
    }
    // Written for generated columns too, and again on each change, as a definition without it
    // would clear the comment.
    if (!row.comment.IsEmpty())
        clause += " COMMENT " + AMySqlConnection::QuoteValue(row.comment);
    return clause;
}

// The key in row order. It skips the same nameless or typeless rows as ColumnClause, so that the
// key does not name a column that is not in the statement. The empty records of GetReadRows drop
// out by the same test.
std::vector<CString> AMySqlTableSql::KeyColumns(const std::vector<AMySqlColumnRow>& rows)
{
    std::vector<CString> names;
    for (const AMySqlColumnRow& row : rows)
        if (row.nMark != AMySqlColumnRow::kDropped && row.bPrimaryKey && !trimmed(row.name).IsEmpty() &&
            !TypeText(row).IsEmpty())
            names.push_back(trimmed(row.name));
    return names;
}

namespace
{
CString keyList(const std::vector<CString>& names)
{
    CString list;
    for (const CString& name : names)
        list += (list.IsEmpty() ? "" : ", ") + AMySqlTableSql::Name(name);
    return "(" + list + ")";
}
} // namespace

// Columns first, then the key in the same parentheses. With a blank as separator, one INT key
// column id gives " ( id INT NOT NULL, PRIMARY KEY (id))".
CString AMySqlTableSql::ColumnDefinitions(const std::vector<AMySqlColumnRow>& rows, const CString& separator)
{
    CString text = " (" + separator;
    BOOL bFirst = TRUE;
    for (const AMySqlColumnRow& row : rows)
    {
        const CString clause = ColumnClause(row, FALSE);
        if (clause.IsEmpty())
            continue;
        // bFirst turns on clauses written, not on rows seen, so skipped blank rows leave no stray
        // comma.
        text += (bFirst ? "" : "," + separator) + clause;
        bFirst = FALSE;
    }
    const std::vector<CString> key = KeyColumns(rows);
    if (!key.empty())
        text += (bFirst ? "" : "," + separator) + "PRIMARY KEY " + keyList(key);
    return text + ")";
}

// Each clause brings its own separator in front, so the result can be appended straight to the
// column list. CHECKSUM and DELAY_KEY_WRITE are written even when they are off; the others need a
// value.
CString AMySqlTableSql::TableOptionClauses(const TableOptions& options, const CString& separator)
{
    CString text;
    auto add = [&](const CString& clause) { text += separator + clause; };
    if (!options.engine.IsEmpty())
        add("ENGINE = " + options.engine);
    if (!options.comment.IsEmpty())
        add("COMMENT = " + AMySqlConnection::QuoteValue(options.comment));
    if (!options.autoIncrement.IsEmpty())
        add("AUTO_INCREMENT = " + options.autoIncrement);
    add(CString("CHECKSUM = ") + (options.bChecksum ? "1" : "0"));
    if (!options.avgRowLength.IsEmpty())
        add("AVG_ROW_LENGTH = " + options.avgRowLength);
    add(CString("DELAY_KEY_WRITE = ") + (options.bDelayKeyWrite ? "1" : "0"));
    if (!options.packKeys.IsEmpty())
        add("PACK_KEYS = " + options.packKeys);
    if (!options.rowFormat.IsEmpty())
        add("ROW_FORMAT = " + options.rowFormat);
    if (!options.unionTables.IsEmpty())
    {
        // A list of table names: each one on its own, quoted where it needs it.
        CString list;
        int nStart = 0;
        // The end of the text counts as a comma, which lets the last name through; nStart then
        // passes the length and the loop ends. Empty pieces, as in "a,,b", are skipped.
        while (nStart <= options.unionTables.GetLength())
        {
            int nComma = options.unionTables.Find(',', nStart);
            if (nComma < 0)
                nComma = options.unionTables.GetLength();
            const CString name = trimmed(options.unionTables.Mid(nStart, nComma - nStart));
            if (!name.IsEmpty())
            {
                // "db1.t1" is split so that each part is quoted alone. A dot at the very start
                // names no database, and the text is taken as one name.
                const int nDot = name.Find('.');
                const CString quoted =
                    nDot > 0 ? Qualified(trimmed(name.Left(nDot)), trimmed(name.Mid(nDot + 1))) : Name(name);
                list += (list.IsEmpty() ? "" : ", ") + quoted;
            }
            nStart = nComma + 1;
        }
        add("UNION = (" + list + ")");
    }
    if (!options.maxRows.IsEmpty())
        add("MAX_ROWS = " + options.maxRows);
    if (!options.minRows.IsEmpty())
        add("MIN_ROWS = " + options.minRows);
    if (!options.insertMethod.IsEmpty())
        add("INSERT_METHOD = " + options.insertMethod);
    if (!options.dataDirectory.IsEmpty())
        add("DATA DIRECTORY = " + AMySqlConnection::QuoteValue(options.dataDirectory));
    if (!options.indexDirectory.IsEmpty())
        add("INDEX DIRECTORY = " + AMySqlConnection::QuoteValue(options.indexDirectory));
    return text;
}

CString AMySqlTableSql::CreateTable(const CString& database, const CString& table, BOOL bHasGrid,
                                    const std::vector<AMySqlColumnRow>& rows, const TableOptions& options,
                                    const CString& separator)
{
    CString text = "CREATE TABLE " + Qualified(database, table);
    // Without the grid the statement has no column list, just the options.
    if (bHasGrid)
        text += ColumnDefinitions(rows, separator);
    return text + TableOptionClauses(options, separator);
}

// Tells whether a read row needs a MODIFY or CHANGE. The primary key flag is left out on purpose:
// AlterClauses compares the keys as a whole. The definition is compared because an edited value
// list changes no cell.
BOOL AMySqlTableSql::CellsChanged(const AMySqlColumnRow& row, const AMySqlColumnRow& read)
{
    return row.name != read.name || row.type != read.type || row.size != read.size ||
           row.decimals != read.decimals || row.defaultValue != read.defaultValue ||
           row.bUnsigned != read.bUnsigned || row.bBinary != read.bBinary || row.bNotNull != read.bNotNull ||
           row.bZerofill != read.bZerofill || row.bAutoIncrement != read.bAutoIncrement ||
           row.definition != read.definition;
}

// rows and readRows must share their indexes. Renaming the key column id to uid gives DROP PRIMARY
// KEY, CHANGE COLUMN id uid with the new definition, and ADD PRIMARY KEY (uid), in this order.
std::vector<CString> AMySqlTableSql::AlterClauses(const std::vector<AMySqlColumnRow>& rows,
                                                  const std::vector<AMySqlColumnRow>& readRows)
{
    std::vector<CString> clauses;
    const std::vector<CString> oldKey = KeyColumns(readRows);
    const std::vector<CString> newKey = KeyColumns(rows);
    // Compares names and their order, so a renamed key column counts as a new key even though the
    // flags are the same.
    const BOOL bKeyChanged = oldKey != newKey;
    // The old key goes first, so that dropping one of its columns or making it wider works.
    if (bKeyChanged && !oldKey.empty())
        clauses.push_back("DROP PRIMARY KEY");
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const AMySqlColumnRow& row = rows[i];
        if (row.bRead && i < readRows.size())
        {
            const AMySqlColumnRow& read = readRows[i];
            if (row.nMark == AMySqlColumnRow::kDropped)
            {
                // The server knows the column by its read name, whatever the user typed into the
                // cell since.
                clauses.push_back("DROP COLUMN " + Name(trimmed(read.name)));
                continue;
            }
            if (!CellsChanged(row, read))
                continue;
            const CString clause = ColumnClause(row, TRUE);
            if (clause.IsEmpty())
                continue;
            // MODIFY cannot rename. CHANGE takes the old name first, and the clause then begins
            // with the new one.
            if (trimmed(row.name) != trimmed(read.name))
                clauses.push_back("CHANGE COLUMN " + Name(trimmed(read.name)) + " " + clause);
            else
                clauses.push_back("MODIFY COLUMN " + clause);
            continue;
        }
        // A row that was added and then marked as dropped has nothing on the server to remove.
        if (row.nMark == AMySqlColumnRow::kDropped)
            continue;
        const CString clause = ColumnClause(row, TRUE);
        if (!clause.IsEmpty())
            clauses.push_back("ADD COLUMN " + clause);
    }
    // Last, because the new key may name columns that the clauses above add or rename.
    if (bKeyChanged && !newKey.empty())
        clauses.push_back("ADD PRIMARY KEY " + keyList(newKey));
    return clauses;
}

CString AMySqlTableSql::AlterTable(const CString& database, const CString& table,
                                   const std::vector<AMySqlColumnRow>& rows,
                                   const std::vector<AMySqlColumnRow>& readRows, const CString& separator)
{
    const std::vector<CString> clauses = AlterClauses(rows, readRows);
    // With nothing changed the result is empty, not an ALTER TABLE without clauses, so a caller
    // can see that there is nothing to run.
    if (clauses.empty())
        return CString();
    CString text = "ALTER TABLE " + Qualified(database, table);
    // The separator stands before each clause and the comma before all but the first: with a blank
    // as separator, two clauses give "ALTER TABLE t MODIFY COLUMN a INT, DROP COLUMN b".
    for (size_t i = 0; i < clauses.size(); ++i)
        text += (i == 0 ? "" : ",") + separator + clauses[i];
    return text;
}
