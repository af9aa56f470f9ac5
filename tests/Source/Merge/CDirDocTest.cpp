// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the folder compare document without its window: which items get a row under the
// start-up display flags and with backups hidden, the "Directory" column's text, item times ("---",
// second 0, past 2038), the document's ownership of its context and the comparison it runs.
#include "Merge/CDirDoc.h"
#include "Merge/DiffContext.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

namespace
{
CompareItem MakeItem(const char* name, unsigned char result)
{
    CompareItem item;
    item.name = name;
    item.leftFolder = "/l/sub";
    item.rightFolder = "/r/sub";
    item.result = result;
    return item;
}

struct DeleteCounter : DiffContext
{
    DeleteCounter(int* deleted) : DiffContext("/l", "/r", nullptr), m_deleted(deleted) {}
    ~DeleteCounter() override { ++*m_deleted; }
    int* m_deleted;
};

std::unique_ptr<CDirDoc> NewDoc()
{
    return std::unique_ptr<CDirDoc>(static_cast<CDirDoc*>(RUNTIME_CLASS(CDirDoc)->CreateObject()));
}
} // namespace

TEST(CDirDocTest, StartFlagsShowDifferentIdenticalBinaryAndErrorRowsOnly)
{
    const FolderDisplayFlags start;
    const struct
    {
        unsigned char result;
        const char* subfolder; // null: no row
    } cases[] = {
        {ResultLeftOnly, nullptr},
        {ResultRightOnly, nullptr},
        {ResultDifferent, "/sub"},
        {ResultIdentical, "/sub"},
        {ResultError, "/sub"},
        {ResultBinaryIdentical, "/sub"},
        {ResultBinaryDifferent, "/sub"},
        {ResultLeftFolderOnly, nullptr},
        {ResultRightFolderOnly, nullptr},
        {9, "/sub"},
    };
    for (const auto& c : cases)
    {
        const CompareItem item = MakeItem("a.txt", c.result); // the answer points into the item
        const char* text = GetVisibleSubfolder(item, 2, 2, start);
        if (c.subfolder)
            EXPECT_STREQ(c.subfolder, text) << int(c.result);
        else
            EXPECT_EQ(nullptr, text) << int(c.result);
    }

    FolderDisplayFlags all;
    all.m_bShowLeftOnly = all.m_bShowRightOnly = TRUE;
    all.m_bHideBackups = TRUE;
    CompareItem right = MakeItem("r.txt", ResultRightOnly);
    right.rightFolder = "/right/deeper";
    EXPECT_STREQ("/deeper", GetVisibleSubfolder(right, 2, 6, all));
    EXPECT_STREQ("", GetVisibleSubfolder(MakeItem("l.txt", ResultLeftFolderOnly), 6, 2, all));
    EXPECT_EQ(nullptr, GetVisibleSubfolder(MakeItem("OLD.BAK", ResultError), 2, 2, all));
    EXPECT_TRUE(IsHiddenBackup(MakeItem("x.Bak", ResultIdentical), all));
    EXPECT_FALSE(IsHiddenBackup(MakeItem("x.Bak", ResultIdentical), start));

    FolderDisplayFlags noBinary;
    noBinary.m_bShowBinary = FALSE;
    EXPECT_EQ(nullptr, GetVisibleSubfolder(MakeItem("b", ResultBinaryDifferent), 2, 2, noBinary));
    EXPECT_NE(nullptr, GetVisibleSubfolder(MakeItem("b", ResultDifferent), 2, 2, noBinary));
}

TEST(CDirDocTest, ItemTimesFormatLocallyOrAsDashes)
{
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ("---", FormatItemTime(nullptr));
    const int64_t zero = 0;
    EXPECT_EQ("01/01/1970", FormatItemTime(&zero)); // midnight: no time
    const int64_t late = 4102444800LL + 3661;       // 2100-01-01 01:01:01
    EXPECT_EQ("01/01/2100 01:01:01", FormatItemTime(&late));
}

TEST(CDirDocTest, OwnsItsContextAndRunsTheComparison)
{
    int deleted = 0;
    {
        std::unique_ptr<CDirDoc> doc = NewDoc();
        doc->SetContext(new DeleteCounter(&deleted));
        doc->SetContext(new DeleteCounter(&deleted));
        EXPECT_EQ(1, deleted);
        FolderCompareState().m_pFolderDoc = doc.get();
    }
    EXPECT_EQ(2, deleted);
    EXPECT_EQ(nullptr, FolderCompareState().m_pFolderDoc);

    const std::string root = tarvik::test::MakeTempFolder("dirdoc");
    ::mkdir((root + "/L").c_str(), 0755);
    ::mkdir((root + "/R").c_str(), 0755);
    ASSERT_TRUE(tarvik::test::WriteFile(root + "/L/a.txt", "a\n"));
    ASSERT_TRUE(tarvik::test::WriteFile(root + "/R/a.txt", "b\n"));
    std::unique_ptr<CDirDoc> doc = NewDoc();
    auto* context = new DiffContext((root + "/L").c_str(), (root + "/R").c_str(), nullptr);
    context->SetFilter("");
    context->AddItem("stale", "", "", 0, 0, ResultError);
    doc->SetContext(context);
    EXPECT_EQ(1, doc->RunCompare());
    ASSERT_EQ(1, context->GetItemCount());
    EXPECT_EQ(ResultDifferent, context->GetItemResult(context->GetFirstItemPosition()));

    CompareItem item = context->GetItemAt(context->GetFirstItemPosition());
    item.leftTime = item.rightTime = 1;
    ReadItemTimes(item);
    EXPECT_GT(item.leftTime, 1);
    item.name = "missing";
    ReadItemTimes(item);
    EXPECT_EQ(0, item.leftTime);
}
