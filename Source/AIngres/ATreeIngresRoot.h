// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Ingres support: ATreeIngresRoot, the top node of one Ingres connection in the work bar's tree
// (element type 900, class name "ATreeIngresRoot"). It owns its AIngresConnection: it takes it
// from the login (AIngresLoginDlg) or builds and connects it from its stored parameters (0 user,
// 1 password - kept secret -, 2 connect string) when a project restores it, the connection folder
// names a profile, or the user asks to reconnect. Its schema is the connect string. A clone shares
// the connection of the node it copies and never disconnects it. Until the Ingres folders come,
// an inserted root carries its placeholder child. User-interface thread only.
#pragma once

#include "ATreeElement.h"

class AIngresConnection;

class ATreeIngresRoot : public ATreeElement
{
    DECLARE_DYNCREATE(ATreeIngresRoot)
public:
    enum : int
    {
        kElementType = 900,
        kMultiSelectCommands = 516,
        kIconId = 5249,
        kImage = 183,
        kUnconnectedIconId = 5334,
        kUnconnectedImage = 206,
        kReconnectedImage = 205,
        kLabelFormat = 1792, // "Ingres Database : %s - %s"
    };

    // Keeps user, password and connect string as stored parameters 0-2 only when all three are
    // given; then the class initialisation with no array.
    explicit ATreeIngresRoot(const CString* pUser = nullptr, const CString* pPassword = nullptr,
                             const CString* pConnectString = nullptr);
    // Deletes a connection the node still owns.
    ~ATreeIngresRoot() override;

    // The work bar's factory of Ingres roots (values: connect string, user, password).
    static ATreeElement* MakeRoot(int nKind, const CString* const* ppValues);

    // Stored parameters first; with all three, the node reconnects on its insert.
    void InitializeClass(CStringArray* pParameters) override;
    // Clone: the given connection. Stored parameters: reconnects. Otherwise runs the login; the
    // node then owns the dialog's connection. FALSE when the login was cancelled, the reconnect
    // failed (while a project loads the node still stands in the tree, unconnected) or the tree
    // refused the node.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // "Try to reconnect": from the stored parameters; the node owns the new connection and shows
    // image 205. TRUE when connected.
    int Connect() override;
    // Unless a clone: disconnects and deletes the connection the node owns.
    void Disconnect() override;
    ATreeElement* Clone(ATreeElement* pNewParent, AConnection* pConnection) override;
    BOOL OnDropObject() override { return TRUE; }
    void DeleteElement() override;

    // "Ingres Database : <DATABASE> - <USER>": the connect string's part after its last
    // backslash, "(default)" when empty, both upper case; " - n+1" when n items already carry it.
    void BuildLabel(CString* pLabel);
    // Connects a new connection with the stored texts. On failure the server's error is shown,
    // except while a project loads: then, with bCreateNode, the node goes into the tree
    // unconnected. TRUE when connected.
    BOOL ConnectWithStoredParameters(AWorkTree* pTree, ATreeElement* pParent, BOOL bCreateNode);

    BOOL HasStoredParameters() const { return m_bHasStoredParameters; }
    BOOL OwnsConnection() const { return m_nOwnsConnection != 0; }
    const CString& GetConnectString() const { return m_strConnectString; }
    const CString& GetUser() const { return m_strUser; }

private:
    void StoreParameters();

    BOOL m_bHasStoredParameters = FALSE;
    CString m_strConnectString; // parameter 2, the Ingres target
    CString m_strUser;          // parameter 0
    CString m_strPassword;      // parameter 1, never traced or shown
    int m_nOwnsConnection = 0;
};
