// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Support of the work bar tests: a fixture that starts the whole program on the installation's
// preference.xml and puts test nodes into its work bar.
#pragma once

#include "ATestNode.h"
#include "MainFrameTestSupport.h"

#include <string>
#include <vector>

class AConnection;
class AWorkBarDlg;
class CTarvikApp;

class WorkBarTest : public StartedProgramTest
{
protected:
    void SetUp() override;
    // Runs the application's start-up; the work bar then exists.
    static void Start(CTarvikApp& app);
    // Inserts a node named pszName under pParent (top level without one) into the work bar's tree
    // and registers it. A top-level node gets pConnection; a child takes its parent's.
    static ATestNode* AddNode(AWorkBarDlg& workBar, const char* pszName, ATestNode* pParent,
                              AConnection* pConnection = nullptr, int nElementType = 0);

public:
    // The entries of a popup menu: "id caption" ("id caption (grayed)" for a grayed one), "-"
    // for a separator. (Also for the fixtures of the started program that are no work bar test.)
    static std::vector<std::string> MenuLines(HMENU hMenu);
};
