// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of memory files (CMemFile, CSharedFile) and the global memory blocks they hand over.
#include "core/CFileException.h"
#include "core/CMemFile.h"
#include "core/CSharedFile.h"
#include "core/WinError.h"
#include "core/WinMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// The cause of the CFileException the call throws, or -1 when it throws none.
template <typename F> int fileErrorOf(F call)
{
    try
    {
        call();
    }
    catch (CFileException* e)
    {
        // The cause has to be read before Delete, which ends the life of the exception object.
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

TEST(CMemFileTest, GrowsAsWrittenAndReadsBack)
{
    // The growth step of 4 is smaller than the first write of 7 bytes, so the buffer has to grow
    // at once and again for the next 5.
    CMemFile file(4);
    file.Write("hello, ", 7);
    file.Write("world", 5);
    EXPECT_EQ(file.GetLength(), 12u);
    // 12 - 5 = 7, the offset where "world" begins. The zeroed buffer supplies the terminator that
    // Read does not write.
    file.Seek(-5, CFile::end);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "world");
    EXPECT_EQ(file.Read(buffer, 1), 0u) << "at the end";
    // Cutting the file below its position of 12 pulls the position back to 3. Going back 4 from
    // there would give -1, hence badSeek.
    file.SetLength(3);
    EXPECT_EQ(file.GetPosition(), 3u);
    EXPECT_EQ(fileErrorOf([&] { file.Seek(-4, CFile::current); }), CFileException::badSeek);
}

TEST(CMemFileTest, AFileOverACallersBufferDoesNotGrowPastIt)
{
    BYTE buffer[4] = {'a', 'b', 'c', 'd'};
    {
        CMemFile file(buffer, sizeof buffer);
        EXPECT_EQ(file.GetLength(), 4u);
        file.Write("XY", 2);
        // The position is 2 after "XY", and 2 + 3 exceeds the 4 bytes available. The write fails
        // as a whole: "cd" stays untouched.
        EXPECT_EQ(fileErrorOf([&] { file.Write("123", 3); }), CFileException::diskFull);
    }
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "XYcd") << "the buffer stays the caller's";
}

TEST(CSharedFileTest, DetachHandsOverABlockOfTheFilesLength)
{
    CSharedFile file(GMEM_MOVEABLE | GMEM_DDESHARE, 4096);
    file.Write("tab\tseparated\r\n", 15);
    // The caller owns the block from here on and the file is empty. The block is cut from the
    // 4096-byte growth step to the 15 bytes written, with no terminating zero.
    HGLOBAL hMem = file.Detach();
    ASSERT_NE(hMem, nullptr);
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(GlobalSize(hMem), 15u);
    EXPECT_EQ(GlobalFlags(hMem) & GMEM_LOCKCOUNT, 0u) << "handed over unlocked";

    CSharedFile reader;
    reader.SetHandle(hMem, FALSE);
    char text[32] = {};
    EXPECT_EQ(reader.Read(text, sizeof text), 15u);
    EXPECT_STREQ(text, "tab\tseparated\r\n");
    EXPECT_EQ(fileErrorOf([&] { reader.Write("more", 4); }), CFileException::diskFull)
        << "growth not allowed";
    // Taking the block back from the reader leaves it to the test to free; GlobalFree returns null
    // on success.
    hMem = reader.Detach();
    EXPECT_EQ(GlobalFree(hMem), nullptr);
}

TEST(WinMemoryTest, BlocksAreCheckedLockedAndResized)
{
    HGLOBAL hMem = GlobalAlloc(GHND, 4);
    ASSERT_NE(hMem, nullptr);
    char* p = static_cast<char*>(GlobalLock(hMem));
    EXPECT_EQ(std::memcmp(p, "\0\0\0\0", 4), 0);
    EXPECT_EQ(GlobalHandle(p), hMem);
    // Locks nest: the second gives the same address and raises the count to 2, so two unlocks are
    // needed.
    EXPECT_EQ(GlobalLock(hMem), p);
    EXPECT_EQ(GlobalFlags(hMem) & GMEM_LOCKCOUNT, 2u);
    EXPECT_TRUE(GlobalUnlock(hMem));
    // FALSE has two meanings, told apart by GetLastError: the count has just reached 0 (NO_ERROR),
    // or the block was not locked at all (ERROR_NOT_LOCKED).
    EXPECT_FALSE(GlobalUnlock(hMem));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_FALSE(GlobalUnlock(hMem)) << "not locked";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));

    // The handle stays the same while the block grows from 4 to 4096 bytes, and the added part is
    // zeroed up to its last byte.
    ASSERT_EQ(GlobalReAlloc(hMem, 4096, GMEM_MOVEABLE | GMEM_ZEROINIT), hMem);
    EXPECT_EQ(GlobalSize(hMem), 4096u);
    const char* grown = static_cast<const char*>(GlobalLock(hMem));
    EXPECT_EQ(grown[4095], 0);
    GlobalUnlock(hMem);

    EXPECT_EQ(GlobalFree(hMem), nullptr);
    EXPECT_EQ(GlobalFree(hMem), hMem) << "a freed handle is no block";
    EXPECT_EQ(GlobalLock(hMem), nullptr);
    EXPECT_EQ(GlobalSize(hMem), 0u);
    EXPECT_EQ(GlobalFlags(hMem), static_cast<UINT>(GMEM_INVALID_HANDLE));
}
} // namespace
