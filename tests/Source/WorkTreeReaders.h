// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Readers of what the work tree shows, for the tree tests of every server kind in the started
// program: the fixture Base (a StartedLoginTest) gives WorkBar(), Main(), Store() and Label();
// these add counts on and shown, expanding an item as a click on its button does, a node's
// children and their texts and images, the menu a right click opens and its entries, focus as a
// click gives it, the main frame's command flags, a drop as the main frame runs it and opening
// items with the keyboard.
#pragma once

#include "Source/WorkBarTestSupport.h"

#include "AProgramConnectionServices.h"
#include "Tree/AWorkTree.h"
#include "CMainFrame.h"
#include "SqlEditor/CSampleDoc.h"
#include "SqlEditor/CSampleView.h"
#include "CTarvikApp.h"
#include "Registry/APreferenceSettings.h"

#include "support/TestSupport.h"

#include "ui/CMDIChildWnd.h"
#include "ui/MenuTestHooks.h"
#include "ui/UiTestHooks.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class Base> class WorkTreeReaders : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        Settings().m_sCheckChild = "1";
        Settings().m_sShowCount = "1";
        Settings().m_sExpandOnDoubleClick = "1";
    }
    APreferenceSettings& Settings() { return this->Store().GetSettings(); }
    AWorkTree* Tree() { return this->WorkBar()->GetWorkTree(); }

    // Inserts the node under pParent and registers it, as a creator does; null (node deleted)
    // when it was not inserted.
    template <class T> T* Insert(T* pNode, ATreeElement* pParent)
    {
        if (!pNode->InsertIntoTree(Tree(), pParent) || pNode->GetTreeItem() == nullptr)
        {
            delete pNode;
            return nullptr;
        }
        this->WorkBar()->AddElement(pNode, pNode->GetTreeItem());
        return pNode;
    }
    // Saves the project into "tree.all" of a new temporary folder named after folderName, ends the
    // program the orderly way and starts it again with its connection services; the project's
    // path, for OpenProject. Empty, with a test failure, when the save or the start failed.
    std::string SaveAndRestart(const std::string& folderName)
    {
        const std::string project = tarvik::test::MakeTempFolder(folderName) + "/tree.all";
        this->WorkBar()->SetProjectName(project.c_str());
        this->WorkBar()->SetProjectFileFlag(1);
        if (this->WorkBar()->SaveProject() != 1)
        {
            ADD_FAILURE() << "the project was not saved";
            return std::string();
        }
        this->Main()->SendMessage(WM_CLOSE);
        this->m_pApp.reset();
        this->m_pApp = std::make_unique<CTarvikApp>();
        if (!this->m_pApp->InitInstance())
        {
            ADD_FAILURE() << "the program did not start again";
            return std::string();
        }
        AProgramConnectionServices::Install();
        return project;
    }
    // Expands the node's item in the work tree, as a click on its button does.
    void Expand(ATreeElement* pNode) { Tree()->Expand(pNode->GetTreeItem(), TVE_EXPAND); }
    std::vector<ATreeElement*> Children(ATreeElement* pNode)
    {
        std::vector<ATreeElement*> children;
        for (HTREEITEM h = Tree()->GetChildItem(pNode->GetTreeItem()); h; h = Tree()->GetNextSiblingItem(h))
            if (ATreeElement* pChild = this->WorkBar()->GetElement(h))
                children.push_back(pChild);
        return children;
    }
    // The child whose label is text (count suffix included), or null.
    ATreeElement* Child(ATreeElement* pNode, const std::string& text)
    {
        for (ATreeElement* pChild : Children(pNode))
            if (text == this->Label(pChild).GetString())
                return pChild;
        return nullptr;
    }
    // The child's label without its count suffix.
    static std::string Bare(const std::string& label)
    {
        const size_t n = label.rfind(" [");
        return n == std::string::npos ? label : label.substr(0, n);
    }
    // The child of pNode whose label without count is name, or null.
    ATreeElement* Find(ATreeElement* pNode, const std::string& name)
    {
        for (ATreeElement* pChild : Children(pNode))
            if (Bare(this->Label(pChild).GetString()) == name)
                return pChild;
        return nullptr;
    }
    // The same child, expanded.
    ATreeElement* Open(ATreeElement* pNode, const std::string& name)
    {
        ATreeElement* pChild = Find(pNode, name);
        if (pChild)
            Expand(pChild);
        return pChild;
    }
    // The labels of a node's children.
    std::vector<std::string> Labels(ATreeElement* pNode)
    {
        std::vector<std::string> labels;
        for (ATreeElement* pChild : Children(pNode))
            labels.emplace_back(this->Label(pChild).GetString());
        return labels;
    }
    // The texts of every child item, the placeholder's included.
    std::vector<std::string> ChildTexts(ATreeElement* pNode)
    {
        std::vector<std::string> texts;
        for (HTREEITEM h = Tree()->GetChildItem(pNode->GetTreeItem()); h; h = Tree()->GetNextSiblingItem(h))
            texts.emplace_back(Tree()->GetItemText(h).GetString());
        return texts;
    }
    int Image(ATreeElement* pNode)
    {
        int nImage = -1, nSelected = -1;
        Tree()->GetItemImage(pNode->GetTreeItem(), nImage, nSelected);
        return nImage;
    }
    // The labels and images of the node's children.
    std::vector<std::pair<std::string, int>> Folders(ATreeElement* pNode)
    {
        std::vector<std::pair<std::string, int>> folders;
        for (ATreeElement* pChild : Children(pNode))
            folders.emplace_back(this->Label(pChild).GetString(), Image(pChild));
        return folders;
    }
    // The menu a right click on the node's item opens ("id caption", " (grayed)", "-").
    std::vector<std::string> RightClickMenu(ATreeElement* pNode)
    {
        std::vector<std::string> lines;
        RightClick(pNode,
                   [&](HMENU hMenu) -> UINT
                   {
                       lines = WorkBarTest::MenuLines(hMenu);
                       return 0;
                   });
        return lines;
    }
    // Right-clicks the node's item as a user does; the menu it opens goes to choose, whose answer
    // is the command chosen from it (0: none).
    void RightClick(ATreeElement* pNode, const std::function<UINT(HMENU hMenu)>& choose)
    {
        AfxSetTrackPopupMenuHook([&](HMENU hMenu, UINT, int, int, HWND) -> UINT { return choose(hMenu); });
        Tree()->EnsureVisible(pNode->GetTreeItem());
        CRect rect;
        Tree()->GetItemRect(pNode->GetTreeItem(), &rect, TRUE);
        // Near the label's start: a long label reaches beyond the tree's window.
        const CPoint point(rect.left + 4, rect.CenterPoint().y);
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONDOWN, point.x, point.y, MK_RBUTTON));
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_RBUTTONUP, point.x, point.y, 0));
        AfxSetTrackPopupMenuHook({});
    }
    // The menu up to the separator before the connect commands (the base's end of every menu).
    static std::vector<std::string> MenuHead(std::vector<std::string> menu)
    {
        for (size_t i = 0; i + 1 < menu.size(); ++i)
            if (menu[i] == "-" && menu[i + 1].rfind("32787 ", 0) == 0)
            {
                menu.resize(i);
                break;
            }
        return menu;
    }
    // Selects another item and then the node's, so that the node gets the focus as a click gives it.
    void Focus(ATreeElement* pNode)
    {
        Tree()->SelectItem(this->WorkBar()->GetProjectElement()->GetTreeItem());
        Tree()->SelectItem(pNode->GetTreeItem());
    }
    // The labels in sorted order.
    static std::vector<std::string> Sorted(std::vector<std::string> labels)
    {
        std::sort(labels.begin(), labels.end());
        return labels;
    }
    // The entry of a menu (as RightClickMenu reads it) for the command, or "" when it has none.
    static std::string Entry(const std::vector<std::string>& menu, UINT nCommand)
    {
        const std::string prefix = std::to_string(nCommand) + " ";
        for (const std::string& line : menu)
            if (line.rfind(prefix, 0) == 0)
                return line;
        return std::string();
    }
    // The images of a node's children.
    std::vector<int> Images(ATreeElement* pNode)
    {
        std::vector<int> images;
        for (ATreeElement* pChild : Children(pNode))
            images.push_back(Image(pChild));
        return images;
    }
    // Drop object on the node as the main frame runs it after Yes: the node goes when it dropped.
    BOOL Drop(ATreeElement* pNode)
    {
        const BOOL bDropped = pNode->OnDropObject();
        if (bDropped)
            this->WorkBar()->RemoveElement(pNode, TRUE, FALSE);
        return bDropped;
    }
    // With the keyboard from the selected item of the focused work tree, step by step: Right opens
    // the selected item, Down moves on to its child whose label without count is the step.
    void OpenWithKeyboard(std::initializer_list<const char*> steps)
    {
        AWorkTree* pTree = Tree();
        for (const char* pszChild : steps)
        {
            const HTREEITEM hItem = pTree->GetSelectedItem();
            ASSERT_TRUE(AfxTestKeyPress(pTree, "Right"));
            ATreeElement* pChild = Find(this->WorkBar()->GetElement(hItem), pszChild);
            ASSERT_NE(pChild, nullptr) << pszChild;
            while (pTree->GetSelectedItem() != pChild->GetTreeItem())
                ASSERT_TRUE(AfxTestKeyPress(pTree, "Down"));
        }
    }
    // The main frame's flags of the commands, in the order given: "id on" or "id off".
    std::vector<std::string> Flags(std::initializer_list<UINT> commands)
    {
        std::vector<std::string> flags;
        for (UINT nCommand : commands)
            flags.push_back(std::to_string(nCommand) +
                            (this->Main()->IsCommandEnabled(nCommand) ? " on" : " off"));
        return flags;
    }
    // Double-clicks the node's item as a user does (near the label's start: a long label reaches
    // beyond the tree's window).
    void DoubleClick(ATreeElement* pNode)
    {
        Tree()->EnsureVisible(pNode->GetTreeItem());
        CRect rect;
        Tree()->GetItemRect(pNode->GetTreeItem(), &rect, TRUE);
        const CPoint point(rect.left + 4, rect.CenterPoint().y);
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_LBUTTONDOWN, point.x, point.y, MK_LBUTTON));
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_LBUTTONUP, point.x, point.y, 0));
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_LBUTTONDBLCLK, point.x, point.y, MK_LBUTTON));
        EXPECT_TRUE(AfxTestMouse(Tree(), WM_LBUTTONUP, point.x, point.y, 0));
    }
    // Closes every document window, its changes dropped (so nothing asks), and waits until each
    // is gone.
    void CloseWindowsUnsaved()
    {
        while (CMDIChildWnd* pChild = this->Main() ? this->Main()->MDIGetActive() : nullptr)
        {
            if (CDocument* pDoc = pChild->GetActiveDocument())
                pDoc->SetModifiedFlag(FALSE);
            const HWND hChild = pChild->GetSafeHwnd();
            pChild->SendMessage(WM_CLOSE);
            AfxPumpTestEventsUntil([hChild] { return !::IsWindow(hChild); }, INFINITE);
        }
    }
    // The lines of the window's editor (none for a window without one).
    static std::vector<std::string> EditorLines(CMDIChildWnd* pChild)
    {
        std::vector<std::string> lines;
        auto* pView = pChild ? dynamic_cast<CSampleView*>(pChild->GetActiveView()) : nullptr;
        auto* pDoc = pView ? dynamic_cast<CSampleDoc*>(pView->GetDocument()) : nullptr;
        if (pDoc == nullptr)
            return lines;
        for (int i = 0; i < pDoc->m_xTextBuffer.GetLineCount(); ++i)
            lines.emplace_back(pDoc->m_xTextBuffer.GetLineText(i),
                               static_cast<size_t>(pDoc->m_xTextBuffer.GetLineLength(i)));
        return lines;
    }
};
