// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fixture of the Oracle property form tests: the started program with the stand-in OCI and an
// Oracle root connected as scott (OracleTreeTest), the stand-in's dictionary filled through
// OciDictionaryFixture, a node of that connection the forms are opened for (the schema, and in
// alter mode the object, as the tree's object nodes give them), the forms opened through their
// CTarvikApp openers, the Show DDL page's lines, the save command, the statements the stand-in
// received, the lines of list boxes, the output bar's lines without time stamps and a list's
// context menu answered.
#pragma once

#include "AOracle/OracleTreeTest.h"

#include "Forms/AFormView.h"
#include "SqlEditor/AShowDDLView.h"
#include "Frames/ATabFrm.h"
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "OciDictionaryFixture.h"
#include "Source/CStateCmdUI.h"

#include "ui/CListBox.h"
#include "ui/CMDIChildWnd.h"
#include "ui/MenuTestHooks.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// The node a form is opened for while the tree has no node of its object kind.
class AOracleFormTestNode : public ATreeElement
{
public:
    AOracleFormTestNode() = default;
};

class OracleFormTest : public OracleTreeTest
{
protected:
    std::vector<std::pair<std::string, std::string>> Preferences() override
    {
        auto preferences = OracleTreeTest::Preferences();
        preferences.emplace_back("ShowTimeInOutput", "0");
        return preferences;
    }
    void SetUp() override
    {
        OracleTreeTest::SetUp();
        if (HasFatalFailure())
            return;
        dictionary.AddCommonSchemas();
        pRoot = ConnectRoot();
        ASSERT_NE(pRoot, nullptr);
        pConnection = pRoot->GetConnection();
        ASSERT_NE(pConnection, nullptr);
        const CString user = "SCOTT", server = "ORCL";
        node.SetConnection(pConnection, &user, nullptr, &server);
        node.SetSchema("SCOTT");
    }
    // Opens a form for the node (the object name only in alter mode) through the opener; the
    // form of the new window's first page, or its only view.
    template <class Form>
    Form* Open(BOOL (CTarvikApp::*pfnOpen)(), BOOL bAlter, const CString& name = CString(),
               ATreeElement* pNode = nullptr)
    {
        ATreeElement* pFor = pNode ? pNode : &node;
        if (pFor == &node)
            node.SetObjectName(name);
        m_pApp->SetAlterMode(bAlter);
        m_pApp->SetFormElement(pFor, FALSE);
        if (!(m_pApp.get()->*pfnOpen)())
            return nullptr;
        m_pApp->SetFormElement(nullptr, FALSE);
        pFrame = Main()->MDIGetActive();
        if (!pFrame)
            return nullptr;
        if (auto* pTabs = dynamic_cast<ATabFrm*>(pFrame))
            return dynamic_cast<Form*>(pTabs->GetTabView(0));
        return dynamic_cast<Form*>(pFrame->GetActiveView());
    }
    // The lines the "Show DDL" page (page nPage of the frame) shows; the page is chosen, then the
    // form's page again.
    std::vector<std::string> ShowDDL(int nPage = 1)
    {
        std::vector<std::string> lines;
        auto* pTabs = dynamic_cast<ATabFrm*>(pFrame);
        if (!pTabs || !pTabs->SelectTab(nPage))
            return lines;
        auto* pShow = dynamic_cast<AShowDDLView*>(pTabs->GetTabView(nPage));
        CCrystalTextBuffer* pBuffer = pShow ? pShow->LocateTextBuffer() : nullptr;
        for (int i = 0; pBuffer && i < pBuffer->GetLineCount(); ++i)
            lines.emplace_back(pBuffer->GetLineText(i), static_cast<size_t>(pBuffer->GetLineLength(i)));
        pTabs->SelectTab(0);
        return lines;
    }
    // Whether the save command is enabled where it is asked (the form, a page or the frame).
    static BOOL SaveEnabled(CWnd* pTarget)
    {
        CStateCmdUI state(32851);
        state.DoUpdate(pTarget, TRUE);
        return state.m_bEnabled;
    }
    // The save command, sent to the window's frame as the toolbar sends it.
    void Save() { pFrame->SendMessage(WM_COMMAND, 32851); }
    // The statements the stand-in ran since the last ClearRecord, without queries.
    std::vector<std::string> Statements() const
    {
        std::vector<std::string> texts;
        for (const CString& text : standIn.Statements())
            if (text.Left(6).CompareNoCase("SELECT") != 0)
                texts.emplace_back(text.GetString());
        return texts;
    }
    // Every statement and query the stand-in ran since the last ClearRecord.
    std::vector<std::string> AllStatements() const
    {
        std::vector<std::string> texts;
        for (const CString& text : standIn.Statements())
            texts.emplace_back(text.GetString());
        return texts;
    }
    // The output bar's lines.
    std::vector<std::string> OutputLines()
    {
        std::vector<std::string> lines;
        const std::string text = Output().GetString();
        size_t start = 0;
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
        {
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        if (start < text.size())
            lines.push_back(text.substr(start));
        return lines;
    }
    static CString WindowText(CWnd* pWnd)
    {
        CString text;
        if (pWnd)
            pWnd->GetWindowText(text);
        return text;
    }
    static BOOL IsChecked(CWnd* pWnd) { return pWnd && pWnd->SendMessage(BM_GETCHECK) == BST_CHECKED; }
    // A text made by CString::Format.
    template <typename... Args> static CString Formatted(const char* pszFormat, const Args&... args)
    {
        CString text;
        text.Format(pszFormat, args...);
        return text;
    }
    // Sets a check box as a click does, with the form told of it.
    static void Click(CWnd* pForm, int nId)
    {
        CWnd* pButton = pForm->GetDlgItem(nId);
        pButton->SendMessage(BM_CLICK);
    }
    // Chooses the item of an icon combo box as the user does (the form hears CBN_SELCHANGE).
    static void Choose(CWnd* pForm, int nId, const CString& text)
    {
        CWnd* pCombo = pForm->GetDlgItem(nId);
        const int nIndex = static_cast<int>(pCombo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                                reinterpret_cast<LPARAM>(text.GetString())));
        pCombo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nIndex));
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    }
    // The items of an icon combo box.
    static std::vector<std::string> Items(CWnd* pCombo)
    {
        std::vector<std::string> items;
        const int nCount = static_cast<int>(pCombo->SendMessage(CB_GETCOUNT));
        for (int i = 0; i < nCount; ++i)
        {
            char buffer[512] = {};
            pCombo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
            items.emplace_back(buffer);
        }
        return items;
    }
    // A list control's context menu as the form shows it, answered with nChoose (0 cancels): each
    // entry's id and whether it is grayed. The command the menu posts has run when this returns.
    static std::vector<std::pair<UINT, bool>> ContextMenu(AFormView* pForm, int nListId, UINT nChoose = 0)
    {
        std::vector<std::pair<UINT, bool>> entries;
        AfxSetTrackPopupMenuHook(
            [&](HMENU hMenu, UINT, int, int, HWND) -> UINT
            {
                for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i)
                    if (const UINT nId = ::GetMenuItemID(hMenu, i); nId != 0)
                        entries.emplace_back(nId,
                                             (::GetMenuState(hMenu, nId, MF_BYCOMMAND) & MF_GRAYED) != 0);
                return nChoose;
            });
        pForm->OnControlContextMenu(nListId, 10, 10);
        AfxSetTrackPopupMenuHook({});
        MSG msg;
        while (::PeekMessage(&msg, pForm->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
            ::DispatchMessage(&msg);
        return entries;
    }

    // The lines of a list box, in list order.
    static std::vector<std::string> ListItems(CWnd* pList)
    {
        std::vector<std::string> items;
        const int nCount = static_cast<int>(pList->SendMessage(LB_GETCOUNT));
        for (int i = 0; i < nCount; ++i)
        {
            CString text;
            static_cast<CListBox*>(pList)->GetText(i, text);
            items.emplace_back(text.GetString());
        }
        return items;
    }
    // Whether a statement or query the stand-in ran since the last ClearRecord holds the text.
    bool Received(const std::string& text) const
    {
        for (const std::string& statement : AllStatements())
            if (statement.find(text) != std::string::npos)
                return true;
        return false;
    }

    OciDictionaryFixture dictionary{standIn};
    ATreeOracleRoot* pRoot = nullptr;
    AConnection* pConnection = nullptr;
    AOracleFormTestNode node;
    CMDIChildWnd* pFrame = nullptr;
};
