// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the list entry of an open window: its name from the pending document name or the
// default, its place in the application's list and the name an object gives it.
#include "Windows/ViewContainer.h"

#include "CTarvikApp.h"
#include "Source/ProgramResourcesTest.h"

#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

namespace
{
using ViewContainerTest = ProgramResourcesTest;
} // namespace

TEST_F(ViewContainerTest, PendingNameIsTakenOnceAndTheListIsSearchedFromTheNewest)
{
    CTarvikApp app;
    CRecorderWnd window;
    ASSERT_TRUE(window.CreateTop(100, 100));
    app.SetNextDocumentName("Output of SCOTT@ORCL");
    auto* pFirst = new ViewContainer(&window);
    EXPECT_EQ(pFirst->GetDisplayName(), "Output of SCOTT@ORCL");
    EXPECT_EQ(pFirst->GetElementType(), 0);
    EXPECT_EQ(app.GetNextDocumentName(), "") << "the pending name is used once";
    EXPECT_EQ(pFirst->GetWindow(), &window);

    auto* pSecond = new ViewContainer(&window);
    EXPECT_EQ(pSecond->GetDisplayName(), "emtpy document");
    EXPECT_EQ(pSecond->GetConnection(), nullptr);
    ASSERT_EQ(app.GetViewContainerList()->GetCount(), 2);
    EXPECT_EQ(app.GetViewContainerList()->GetHead(), pSecond);

    delete pSecond;
    ASSERT_EQ(app.GetViewContainerList()->GetCount(), 1);
    EXPECT_EQ(app.GetViewContainerList()->GetHead(), pFirst);
    delete pFirst;
    EXPECT_EQ(app.GetViewContainerList()->GetCount(), 0);
}

TEST_F(ViewContainerTest, ObjectNamesTheWindowWithItsSchema)
{
    CTarvikApp app;
    ViewContainer container(nullptr);
    EXPECT_EQ(container.GetFrame(), nullptr) << "no window yet";
    container.SetObject("SCOTT", "EMP");
    EXPECT_EQ(container.GetDisplayName(), "SCOTT.EMP");
    EXPECT_EQ(container.GetSchema(), "SCOTT");
    EXPECT_EQ(container.GetObjectName(), "EMP");
    container.SetObject("", "EMP");
    EXPECT_EQ(container.GetDisplayName(), "EMP");
}
