// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dialog statement with the headless form and a scripted user: the rows show the
// variables' values, the edited texts come back after OK and after "Terminate" (which ends the
// run), labels and the title are cut to 50 characters and a seventeenth row is refused.
#include "basic/atoms/c_dialog_atom.h"

#include "basic/windows/c_input_dialog.h"
#include "basic_api/basic_engine/support/AdaptorAssembler.h"

#include "core/KernelObjects.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class c_dialog_atomTest : public testing::Test
{
protected:
    c_dialog_atomTest() : hEvent(CreateEvent(nullptr, TRUE, FALSE, nullptr)), dialog(hEvent) {}
    ~c_dialog_atomTest() override { CloseHandle(hEvent); }

    // n = 42: v = "old": dialog "Title" with the rows Number/n and Text/v; after = 1.
    c_dialog_atom* Program()
    {
        a.Assign("n", a.Int(42));
        a.Assign("v", a.Str("old"));
        auto* pAtom = a.Statement(new c_dialog_atom(a.Table(), a.Stack(), dialog, hEvent, a.NextLine()));
        pAtom->SetTitle("Title");
        pAtom->AddRow("Number", "n");
        pAtom->AddRow("Text", "v");
        a.Assign("after", a.Int(1));
        return pAtom;
    }
    // The user edits both rows and answers.
    void Answer(int32_t nResult)
    {
        dialog.SetHeadlessUser(
            [this, nResult](c_input_dialog& d)
            {
                shownTitle = d.GetTitle();
                shown = std::string(d.GetLabel(0)) + "=" + d.GetRowText(0) + " " + d.GetLabel(1) + "=" +
                        d.GetRowText(1);
                d.SetRowText(0, "3.5");
                d.SetRowText(1, "abc");
                d.Answer(nResult);
            });
    }

    AdaptorAssembler a;
    HANDLE hEvent;
    c_input_dialog dialog;
    std::string shown;
    std::string shownTitle;
};
} // namespace

TEST_F(c_dialog_atomTest, OkStoresTheEditedTextsAndGoesOn)
{
    Program();
    Answer(c_input_dialog::kOk);
    a.Run();
    EXPECT_EQ(shownTitle, "Title");
    EXPECT_EQ(shown, "Number=42 Text=old");
    BasicVariant n = a.Global("n");
    EXPECT_EQ(n.GetType(), BasicVariant::kFloating);
    EXPECT_EQ(n.GetFloating(), 3.5);
    EXPECT_EQ(a.Text("v"), "abc");
    EXPECT_TRUE(a.HasGlobal("after"));
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_EQ(dialog.GetRowCount(), 0) << "the rows are cleared";
}

TEST_F(c_dialog_atomTest, TerminateStoresTheTextsAndEndsTheRun)
{
    Program();
    Answer(c_input_dialog::kTerminate);
    a.Run();
    EXPECT_EQ(a.Global("n").GetFloating(), 3.5);
    EXPECT_EQ(a.Text("v"), "abc");
    EXPECT_FALSE(a.HasGlobal("after"));
    EXPECT_FALSE(dialog.IsVisible());
}

TEST_F(c_dialog_atomTest, LabelsAndTitleAreCutAndRowsLimited)
{
    const std::string sixty(60, 'L');
    c_dialog_atom* pAtom = Program();
    pAtom->SetTitle(sixty.c_str());
    EXPECT_EQ(pAtom->GetTitle().size(), 50u);
    for (int n = 2; n < c_dialog_atom::kMaxRows; ++n)
        EXPECT_EQ(pAtom->AddRow(sixty.c_str(), "x"), 1);
    EXPECT_EQ(pAtom->AddRow("17th", "x"), 0);
    size_t nLabelLength = 0;
    dialog.SetHeadlessUser(
        [&](c_input_dialog& d)
        {
            nLabelLength = std::string(d.GetLabel(15)).size();
            d.Answer(c_input_dialog::kOk);
        });
    a.Run();
    EXPECT_EQ(nLabelLength, 50u);
    EXPECT_EQ(a.Global("n").GetInteger(), 42) << "an unedited row stores its own text back";
}
