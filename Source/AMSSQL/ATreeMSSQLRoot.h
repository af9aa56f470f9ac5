// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// SQL Server support: ATreeMSSQLRoot, the top node of one SQL Server connection in the work
// bar's tree (element type 700, class name "ATreeMSSQLRoot"). It owns its AMSSQLConnection: it
// takes it from the login (AMSSQLLoginDlg) or builds and connects it from its stored parameters
// (0 user, 1 password - kept secret -, 2 server, 3 authentication) when a project restores it,
// the connection folder names a profile, or the user asks to reconnect. A clone shares the
// connection of the node it copies and never disconnects it. Until the SQL Server folders come,
// an inserted root carries its placeholder child. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class ATreeMSSQLRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeMSSQLRoot)
public:
    enum : int
    {
        kElementType = 700,
        kMultiSelectCommands = 516,
        kIconId = 955,
        kImage = 145,
        kUnconnectedIconId = 959,
        kUnconnectedImage = 148,
        kReconnectedImage = 162,
        kLabelFormat = 1002,   // "MSSQL Server : %s - %s"
        kDefaultUser = 389,    // "(Defaultuser)"
        kCannotConnect = 1484, // "Can not connect to MSSQL Server"
    };

    // Keeps the four texts as stored parameters 0-3 when server, user and password are given;
    // then the class initialisation with no array.
    explicit ATreeMSSQLRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                            const CString* pServer = nullptr, const CString* pAuthentication = nullptr);
    ~ATreeMSSQLRoot() override;

    // The work bar's factory of SQL Server roots (values: user, password, server, authentication).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    void InitializeClass(CStringArray* pParameters) override;
    // Clone: the given connection. Stored parameters: reconnects. Otherwise runs the login.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // "Try to reconnect" from the stored parameters; image 162 when connected.
    int Connect() override;
    void Disconnect() override;
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "MSSQL Server : <server> - <USER>" ("(Defaultuser)" for no user); " - n+1" when n items
    // already carry it.
    void BuildLabel(CString* pLabel);
    // Connects a new connection with the stored texts; the server's message is shown on failure,
    // except while a project loads: then, with bCreateNode, the node goes into the tree
    // unconnected and the output bar says so. TRUE when connected.
    BOOL ConnectWithParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bCreateNode);

    BOOL HasStoredParameters() const { return m_bHasStoredParameters; }
    BOOL OwnsConnection() const { return m_nOwnsConnection != 0; }
    const CString& GetServer() const { return m_strServer; }
    const CString& GetUser() const { return m_strUser; }
    const CString& GetAuthentication() const { return m_strAuthentication; }

private:
    void StoreParameters();

    BOOL m_bHasStoredParameters = FALSE;
    CString m_strUser;           // parameter 0
    CString m_strPassword;       // parameter 1, never traced or shown
    CString m_strServer;         // parameter 2
    CString m_strAuthentication; // parameter 3
    int m_nOwnsConnection = 0;
};
