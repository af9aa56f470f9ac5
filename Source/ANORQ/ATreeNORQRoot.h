// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// NORQ gateway support: ATreeNORQRoot, the top node of one NORQ connection in the work bar's
// tree (element type 1200, class name "ATreeNORQRoot"). It owns its ANORQConnection of the
// NorqGate library: it takes it from the login (ANORQLoginDlg) or builds and connects it from its
// stored parameters (0 user, 1 password - kept secret -, 2 server, 3 port) when a project
// restores it, the start-up connection names a profile, or the user asks to reconnect. A clone
// shares the connection of the node it copies and never disconnects it. Until the NORQ folders
// come, an inserted root carries its placeholder child. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class ATreeNORQRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeNORQRoot)
public:
    enum : int
    {
        kElementType = 1200,
        kMultiSelectCommands = 516,
        kIconId = 5404,
        kImage = 263,
        kUnconnectedIconId = 5407,
        kUnconnectedImage = 266,
        kLabelFormat = 1957,   // "NORQ Server : %s@%s:%s"
        kCannotConnect = 1958, // "Can not connect to NORQ Server"
    };

    // Keeps user, password, server and port as stored parameters 0-3 only when all four are
    // given; then the class initialisation with no array.
    explicit ATreeNORQRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                           const CString* pServer = nullptr, const CString* pPort = nullptr);
    // Deletes a connection the node still owns.
    ~ATreeNORQRoot() override;

    // The work bar's factory of NORQ roots (values: user, password, server, port).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    void InitializeClass(CStringArray* pParameters) override;
    // Clone: the given connection. Stored parameters: connects with them. Otherwise runs the
    // login; the node then owns the dialog's connection. FALSE when the login was cancelled, the
    // connect failed (while a project loads the node still stands in the tree, unconnected) or
    // the tree refused the node.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // "Try to reconnect": from the stored parameters; image 263 again. TRUE when connected.
    int Connect() override;
    // Unless a clone: disconnects and deletes the connection the node owns.
    void Disconnect() override;
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "NORQ Server : <USER>@<server>:<port>".
    CString BuildLabel() const;
    // Connects a new connection with the four fields. On failure (the connection showed the
    // driver's diagnostics) while a project loads, string 1958 goes to the output bar and, with
    // bInsertOnFailure, the node goes into the tree unconnected. TRUE when connected.
    BOOL ConnectToServer(AWorkTree* pTree, ATreeElement* pParent, BOOL bInsertOnFailure);

    BOOL HasStoredLogin() const { return m_bLoginStored; }
    BOOL OwnsConnection() const { return m_nOwnsConnection != 0; }
    const CString& GetUser() const { return m_strUser; }
    const CString& GetServer() const { return m_strServer; }
    const CString& GetPort() const { return m_strPort; }

private:
    BOOL m_bLoginStored = FALSE;
    CString m_strUser;
    CString m_strPassword; // never traced or shown
    CString m_strServer;
    CString m_strPort;
    int m_nOwnsConnection = 0;
};
