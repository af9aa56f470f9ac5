// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DDL script generation: ADDLGenerator, the root of every generator that writes the script that
// re-creates one database object (its DROP statement, CREATE statement, grants ...). A generator
// is built with new on a connection, an owner and a name, handed to the application's extract
// list (which owns it) and asked for its script by the main frame's extract run, which sets the
// eleven option flags first. Generators only read the catalogue; they never change a database.
//
// The virtual operations keep the order below. The argument triple (connection, owner, name) of
// the drop, name, keyword, grant and table operations is the object the operation writes about: a
// generator passes its own members for itself and other names for other objects.
//
// Threads: the extract run asks for GetCreateScript on a worker thread (AUtil::RunInWorker) while
// the user-interface thread waits; one generator is used by one thread at a time. The line end
// and the initial password that the run fixes are read under a lock, so a worker may read them.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class AConnection;

class ADDLGenerator : public CObject
{
public:
    // Releases owner and name; the connection belongs to the tree.
    ~ADDLGenerator() override;

    // ---- Virtual operations, in this order ----
    // The whole script of the generator's own object, passed through NormalizeScript; empty here.
    virtual CString GetCreateScript();
    // Stores each argument that is not null (owner and name as copies) and sets the object kind
    // to -1. Generator classes override it to set their order only.
    virtual void Init(AConnection* pConnection, CString* pOwner, CString* pName);
    // The DROP statement of the object when IncludeDrop is set; empty here.
    virtual CString GetDropStatement(AConnection* pConnection, CString* pOwner, CString* pName);
    // The name as statements write it (owner in front with PrefixSchema); empty here.
    virtual CString GetQualifiedName(AConnection* pConnection, CString* pOwner, CString* pName);
    // "CREATE OR REPLACE " with UseCreateOrReplace, else "CREATE " (the same for every server).
    virtual CString GetCreateKeyword(AConnection* pConnection, CString* pOwner, CString* pName);
    // The text and a line end when IncludeComments is set and pText is not null, else empty (the
    // same for every server).
    virtual CString GetComment(CString* pText, AConnection* pConnection, CString* pOwner, CString* pName);
    // The object's GRANT statements when IncludeGrants is set; empty here.
    virtual CString GetGrants(AConnection* pConnection, CString* pOwner, CString* pName);
    // The constraint clauses of a table; empty here.
    virtual CString GetConstraints(AConnection* pConnection, CString* pOwner, CString* pName);
    // "DISABLE " for the constraint clauses; empty here.
    virtual CString GetDisableKeyword(AConnection* pConnection, CString* pOwner, CString* pName);
    // Append the generators of the object's triggers (indexes) to the extract list; return empty
    // text. Nothing here.
    virtual CString ExtractTriggers(AConnection* pConnection, CString* pOwner, CString* pName);
    virtual CString ExtractIndexes(AConnection* pConnection, CString* pOwner, CString* pName);

    // ---- Data ----
    // The stored owner and name texts (generators pass them to their own operations).
    CString* GetOwner() { return &m_strOwner; }
    CString* GetName() { return &m_strName; }
    const CString& GetOwnerText() const { return m_strOwner; }
    const CString& GetNameText() const { return m_strName; }
    AConnection* GetConnection() const { return m_pConnection; }
    // Processing order of the extract run: higher is written first.
    int GetOrder() const { return m_nOrder; }
    void SetOrder(int nOrder) { m_nOrder = nOrder; }
    // The object kind (the tree's element type of the object), the identity of the duplicate
    // test; -1 until the constructor has set it.
    int GetObjectKind() const { return m_nObjectKind; }
    void SetObjectKind(int nKind) { m_nObjectKind = nKind; }

    // ---- The eleven options, all FALSE until the extract run sets them ----
    BOOL GetIncludeDrop() const { return m_bIncludeDrop; }
    void SetIncludeDrop(BOOL b) { m_bIncludeDrop = b; }
    BOOL GetPrefixSchema() const { return m_bPrefixSchema; }
    void SetPrefixSchema(BOOL b) { m_bPrefixSchema = b; }
    BOOL GetUseCreateOrReplace() const { return m_bUseCreateOrReplace; }
    void SetUseCreateOrReplace(BOOL b) { m_bUseCreateOrReplace = b; }
    BOOL GetIncludeComments() const { return m_bIncludeComments; }
    void SetIncludeComments(BOOL b) { m_bIncludeComments = b; }
    BOOL GetIncludeTablespace() const { return m_bIncludeTablespace; }
    void SetIncludeTablespace(BOOL b) { m_bIncludeTablespace = b; }
    BOOL GetIncludeGrants() const { return m_bIncludeGrants; }
    void SetIncludeGrants(BOOL b) { m_bIncludeGrants = b; }
    BOOL GetIncludeStorage() const { return m_bIncludeStorage; }
    void SetIncludeStorage(BOOL b) { m_bIncludeStorage = b; }
    BOOL GetIncludeConstraints() const { return m_bIncludeConstraints; }
    void SetIncludeConstraints(BOOL b) { m_bIncludeConstraints = b; }
    BOOL GetDisableConstraints() const { return m_bDisableConstraints; }
    void SetDisableConstraints(BOOL b) { m_bDisableConstraints = b; }
    BOOL GetIncludeTriggers() const { return m_bIncludeTriggers; }
    void SetIncludeTriggers(BOOL b) { m_bIncludeTriggers = b; }
    BOOL GetIncludeIndexes() const { return m_bIncludeIndexes; }
    void SetIncludeIndexes(BOOL b) { m_bIncludeIndexes = b; }

    // ---- Text helpers ----
    // The line end of the editor's end-of-line preference (AUtil::GetLineEnd: CR LF, LF, CR, or
    // empty when no style is set), or the one an extract run fixed for its duration.
    static CString GetLineEnd();
    static CString GetTab() { return "\t"; }
    static CString GetLineEndTab() { return GetLineEnd() + GetTab(); }
    // The text with empty lines removed in every line-end style and a line holding exactly one
    // tab joined to the next line; a null text gives an empty one.
    CString NormalizeScript(CString* pText);
    // The line end, "/" and the line end: what ends every statement of a script.
    static CString GetEndMark() { return GetLineEnd() + "/" + GetLineEnd(); }
    // GetComment of the string-table text nTextId formatted with the text (its "%s").
    CString GetCommentOf(UINT nTextId, const CString& text, AConnection* pConnection, CString* pOwner,
                         CString* pName);
    // The password the account scripts (Oracle and MySQL users, SAND authorizations) write for a
    // new account: what the extract run asked for, empty outside a run.
    static CString GetInitialPassword();

    // ---- For the extract run ----
    // Fixes the line end GetLineEnd answers (read once per run on the user-interface thread), and
    // lets go of it again.
    static void FixLineEnd(const CString& lineEnd);
    static void ReleaseLineEnd();
    // Sets (an empty text clears) the initial password.
    static void SetInitialPassword(const CString& password);

protected:
    // Empty owner and name, no connection, order 0, kind -1, all options off.
    ADDLGenerator();

    // The server bases' qualified name: owner, separator and name with PrefixSchema, else the
    // name alone (both as the base has quoted them).
    CString QualifiedText(const CString& owner, const CString& name, const char* pszSeparator) const;
    // The text a pointer argument names (empty for null).
    static CString TextOf(const CString* pText) { return pText ? *pText : CString(); }

private:
    CString m_strOwner;
    CString m_strName;
    AConnection* m_pConnection = nullptr; // not owned: the tree's root owns it
    int m_nOrder = 0;
    BOOL m_bIncludeDrop = FALSE;
    BOOL m_bPrefixSchema = FALSE;
    BOOL m_bUseCreateOrReplace = FALSE;
    BOOL m_bIncludeComments = FALSE;
    BOOL m_bIncludeTablespace = FALSE;
    BOOL m_bIncludeGrants = FALSE;
    BOOL m_bIncludeStorage = FALSE;
    BOOL m_bIncludeConstraints = FALSE;
    BOOL m_bDisableConstraints = FALSE;
    BOOL m_bIncludeTriggers = FALSE;
    BOOL m_bIncludeIndexes = FALSE;
    int m_nObjectKind = -1;
};
