// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// DB2 support: ATreeDB2Root, the top node of one DB2 connection in the work bar's tree (element
// type 800, class name "ATreeDB2Root"). It owns its ADB2Connection of the Db2Gate library: it
// takes it from the login (ADB2LoginDlg) or builds and connects it from its stored parameters
// (0 host, 1 database, 2 user, 3 password - kept secret -) when a project restores it, the
// connection folder names a profile, or the user asks to reconnect. A clone shares the connection
// of the node it copies and never disconnects it. Until the DB2 folders come, an inserted root
// carries its placeholder child. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class ATreeDB2Root : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeDB2Root)
public:
    enum : int
    {
        kElementType = 800,
        kMultiSelectCommands = 512,
        kIconId = 5248,
        kImage = 182,
        kUnconnectedIconId = 5252,
        kUnconnectedImage = 184,
        kLabelFormat = 1436, // "DB2 : %s - %s"
        kDefaultUser = 389,  // "(Defaultuser)"
        kAt = 390,           // "at"
    };

    // Keeps host, database, user and password as stored parameters 0-3 only when all four are
    // given; then the class initialisation with no array.
    explicit ATreeDB2Root(const CString* pHost = nullptr, const CString* pDatabase = nullptr,
                          const CString* pUser = nullptr, const CString* pPassword = nullptr);
    // Deletes a connection the node still owns.
    ~ATreeDB2Root() override;

    // The work bar's factory of DB2 roots (values: server, database, user, password).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    // Stored parameters first; with all four, the node reconnects on its insert.
    void InitializeClass(CStringArray* pParameters) override;
    // Clone: the given connection. Stored parameters: reconnects. Otherwise runs the login; the
    // node then owns the dialog's connection. FALSE when the login was cancelled, the reconnect
    // failed (while a project loads the node still stands in the tree, unconnected) or the tree
    // refused the node.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // "Try to reconnect": from the stored parameters; the node owns the new connection and shows
    // image 182. TRUE when connected.
    int Connect() override;
    // Unless a clone: disconnects and deletes the connection the node owns.
    void Disconnect() override;
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "DB2 : <user> - at <database>" ("(Defaultuser)" for no user, no "at" part for no database);
    // " - n+1" when n items already carry it.
    CString GetRootLabel();
    // Connects a new connection with the stored texts and saves them as a DB2 profile. On failure
    // the driver's error is shown, except while a project loads: then it goes to the output bar
    // and, with bInsert, the node goes into the tree unconnected. TRUE when connected.
    BOOL ConnectFromStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsert);

    BOOL HasStoredParameters() const { return m_bComplete; }
    BOOL OwnsConnection() const { return m_nOwnsConnection != 0; }
    const CString& GetHost() const { return m_strHost; }
    const CString& GetDatabase() const { return m_strDatabase; }
    const CString& GetUser() const { return m_strUser; }

private:
    void StoreParameters();

    BOOL m_bComplete = FALSE;
    CString m_strHost;
    CString m_strDatabase;
    CString m_strUser;
    CString m_strPassword; // never traced or shown
    int m_nOwnsConnection = 0;
};
