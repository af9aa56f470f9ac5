// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of ADriverFrame's values: the error texts and the type-name array belong to the thread
// that uses them, so a text one thread was given stays as it was whatever another thread does.
#include "ADriverFrame.h"

#include <gtest/gtest.h>

#include <thread>

TEST(ADriverFrameTest, ErrorTextsAndTypeNamesAreTheCallingThreadsOwn)
{
    // Symptom: a thread's error text was overwritten by another thread's next error.
    CString* text = &ADriverFrame::ErrorText();
    CString* code = &ADriverFrame::ErrorCodeText();
    CStringArray* names = &ADriverFrame::TypeNames();
    *text = "mine";
    *code = "1";
    names->RemoveAll();
    names->Add("CHAR");
    std::thread other(
        [&]
        {
            EXPECT_NE(&ADriverFrame::ErrorText(), text);
            EXPECT_NE(&ADriverFrame::ErrorCodeText(), code);
            EXPECT_NE(&ADriverFrame::TypeNames(), names);
            EXPECT_EQ(ADriverFrame::ErrorText(), "");
            ADriverFrame::ErrorText() = "theirs";
            ADriverFrame::ErrorCodeText() = "2";
            ADriverFrame::TypeNames().RemoveAll();
            // Within a thread every call gives the same object.
            EXPECT_EQ(&ADriverFrame::ErrorText(), &ADriverFrame::ErrorText());
        });
    other.join();
    EXPECT_EQ(&ADriverFrame::ErrorText(), text);
    EXPECT_EQ(*text, "mine");
    EXPECT_EQ(*code, "1");
    ASSERT_EQ(names->GetSize(), 1);
    EXPECT_EQ(names->GetAt(0), "CHAR");
}
