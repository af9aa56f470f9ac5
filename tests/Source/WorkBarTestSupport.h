// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the work bar tests: a fixture that starts the whole program on the installation's
// preference.xml, and a small tree node class, registered by name, that records its disconnects
// and deletions.
#pragma once

#include "ATreeElement.h"

#include "platform/ui/WindowTestSupport.h"

#include <string>
#include <vector>

class AWorkBarDlg;
class CTarvikApp;

class ATestNode : public ATreeElement
{
    DECLARE_DYNCREATE(ATestNode)
public:
    ATestNode() { SetClassName("ATestNode"); }
    void OnClick() override
    {
        ++m_nClicks;
        ATreeElement::OnClick();
    }
    void Disconnect() override { Events().push_back("disconnect " + std::string(GetName())); }
    void DeleteElement() override
    {
        Events().push_back("delete " + std::string(GetName()));
        delete this;
    }
    int m_nClicks = 0;

    // What the nodes did, in order, since the last Reset.
    static std::vector<std::string>& Events();
};

class WorkBarTest : public UiTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the application's start-up; the work bar then exists.
    static void Start(CTarvikApp& app);
    // Inserts a node named pszName under pParent (top level without one) into the work bar's tree
    // and registers it. A top-level node gets pConnection; a child takes its parent's.
    static ATestNode* AddNode(AWorkBarDlg& workBar, const char* pszName, ATestNode* pParent,
                              AConnection* pConnection = nullptr, int nElementType = 0);
};
