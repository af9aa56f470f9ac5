// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test stand-in for the node classes: insertion, recording and the folder's expansion.
#include "ARecordingNode.h"

#include "ARecordingDDL.h"

#include "Windows/AClassRegistrar.h"
#include "AFakeConnection.h"
#include "AFakeCursor.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "CTarvikApp.h"
#include "DockableWindow/AWorkBarDlg.h"

IMPLEMENT_DYNCREATE(ARecordingNode, ATreeElement)
TARVIK_REGISTER_TREE_CLASS(ARecordingNode);
IMPLEMENT_DYNCREATE(ARecordingFolderNode, ARecordingNode)
TARVIK_REGISTER_TREE_CLASS(ARecordingFolderNode);

std::vector<std::string>& ARecordingNode::Events()
{
    static std::vector<std::string> events;
    return events;
}

ARecordingNode::ARecordingNode()
{
    SetClassName("ARecordingNode");
}

BOOL ARecordingNode::InsertIntoTree(AWorkTree* pTree, ATreeElement* pParent)
{
    if (!Create(pTree, GetName(), 0, m_nNodeImage, pParent))
        return FALSE;
    const int nCount = checkChild();
    if (nCount != 0)
    {
        InsertDummyElement(nullptr);
        addCount(nCount);
    }
    return TRUE;
}

void ARecordingNode::OnSetFocus()
{
    Events().push_back("focus " + std::string(GetName()));
    ATreeElement::OnSetFocus();
}

void ARecordingNode::Disconnect()
{
    Events().push_back("disconnect " + std::string(GetName()));
}

void ARecordingNode::DeleteElement()
{
    Events().push_back("delete " + std::string(GetName()));
    delete this;
}

BOOL ARecordingNode::OnExtractObject()
{
    Events().push_back("extract " + std::string(GetName()));
    if (m_fnOnExtract)
        m_fnOnExtract();
    for (const DDLEntry& entry : m_ddl)
    {
        auto* pGenerator = new ARecordingDDL(GetConnection(), entry.owner, entry.name, entry.nKind,
                                             entry.nOrder, entry.script);
        if (entry.fnPrepare)
            entry.fnPrepare(*pGenerator);
        AddToExtractList(pGenerator);
    }
    return m_bExtractResult;
}

BOOL ARecordingNode::OnDropObject()
{
    Events().push_back("drop " + std::string(GetName()));
    ATreeElement::OnDropObject();
    return m_bDropResult;
}

ARecordingFolderNode::ARecordingFolderNode()
{
    SetClassName("ARecordingFolderNode");
    SetRootElement(TRUE);
}

void ARecordingFolderNode::OnExpanding()
{
    Events().push_back("expand " + std::string(GetName()));
    if (GetConnection() && GetConnection()->CheckBusy())
        return;
    ATreeElement::OnExpanding();
    CTarvikApp* pApp = TarvikGetApp();
    AWorkBarDlg* pWorkBar = pApp && pApp->GetMainFrame() ? pApp->GetMainFrame()->GetWorkBarDlg() : nullptr;
    if (!GetChildrenLoaded() && pWorkBar && pWorkBar->PeekActiveElement())
    {
        DeleteDummyElement();
        m_nRowsRead = 0;
        if (!pWorkBar->IsLoadingProject())
        {
            CString strQuery = m_strQuery;
            AFakeCursor cursor(GetConnection(), &strQuery, 1);
            CString strName(' ', 4096);
            cursor.describeSelect(GetConnection(), &strName);
            if (cursor.GetStatus() && cursor.execute(0) == 0)
            {
                while (cursor.fetch() == 0)
                {
                    if (CheckExpandCanceled(&cursor, nullptr, nullptr) == 1)
                        break;
                    ++m_nRowsRead;
                    auto* pChild = new ARecordingNode;
                    pChild->SetName(strName);
                    pChild->m_nNodeImage = m_nChildImage;
                    if (pChild->InsertIntoTree(GetTreeCtrl(), this))
                        pWorkBar->AddElement(pChild, pChild->GetTreeItem());
                    else
                        delete pChild; // refused by the filter
                }
            }
            cursor.close();
        }
        SetChildrenLoaded(TRUE);
    }
    SortChildren(this, TRUE);
}
