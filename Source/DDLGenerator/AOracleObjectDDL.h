// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: AOracleObjectDDL, the base of the Oracle generators (stored code,
// tables, indexes, users ...). It writes Oracle names through the program's identifier quoting,
// the CREATE keyword, the comment lines and the object's GRANT statements from sys.all_tab_privs,
// and holds what the storage-object scripts (tables, clusters, indexes, tablespaces, rollback
// segments) share: the dictionary query with its receive buffers, extent sizes in kilobytes, the
// UNLIMITED rule, the degree of parallelism, caching and the STORAGE clause.
// AOracleUtil's extract helpers and the Oracle tree nodes make its generators.
#pragma once

#include "DDLGenerator/ADDLGenerator.h"

#include <initializer_list>
#include <memory>
#include <vector>

class AOracleConnection;
class AOracleCursor;
class AOracleUtil;

class AOracleObjectDDL : public ADDLGenerator
{
public:
    // Forwards to the root's Init.
    void Init(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // "owner.name" with PrefixSchema, else the name; each part quoted where Oracle needs it.
    CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName) override;
    // With IncludeGrants: one "GRANT privilege ON name TO grantee[ WITH GRANT OPTION]" statement
    // per row of sys.all_tab_privs for the object (ordered by grantee and privilege), each ended by
    // a line holding "/". Empty without the option, without rows, or when the query fails (no
    // message is shown).
    CString GetGrants(AConnection* pConnection, CString* pOwner, CString* pName) override;

    // The name as Oracle statements write it (QuoteIdentifier on the connection).
    CString QuoteName(AConnection* pConnection, const CString& name) const;
    // A column name in a constraint's column list (or a type name in a column definition):
    // lower-cased when Oracle takes it unquoted, otherwise quoted as stored.
    static CString KeyColumnName(AConnection* pConnection, const CString& name);

    // ---- Texts of the storage-object scripts ----
    // The text with blanks, tabs and line breaks removed at both ends.
    static CString Trimmed(const CString& text);
    // The text read as a decimal integer: leading blanks skipped, then a sign and digits; 0 when
    // there are none ("DEFAULT" reads 0).
    static long ReadNumber(const CString& text);
    // An extent size of the dictionary (bytes) in whole kilobytes: "%ld K" of the number divided
    // by 1024, the remainder dropped (65536 gives "64 K", 1000 gives "0 K").
    static CString Kilobytes(const CString& bytes);
    // The trimmed MAXEXTENTS value; the dictionary's mark for unlimited, 2147483645, is
    // "UNLIMITED" (2147483647 stays a number).
    static CString MaxExtents(const CString& value);
    // "PARALLEL " and the trimmed degree when it reads as a number above 1, else "NOPARALLEL";
    // then the line end and a tab.
    static CString Parallelism(const CString& degree);
    // "NOCACHE" when the cache value is "N" (the dictionary pads it: compared trimmed), else
    // "CACHE".
    static CString Caching(const CString& cache);
    // What a global temporary table keeps its rows for: "ON COMMIT PRESERVE ROWS" for the
    // duration SYS$SESSION, else "ON COMMIT DELETE ROWS".
    static CString OnCommitClause(const CString& duration);

    // The STORAGE entries of a table, cluster or index as the dictionary gives them.
    struct StorageValues
    {
        CString initial; // initial_extent, bytes
        CString next;    // next_extent, bytes
        CString minExtents;
        CString maxExtents;
        CString pctIncrease;
        CString freelists;
        CString freelistGroups;
        CString bufferPool; // written untrimmed
    };
    // The line end, a tab, "STORAGE (", the line end and a tab; one line per entry (a tab, the
    // keyword, a blank, the value, the line end and a tab) for INITIAL and NEXT in kilobytes,
    // MINEXTENTS, MAXEXTENTS (the UNLIMITED rule), PCTINCREASE, FREELISTS, FREELIST GROUPS and
    // BUFFER_POOL; then ")", the line end and a tab. With bOnlyFilled an empty value leaves its
    // entry out; the clause itself is always written.
    static CString StorageClause(const StorageValues& values, bool bOnlyFilled);
    // A tab, the keyword, a blank, the value, the line end and a tab.
    static CString StorageEntry(const char* pszKeyword, const CString& value);

    // One dictionary query on an AOracleCursor (errors shown in a box or only traced), with a
    // receive buffer of 4096 blanks per select-list column, bound in order. After a fetch each
    // buffer holds its column's text, NULL as empty text. The cursor is closed when it goes.
    class DictionaryQuery
    {
    public:
        // bLongColumns: the columns come in pieces, so a LONG value (a trigger body, a view's
        // text) arrives whole whatever its length.
        DictionaryQuery(AConnection* pConnection, const CString& statement, int nColumns, int bShowErrors,
                        bool bLongColumns = false);
        ~DictionaryQuery();
        DictionaryQuery(const DictionaryQuery&) = delete;
        DictionaryQuery& operator=(const DictionaryQuery&) = delete;

        // Runs the statement; FALSE when it could not be executed (nothing shown).
        BOOL Execute();
        // The next row into the buffers; FALSE at the end of the rows or on an error.
        BOOL Fetch();
        // The value of a column (from 0) of the row fetched last.
        const CString& operator[](int nColumn) const { return m_buffers[static_cast<size_t>(nColumn)]; }
        // The cursor's error display: the server's last message in an error box when the query
        // shows errors, else in the trace; nothing without an error.
        void ShowError();
        void Close();

    private:
        std::unique_ptr<AOracleCursor> m_pCursor;
        std::vector<CString> m_buffers;
    };

protected:
    // The root with the connection (not owned), the owner and the name, through Init.
    AOracleObjectDDL(AConnection* pConnection, const CString& owner, const CString& name);

    // A value placed between single quotes in SQL: each single quote doubled.
    static CString Literal(const CString& text);
    // The string resource formatted with the name, through GetComment (empty without comments).
    CString CommentLine(UINT nTextId, AConnection* pConnection, CString* pOwner, CString* pName);
    // A DROP statement as every generator writes it: the comment line (the string resource
    // formatted with the name), the statement, the line end, "/" and the line end; empty without
    // IncludeDrop.
    CString DropText(UINT nCommentId, const CString& statement, AConnection* pConnection, CString* pOwner,
                     CString* pName);
    // The object's whole script: its DROP statement (GetDropStatement), the CREATE text and its
    // grants (GetGrants), all on the generator's own connection, owner and name; normalised.
    CString ScriptOf(const CString& create);

    // ---- Scripts that carry text the server keeps (stored source, trigger bodies, view texts) ----
    // The stored text with each of its line ends (pszStoredLineEnd: "\r\n" of the source readers,
    // "\n" of LONG columns) made the script's line end, and without one line end at its very end
    // (the script's own line end follows it).
    static CString StoredText(const CString& text, const char* pszStoredLineEnd);
    // A piece of a script: text the generator writes (its frame) or text the server keeps.
    struct ScriptPiece
    {
        CString text;
        bool bStored = false;
    };
    // The pieces joined: each run of frame pieces (drop statement, comments, keywords, "/",
    // grants) normalised as one, each stored piece between them as it stands, so its empty and
    // tab-only lines stay. An empty stored piece joins the frame around it into one run.
    CString JoinScript(std::initializer_list<ScriptPiece> pieces);

    // What a stored-code generator's kind writes (functions, procedures, packages, types and
    // their bodies).
    struct StoredCodeKind
    {
        const char* pszKeyword;   // the header keyword, "FUNCTION", "PACKAGE BODY" ...
        const char* pszEndMarker; // the end of the header, " IS" or " AS"
        const char* pszOtherEnd;  // the end taken when the first does not occur; null: none
        UINT nCreateComment;      // the creation comment's string
        // The source reader of the kind.
        CString (AOracleUtil::*pfnSource)(AOracleConnection*, const CString&, const CString&);
    };
    // The whole script of a stored unit of the kind: its DROP statement, the creation comment,
    // the CREATE keyword on a line of its own, the stored source as it stands (the owner in front
    // of the unit's own name in its header taken out without PrefixSchema), "/" and the grants.
    CString StoredCodeScript(const StoredCodeKind& kind);
    // The source with the owner and full stop that stand in front of the unit's own name in its
    // header (from the keyword to the end marker) taken out; unchanged when the header or that
    // prefix is not found.
    CString WithoutOwnerInHeader(const CString& source, const StoredCodeKind& kind) const;

    // Appends one generator per row of a two-column (owner, name) query to the extract list, each
    // on the generator's own connection; nothing when the query fails.
    using NewGeneratorFn = ADDLGenerator* (*)(AConnection* pConnection, const CString& owner,
                                              const CString& name);
    void QueueGenerators(AConnection* pConnection, const CString& statement, NewGeneratorFn pfnNew);
    // With IncludeTriggers: a trigger generator per trigger of the given table or view.
    void QueueTriggers(AConnection* pConnection, CString* pOwner, CString* pName);
};
