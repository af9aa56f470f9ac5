// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Oracle support: ATreeOracleRoot, the top node of one Oracle connection in the work bar's tree
// (element type 120, class name "ATreeOracleRoot"). It owns its AOracleConnection: it takes it
// from the login (CLoginDlg) or builds and connects it from its stored parameters (0 connect
// string, 1 user, 2 password - kept secret -, 3 connect mode, 4 client library path) when a saved
// profile is opened, a project restores it or the user asks to reconnect. Only a library chosen
// in this program's login is loaded again; a root built from a saved profile or a project file
// loads the OracleLibraryPath setting (or the default library). Its folders come with the Oracle
// tree; until then the root carries its placeholder child. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class ATreeOracleRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeOracleRoot)
public:
    enum : int
    {
        kElementType = 120,
        kMultiSelectCommands = 1548,
        kIconId = 167,
        kImage = 23,
        kUnconnectedIconId = 149,
        kUnconnectedImage = 24,
    };

    // Keeps the texts as stored parameters 0-4 when user, password and connect string are given;
    // then the class initialisation with no array.
    explicit ATreeOracleRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                             const CString* pConnectString = nullptr, const CString* pConnectMode = nullptr,
                             const CString* pLibraryPath = nullptr);
    // Deletes a connection the node still owns.
    ~ATreeOracleRoot() override;

    // The work bar's factory of Oracle roots (values: user, password, connect string, connect
    // mode, client library path).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    void InitializeClass(CStringArray* pParameters) override;
    // Stored parameters: reconnects. Otherwise runs the login; the node then owns the dialog's
    // connection. FALSE when the login was cancelled, the reconnect failed or the node could not
    // be made (while a project loads a failed node stays in the tree without connection).
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Reconnects from the stored parameters; image 23 on success. TRUE when connected.
    int Connect() override;
    // Unless a clone: disconnects and deletes the connection the node owns.
    void Disconnect() override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "Oracle Database : connect string - USER" ("(default)" for no connect string); " - n+1"
    // when n items already carry that label.
    CString BuildLabel();
    // Connects with the stored texts; on success the node owns the connection. bInsertOnFailure:
    // while a project loads, a failed node is inserted without connection and the error goes to
    // the output bar.
    BOOL ConnectFromParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure);

    BOOL HasParameters() const { return m_bReconnect; }
    BOOL OwnsConnection() const { return m_nConnected != 0; }
    // The library a reconnect loads: the one chosen in the login, else the setting or default.
    CString GetReconnectLibraryPath() const;

private:
    void StoreParameters();

    BOOL m_bReconnect = FALSE;
    CString m_strConnectString;
    CString m_strUser;
    CString m_strPassword; // parameter 2, never traced or shown
    CString m_strConnectMode;
    CString m_strLibraryPath;
    BOOL m_bLibraryFromLogin = FALSE; // the path was the one the login connected with
    int m_nConnected = 0;
};
