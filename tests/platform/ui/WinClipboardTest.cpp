// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of the clipboard: text in and out in both text formats, registered formats with
// arbitrary bytes, the open/empty rules, and the OLE data source and data object over it.
#include "ui/WinClipboard.h"

#include "core/WinError.h"
#include "core/WinMemory.h"
#include "ui/COleDataObject.h"
#include "ui/COleDataSource.h"

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
HGLOBAL Block(const std::string& bytes)
{
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
    std::memcpy(GlobalLock(hMem), bytes.data(), bytes.size());
    GlobalUnlock(hMem);
    return hMem;
}

std::string Bytes(HGLOBAL hMem)
{
    const auto* p = static_cast<const char*>(GlobalLock(hMem));
    std::string bytes = p ? std::string(p, GlobalSize(hMem)) : std::string();
    GlobalUnlock(hMem);
    return bytes;
}

class WinClipboardTest : public UiTest
{
protected:
    void TearDown() override
    {
        CloseClipboard(); // a failed check may leave it open
        UiTest::TearDown();
    }
    // Puts blocks on an emptied clipboard; TRUE when every one went.
    static bool Put(const std::vector<std::pair<UINT, std::string>>& formats)
    {
        if (!OpenClipboard(nullptr))
            return false;
        bool ok = EmptyClipboard() != FALSE;
        for (const auto& [format, bytes] : formats)
            ok = ok && SetClipboardData(format, Block(bytes)) != nullptr;
        return CloseClipboard() && ok;
    }
    static std::string Get(UINT format)
    {
        if (!OpenClipboard(nullptr))
            return "<not open>";
        HANDLE hMem = GetClipboardData(format);
        std::string bytes = hMem ? Bytes(hMem) : "<none>";
        CloseClipboard();
        return bytes;
    }
};
} // namespace

TEST_F(WinClipboardTest, TextComesBackInEveryTextFormat)
{
    const std::string text = "Grüße\tA\nB";
    ASSERT_TRUE(Put({{CF_TEXT, text + '\0'}}));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_HDROP));
    EXPECT_EQ(Get(CF_TEXT), text + '\0');

    const std::string wide = Get(CF_UNICODETEXT);
    ASSERT_EQ(wide.size() % sizeof(wchar_t), 0u);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(wide.data())), L"Grüße\tA\nB");

    // Unicode text in gives UTF-8 text out; the bytes after the terminator are not text.
    const std::wstring in = L"Zeile ß";
    ASSERT_TRUE(Put({{CF_UNICODETEXT, std::string(reinterpret_cast<const char*>(in.c_str()),
                                                  (in.size() + 1) * sizeof(wchar_t)) +
                                          "junk"}}));
    EXPECT_EQ(Get(CF_TEXT), std::string("Zeile ß") + '\0');
}

TEST_F(WinClipboardTest, RegisteredFormatKeepsItsBytesBesideTheText)
{
    const UINT cells = RegisterClipboardFormat("Tarvik Cells");
    EXPECT_GE(cells, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("tarvik cells"), cells);
    EXPECT_NE(RegisterClipboardFormat("Tarvik Rows"), cells);
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
    char name[8];
    EXPECT_EQ(GetClipboardFormatName(cells, name, sizeof name), 7);
    EXPECT_STREQ(name, "Tarvik ");
    EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, sizeof name), 0);

    const std::string binary("\x01\x00\xff\x00z", 5);
    ASSERT_TRUE(Put({{CF_TEXT, std::string("t") + '\0'}, {cells, binary}, {128, "raw"}}));
    EXPECT_TRUE(IsClipboardFormatAvailable(cells));
    EXPECT_EQ(Get(cells), binary);
    EXPECT_EQ(Get(128), "raw");
    EXPECT_EQ(Get(CF_TEXT), std::string("t") + '\0');

    ASSERT_TRUE(OpenClipboard(nullptr));
    std::vector<UINT> listed;
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format))
        listed.push_back(format);
    CloseClipboard();
    EXPECT_EQ(listed, (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT, CF_OEMTEXT, 128, cells}));
}

TEST_F(WinClipboardTest, OpenAndEmptyRulesHold)
{
    ASSERT_TRUE(Put({{CF_TEXT, std::string("old") + '\0'}}));
    // Closed: nothing can be put or read, and enumerating says why.
    HGLOBAL block = Block("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    GlobalFree(block);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(EnumClipboardFormats(0), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
    EXPECT_FALSE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr)); // one opener at a time
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
    EXPECT_NE(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(GetClipboardData(CF_HDROP), nullptr);
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_EQ(CountClipboardFormats(), 0);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(WinClipboardTest, DataSourceOnTheClipboardReadsBackThroughADataObject)
{
    auto* source = new COleDataSource;
    source->CacheGlobalData(CF_TEXT, Block(std::string("a\tb\nc") + '\0'));
    source->SetClipboard(); // the clipboard owns it now
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), source);

    COleDataObject data;
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT)); // attached to nothing yet
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_HDROP));
    HGLOBAL hMem = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ(Bytes(hMem), std::string("a\tb\nc") + '\0');
    GlobalFree(hMem);
    EXPECT_EQ(data.GetGlobalData(CF_HDROP), nullptr);

    std::unique_ptr<CFile> file(data.GetFileData(CF_TEXT));
    ASSERT_NE(file, nullptr);
    char buffer[16] = {};
    EXPECT_EQ(file->Read(buffer, sizeof buffer), 6u);
    EXPECT_STREQ(buffer, "a\tb\nc");

    // Another program's text takes the clipboard: the source is no longer its owner.
    ASSERT_TRUE(Put({{CF_TEXT, std::string("new") + '\0'}}));
    EXPECT_EQ(COleDataSource::GetClipboardOwner(), nullptr);
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT)); // the data object reads the clipboard as it is now
    hMem = data.GetGlobalData(CF_TEXT);
    EXPECT_EQ(Bytes(hMem), std::string("new") + '\0');
    GlobalFree(hMem);
}
