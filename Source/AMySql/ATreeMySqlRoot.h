// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// MySQL support: ATreeMySqlRoot, the top node of one MySQL connection in the work bar's tree
// (element type 300, class name "ATreeMySqlRoot"). It owns its AMySqlConnection: it takes it from
// the login (AMySqlLoginDlg) or builds and connects it from its stored parameters (0 host, 1 port,
// 2 user, 3 password - kept secret -, 4 database, 5 client library path) when a saved profile is
// opened, a project restores it or the user asks to reconnect. After connecting it selects its
// database. A project file never chooses the client library: a root restored from one loads the
// MySQLLibraryPath setting (or the default library). Its folders come with the MySQL tree; until
// then the root carries its placeholder child. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class AMySqlConnection;

class ATreeMySqlRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeMySqlRoot)
public:
    enum : int
    {
        kElementType = 300,
        kMultiSelectCommands = 1540,
        kIconId = 228,
        kImage = 47,
        kUnconnectedIconId = 244,
        kUnconnectedImage = 54,
    };

    // Keeps the six texts as stored parameters 0-5 when the first five are given (no library
    // path: empty); then the class initialisation with no array.
    explicit ATreeMySqlRoot(const CString* pHost = nullptr, const CString* pPort = nullptr,
                            const CString* pUser = nullptr, const CString* pPassword = nullptr,
                            const CString* pDatabase = nullptr, const CString* pLibraryPath = nullptr);
    // Deletes a connection the node still owns.
    ~ATreeMySqlRoot() override;

    // The work bar's factory of MySQL roots (values: host, port, user, password, database,
    // client library path).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    // With an array (the project file's parameters) the stored library path is not loaded.
    void InitializeClass(CStringArray* pParameters) override;
    // Stored parameters: reconnects. Otherwise runs the login; the node then owns the dialog's
    // connection. Then selects the database. FALSE when the login was cancelled, the reconnect
    // failed or the database could not be selected (while a project loads the node stays in the
    // tree without connection).
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Reconnects from the stored parameters; image 47 on success. TRUE when connected.
    int Connect() override;
    // Unless a clone: disconnects and deletes the connection the node owns.
    void Disconnect() override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "MySQL Server : host:port - user at database", with "localhost", 3306 and "(Defaultuser)"
    // for what is empty; " - n+1" when n items already carry that label.
    CString BuildLabel();
    // Connects with the stored texts; on success the node owns the connection, the database is
    // chosen and the profile saved. bShow: while a project loads a failed node is inserted
    // without connection and the message goes to the output bar.
    BOOL Reconnect(AWorkTree* pTree, ATreeElement* pParent, BOOL bShow);

    BOOL HasParameters() const { return m_bHasParameters; }
    BOOL OwnsConnection() const { return m_nConnected != 0; }
    // The library a reconnect loads: the stored path, or empty (the setting or the default) for a
    // root restored from a project file.
    CString GetReconnectLibraryPath() const;

private:
    void StoreParameters();
    void InsertUnconnected(AWorkTree* pTree, ATreeElement* pParent, const CString& label);

    CString m_strHost;
    CString m_strPort;
    CString m_strUser;
    CString m_strPassword; // parameter 3, never traced or shown
    CString m_strDatabase;
    CString m_strLibraryPath;
    BOOL m_bHasParameters = FALSE;
    BOOL m_bFromProjectFile = FALSE; // the parameters came from a project file
    int m_nConnected = 0;            // the node owns a working connection
};
