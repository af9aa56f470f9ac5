// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the program's libraries as a test program loads them: the platform layer, the script
// engine and the program's own code are shared libraries, so each static record of theirs (here the
// runtime classes the IMPLEMENT_ macros enter in the process-wide list) exists once in the process.
#include "CMainFrame.h"
#include "core/CObject.h"
#include "ui/CFrameWnd.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

// A class of this test program: entered in the list after the libraries' classes, so the walk from
// it passes every class the libraries entered.
class CLibraryWalkStart : public CObject
{
    DECLARE_DYNAMIC(CLibraryWalkStart)
};
IMPLEMENT_DYNAMIC(CLibraryWalkStart, CObject)

TEST(ProgramLibrariesTest, EachLibraryClassIsEnteredOnceInTheClassList)
{
    // A record entered twice (a second copy of a library's code in the program running its
    // start-up again on the same record) points to itself or closes the list into a circle;
    // two copies of the code with records of their own enter one name twice.
    std::set<const CRuntimeClass*> seen;
    std::map<std::string, int> names;
    for (const CRuntimeClass* c = RUNTIME_CLASS(CLibraryWalkStart); c; c = c->m_pNextClass)
    {
        ASSERT_TRUE(seen.insert(c).second) << "the class list runs in a circle at " << c->m_lpszClassName;
        ++names[c->m_lpszClassName];
    }
    // One class of platform core, of platform ui and of the program.
    for (const char* name : {"CCmdTarget", "CFrameWnd", "CMainFrame"})
        EXPECT_EQ(names[name], 1) << name;
    EXPECT_EQ(CRuntimeClass::FromName("CMainFrame"), RUNTIME_CLASS(CMainFrame));
    EXPECT_EQ(CRuntimeClass::FromName("CFrameWnd"), RUNTIME_CLASS(CFrameWnd));
}
