// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the dialog form's state: rows show their values' texts, a seventeenth row is ignored,
// labels keep 50 and texts 127 characters, and every answer sets the I/O event.
#include "basic/windows/c_input_dialog.h"

#include "core/KernelObjects.h"

#include <gtest/gtest.h>

#include <string>

TEST(c_input_dialogTest, RowsAnswersAndLimits)
{
    HANDLE hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    c_input_dialog dialog(hEvent);
    EXPECT_EQ(dialog.GetResult(), c_input_dialog::kOk) << "1 after construction";
    const std::string sixty(60, 'x');
    for (int n = 0; n < 17; ++n)
        dialog.AddRow(sixty.c_str(), BasicVariant(n));
    EXPECT_EQ(dialog.GetRowCount(), 16);
    EXPECT_EQ(std::string(dialog.GetLabel(0)).size(), 50u);
    dialog.Show();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.GetRowText(15), "15");
    dialog.SetRowText(0, std::string(200, 'a').c_str());
    EXPECT_EQ(dialog.GetRowText(0).size(), 127u);

    dialog.Answer(c_input_dialog::kTerminate);
    EXPECT_EQ(dialog.GetResult(), c_input_dialog::kTerminate);
    EXPECT_EQ(WaitForSingleObject(hEvent, 0), static_cast<DWORD>(WAIT_OBJECT_0));
    dialog.ClearRows();
    EXPECT_EQ(dialog.GetRowCount(), 0);
    EXPECT_EQ(dialog.GetRowText(0), "");
    CloseHandle(hEvent);
}
