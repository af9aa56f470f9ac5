// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the connection roots: making, logging in, labelling, recording.
#include "AFakeRootNode.h"

#include "Windows/AClassRegistrar.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "Connection/AConnection.h"

IMPLEMENT_DYNCREATE(AFakeRootNode, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(AFakeRootNode);

namespace
{
const char* KindName(AWorkBarDlg::RootKind eKind)
{
    static const char* const names[] = {"Oracle", "MySql",  "Velocis",  "Interbase", "PostgreSQL", "MSSQL",
                                        "DB2",    "Ingres", "Analytic", "Archiver",  "NORQ"};
    return names[static_cast<int>(eKind)];
}

ATreeElement* MakeFakeRoot(AWorkBarDlg::RootKind eKind, const CString* const* ppValues)
{
    return new AFakeRootNode(eKind, ppValues);
}
} // namespace

AFakeRootNode::AFakeRootNode()
{
    SetClassName("AFakeRootNode");
}

AFakeRootNode::AFakeRootNode(AWorkBarDlg::RootKind eKind, const CString* const* ppValues) : m_eKind(eKind)
{
    SetClassName("AFakeRootNode");
    SetElementType(ElementTypeOf(eKind));
    const AWorkBarDlg::RootKindInfo& info = AWorkBarDlg::GetRootKindInfo(eKind);
    for (int i = 0; i < info.nValues; ++i)
        m_values.emplace_back(ppValues[i] ? static_cast<LPCTSTR>(*ppValues[i]) : "(null)");
    AWorkBarDlg::KeepRootValues(this, eKind, ppValues);
    Events().push_back(std::string("made ") + KindName(eKind));
}

AFakeRootNode::~AFakeRootNode()
{
    delete m_pOwnConnection;
}

int AFakeRootNode::ElementTypeOf(AWorkBarDlg::RootKind eKind)
{
    const int nKind = static_cast<int>(eKind);
    return nKind == 0 ? 120 : (nKind + 2) * 100;
}

int AFakeRootNode::ImageOf(AWorkBarDlg::RootKind eKind)
{
    static const int images[] = {23, 54, 102, 91, 132, 145, 183, 206, 226, 229, 263};
    return images[static_cast<int>(eKind)];
}

BOOL AFakeRootNode::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    m_pInsertParent = pParent;
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp && pApp->GetMainFrame() ? pApp->GetMainFrame()->GetWorkBarDlg() : nullptr;
    InsertingFlagSeen() = pWorkBar ? pWorkBar->IsInsertingRoot() : -1;
    if (RefuseLogin())
    {
        Events().push_back(std::string("refused ") + KindName(m_eKind));
        return FALSE;
    }
    Events().push_back(std::string("login ") + KindName(m_eKind));
    m_pOwnConnection = new AConnection;
    SetConnection(m_pOwnConnection);
    // Stored values log in silently; without them the login dialog would have asked.
    const CString strUser =
        GetStoredParameters().GetSize() > 0 ? GetStoredStringParameter(0) : CString("dialog");
    CString strLabel;
    strLabel.Format("%s : %s", KindName(m_eKind), static_cast<LPCTSTR>(strUser));
    const int nSame = pWorkBar ? pWorkBar->CountSameLabels(strLabel) : 0;
    if (nSame > 0)
    {
        CString strNumbered;
        strNumbered.Format("%s - %i", static_cast<LPCTSTR>(strLabel), nSame + 1);
        strLabel = strNumbered;
    }
    SetName(strLabel);
    return Create(pTree, strLabel, 0, ImageOf(m_eKind), pParent);
}

void AFakeRootNode::Disconnect()
{
    Events().push_back("disconnect " + std::string(GetName()));
    if (!IsClone())
    {
        delete m_pOwnConnection;
        m_pOwnConnection = nullptr;
        SetConnection(nullptr);
    }
}

void AFakeRootNode::DeleteElement()
{
    Events().push_back("delete " + std::string(GetName()));
    delete this;
}

void AFakeRootNode::InstallFactories(BOOL bInstall)
{
    for (int nKind = 0; nKind < AWorkBarDlg::kRootKinds; ++nKind)
        AWorkBarDlg::SetRootFactory(static_cast<AWorkBarDlg::RootKind>(nKind),
                                    bInstall ? MakeFakeRoot : nullptr);
}

BOOL& AFakeRootNode::RefuseLogin()
{
    static BOOL bRefuse = FALSE;
    return bRefuse;
}

int& AFakeRootNode::InsertingFlagSeen()
{
    static int nSeen = 0;
    return nSeen;
}

std::vector<std::string>& AFakeRootNode::Events()
{
    static std::vector<std::string> events;
    return events;
}
