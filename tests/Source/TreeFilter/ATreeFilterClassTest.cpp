// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the tree filter's in-memory rules: the program-wide filter shared by every node, a
// filter of its own, the entries' defaults and the removal of entries.
#include "Tree/ATreeFilterClass.h"

#include "Tree/ATreeFilterElementClass.h"
#include "Tree/ATreeFilterElementRestrictionClass.h"

#include <gtest/gtest.h>

namespace
{
// Checks the filter rules that need no file: a default filter object is a view of one program-wide
// filter, while one built with TRUE holds its own state. The helper builds an entry in the mode of
// its filter, because an entry keeps a separate restriction list for each mode, and hands it to
// the filter's list. Since the program-wide state outlives the objects, a test that changes it has
// to clear it again.
ATreeFilterElementClass* Entry(ATreeFilterClass& filter, const char* pszId, const char* pszPattern)
{
    auto* pEntry = new ATreeFilterElementClass(filter.IsOwnFilter());
    pEntry->SetElementID(pszId);
    auto* pRestriction = new ATreeFilterElementRestrictionClass;
    pRestriction->SetRestriction(pszPattern);
    pEntry->GetRestrictions()->AddTail(pRestriction);
    filter.GetElements()->AddTail(pEntry);
    return pEntry;
}
} // namespace

TEST(ATreeFilterClass, ProgramWideFiltersShareOneFilterOwnFiltersKeepTheirs)
{
    ATreeFilterClass first, second;
    ATreeFilterClass own(TRUE);
    EXPECT_FALSE(first.IsFilterActive()) << "nothing is in force at start";
    first.SetFilterName("Tables only");
    first.SetDescription("Only the tables");
    Entry(first, "18", "EMP%");
    first.SetFilterActive(TRUE);
    EXPECT_TRUE(second.IsFilterActive());
    EXPECT_STREQ(second.GetFilterName(), "Tables only");
    EXPECT_STREQ(second.GetDescription(), "Only the tables");
    EXPECT_EQ(second.GetElements()->GetCount(), 1);
    EXPECT_FALSE(own.IsFilterActive());
    EXPECT_EQ(own.GetElements()->GetCount(), 0);
    EXPECT_STREQ(own.GetFilterName(), "");

    Entry(own, "20", "A%");
    own.SetFilterActive(TRUE);
    EXPECT_EQ(first.GetElements()->GetCount(), 1) << "the own filter is apart";

    // Emptying through one object empties and switches off the filter that the other one sees,
    // too.
    second.RemoveAllElements();
    EXPECT_FALSE(first.IsFilterActive());
    EXPECT_EQ(first.GetElements()->GetCount(), 0);
    EXPECT_STREQ(first.GetFilterName(), "Tables only") << "removing entries keeps the name";
    EXPECT_TRUE(own.IsFilterActive());
    // RemoveAllElements keeps name and description, so both are reset by hand or they would stay
    // in the shared filter for later tests.
    first.SetFilterName("");
    first.SetDescription("");
}

// RemoveAllElements does nothing while the filter is inactive, so whoever wants to clear entries
// has to activate the filter first; a removal that takes effect also switches it off.
TEST(ATreeFilterClass, RemovalActsOnlyOnAnActiveFilter)
{
    ATreeFilterClass own(TRUE);
    Entry(own, "18", "X%");
    own.RemoveAllElements();
    EXPECT_EQ(own.GetElements()->GetCount(), 1) << "not loaded: nothing removed";
    own.SetFilterActive(TRUE);
    own.RemoveAllElements();
    EXPECT_EQ(own.GetElements()->GetCount(), 0);
    EXPECT_FALSE(own.IsFilterActive());
    Entry(own, "19", "Y%"); // deleted with the filter, loaded or not
}

TEST(ATreeFilterClass, EntryDefaultsAndTheRestrictionListOfItsMode)
{
    ATreeFilterElementClass entry;
    EXPECT_STREQ(entry.GetElementID(), "0");
    EXPECT_TRUE(entry.GetHideNode());
    EXPECT_FALSE(entry.GetSortedByName());
    EXPECT_TRUE(entry.GetSortAscending());
    EXPECT_EQ(entry.GetValidInvalid(), 3);

    // The mode given to the constructor decides which list GetRestrictions returns, so a
    // restriction added in one mode does not show in the other.
    ATreeFilterElementClass programWide(FALSE), own(TRUE);
    programWide.GetRestrictions()->AddTail(new ATreeFilterElementRestrictionClass);
    EXPECT_EQ(programWide.GetRestrictions()->GetCount(), 1);
    EXPECT_EQ(own.GetRestrictions()->GetCount(), 0) << "one list per mode";
    EXPECT_STREQ(static_cast<ATreeFilterElementRestrictionClass*>(programWide.GetRestrictions()->GetHead())
                     ->GetRestriction(),
                 "");
    // Clears the restriction list of the program-wide mode before the test ends.
    programWide.RemoveAllRestrictions();
    EXPECT_EQ(programWide.GetRestrictions()->GetCount(), 0);
}
