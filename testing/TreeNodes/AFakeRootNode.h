// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the connection roots of the eleven server kinds: AFakeRootNode, one class that
// plays the root of any kind. It keeps the operation's values by the roots' rule
// (AWorkBarDlg::KeepRootValues), records what it was given, and on insertion logs in (a plain
// AConnection it owns, label "<kind> : <user>" numbered with CountSameLabels) or refuses the login
// when asked to. InstallFactories makes the work bar's root operations create it.
#pragma once

#include "Tree/ATreeElement.h"
#include "DockableWindow/AWorkBarDlg.h"

#include <string>
#include <vector>

class AFakeRootNode : public ATreeElement
{
    DECLARE_DYNCREATE(AFakeRootNode)
public:
    AFakeRootNode();
    AFakeRootNode(AWorkBarDlg::RootKind eKind, const CString* const* ppValues);
    ~AFakeRootNode() override;

    // Refused login: FALSE without an item. Otherwise a connection, the numbered label and the
    // item under pParent; TRUE.
    BOOL InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent) override;
    // Deletes the connection it owns (not for a clone).
    void Disconnect() override;
    void DeleteElement() override;

    AWorkBarDlg::RootKind GetKind() const { return m_eKind; }
    // The operation's values as given, "(null)" for a null one.
    const std::vector<std::string>& GetValues() const { return m_values; }
    ATreeElement* GetInsertParent() const { return m_pInsertParent; }

    // The element type of each kind's root (120 Oracle, 300 MySQL ... 1200 NORQ) and its image.
    static int ElementTypeOf(AWorkBarDlg::RootKind eKind);
    static int ImageOf(AWorkBarDlg::RootKind eKind);
    // Installs (or, with FALSE, removes) the factory of every kind.
    static void InstallFactories(BOOL bInstall = TRUE);
    // The next logins fail while set.
    static BOOL& RefuseLogin();
    // The work bar's root-insertion flag as the last login attempt saw it.
    static int& InsertingFlagSeen();
    // "made <kind>", "login <kind>", "refused <kind>", "disconnect <label>", "delete <label>".
    static std::vector<std::string>& Events();

private:
    AWorkBarDlg::RootKind m_eKind = AWorkBarDlg::RootKind::Oracle;
    std::vector<std::string> m_values;
    ATreeElement* m_pInsertParent = nullptr;
    AConnection* m_pOwnConnection = nullptr;
};
