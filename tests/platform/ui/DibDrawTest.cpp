// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of device-independent bitmaps: StretchDIBits of bottom-up and top-down rows at 1, 4, 8,
// 24 and 32 bits, stretched and with a source rectangle counted from the bottom, what it refuses,
// the image size and colour-table rules, palettes, and bitmap resources as packed DIBs
// (FindResource ... SizeofResource) from .bmp and .png files.
#include "ui/WinDib.h"

#include "MemoryCanvas.h"

#include "core/WinError.h"
#include "ui/CGdiObject.h"
#include "ui/CResourceManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace
{
// A packed DIB: the header, the colour table and the rows, in one block.
struct PackedDib
{
    // The header, table and rows share this one buffer, and info() and bits() point straight into
    // it. Both pointers end with the next change of the vector's size, while overwriting a header
    // field in place leaves them valid.
    std::vector<BYTE> bytes;
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(bytes.data()); }
    // The rows start after the header and however many colour entries that header announces. With
    // a table of four entries that is 40 + 4 * 4 = byte 56; a 24-bit DIB without a table starts
    // its rows at byte 40.
    const BYTE* bits() const
    {
        return bytes.data() + sizeof(BITMAPINFOHEADER) +
               DibColorEntries(&info()->bmiHeader) * sizeof(RGBQUAD);
    }
};

// rows: the pixel rows as stored (first stored row first), each already padded.
PackedDib MakeDib(int width, int height, WORD bits, const std::vector<RGBQUAD>& table,
                  const std::vector<std::vector<BYTE>>& rows)
{
    // Fields not set below stay zero. That includes biSizeImage, which BI_RGB permits, so the
    // image size has to be worked out from width, height and depth.
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = bits;
    header.biCompression = BI_RGB;
    // This count must match the entries appended below, because bits() uses it to find the first
    // row. An empty table gives 0, which suits 24 and 32 bits, where a pixel holds its own colour.
    header.biClrUsed = static_cast<DWORD>(table.size());
    PackedDib dib;
    dib.bytes.resize(sizeof header);
    std::memcpy(dib.bytes.data(), &header, sizeof header);
    for (const RGBQUAD& entry : table)
    {
        const BYTE* p = reinterpret_cast<const BYTE*>(&entry);
        dib.bytes.insert(dib.bytes.end(), p, p + sizeof entry);
    }
    // Nothing is padded here. DIB rows are a multiple of four bytes long, so a row passed without
    // its padding would shift each row after it.
    for (const auto& row : rows)
        dib.bytes.insert(dib.bytes.end(), row.begin(), row.end());
    return dib;
}

// 2 x 2, 24 bits, bottom-up: the stored first row is the bottom one (red, green), the top row
// is blue, white.
PackedDib FourColours()
{
    // Pixels are stored as blue, green, red, so 0, 0, 255 is red. Two pixels take 6 bytes and two
    // zero bytes pad the row to 8, which makes the whole DIB 40 + 16 = 56 bytes.
    return MakeDib(2, 2, 24, {}, {{0, 0, 255, 0, 255, 0, 0, 0}, {255, 0, 0, 255, 255, 255, 0, 0}});
}
} // namespace

TEST(DibDrawTest, BottomUpRowsAreDrawnTopRowFirstAndStretched)
{
    MemoryCanvas canvas(8, 8, kBlack);
    const PackedDib dib = FourColours();
    // The result counts source rows, so it is 2 although four destination rows are filled. Each
    // source pixel covers a block of 2 x 2.
    EXPECT_EQ(StretchDIBits(canvas.dc.GetSafeHdc(), 0, 0, 4, 4, 0, 0, 2, 2, dib.bits(), dib.info(),
                            DIB_RGB_COLORS, SRCCOPY),
              2);
    // One point is checked in each block: (0, 0) and (3, 1) lie in the top blocks, which come from
    // the second stored row; (1, 3) and (3, 3) lie in the bottom blocks, which come from the
    // first.
    EXPECT_EQ(canvas.at(0, 0), kBlue);
    EXPECT_EQ(canvas.at(3, 1), kWhite);
    EXPECT_EQ(canvas.at(1, 3), kRed);
    EXPECT_EQ(canvas.at(3, 3), kGreen);
    EXPECT_EQ(canvas.at(4, 4), kBlack) << "nothing beyond the destination";

    // Top-down rows (a negative height) keep their stored order.
    PackedDib topDown = FourColours();
    // The header is changed inside the buffer because info() gives only a const view. Pixel bytes
    // stay the same, so a different picture can come only from the sign of the height.
    reinterpret_cast<BITMAPINFOHEADER*>(topDown.bytes.data())->biHeight = -2;
    StretchDIBits(canvas.dc.GetSafeHdc(), 4, 4, 2, 2, 0, 0, 2, 2, topDown.bits(), topDown.info(),
                  DIB_RGB_COLORS, SRCCOPY);
    // Drawn unscaled at (4, 4), the first stored row is now on top, so red is at (4, 4), and
    // white, the last pixel of the second row, is at (5, 5).
    EXPECT_EQ(canvas.at(4, 4), kRed);
    EXPECT_EQ(canvas.at(5, 5), kWhite);

    // The source rectangle's y counts from the bottom row of a bottom-up DIB: (0, 0, 2, 1) is
    // the red and green row.
    MemoryCanvas row(2, 1, kBlack);
    EXPECT_EQ(StretchDIBits(row.dc.GetSafeHdc(), 0, 0, 2, 1, 0, 0, 2, 1, dib.bits(), dib.info(),
                            DIB_RGB_COLORS, SRCCOPY),
              1);
    EXPECT_EQ(row.at(0, 0), kRed);
    EXPECT_EQ(row.at(1, 0), kGreen);
}

TEST(DibDrawTest, ColourTablesOfOneFourAndEightBitsAndThirtyTwoBitPixels)
{
    // RGBQUAD is ordered blue, green, red, reserved, so the entries are black, white, red and
    // green. The index bytes in the cases below refer to these positions.
    const std::vector<RGBQUAD> table = {{0, 0, 0, 0}, {255, 255, 255, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}};
    struct Case
    {
        const char* id;
        PackedDib dib;
        COLORREF left, right;
    };
    // The leftmost pixel sits in the highest bits of a byte. 0x40 is binary 01000000, giving index
    // 0 and then 1; 0x23 gives index 2 and then 3; at 8 bits each byte is one index. The 32-bit
    // row needs no padding, as its two pixels already fill 8 bytes.
    const Case cases[] = {
        {"1 bit", MakeDib(2, 1, 1, {table[0], table[1]}, {{0x40, 0, 0, 0}}), kBlack, kWhite},
        {"4 bits", MakeDib(2, 1, 4, table, {{0x23, 0, 0, 0}}), kRed, kGreen},
        {"8 bits", MakeDib(2, 1, 8, table, {{3, 1, 0, 0}}), kGreen, kWhite},
        {"32 bits", MakeDib(2, 1, 32, {}, {{255, 0, 0, 0, 0, 0, 255, 0}}), kBlue, kRed},
    };
    for (const Case& c : cases)
    {
        // The background is a colour that no case expects, so a pixel left undrawn fails even
        // where black is the right answer.
        MemoryCanvas canvas(2, 1, RGB(1, 2, 3));
        EXPECT_EQ(StretchDIBits(canvas.dc.GetSafeHdc(), 0, 0, 2, 1, 0, 0, 2, 1, c.dib.bits(), c.dib.info(),
                                DIB_RGB_COLORS, SRCCOPY),
                  1)
            << c.id;
        EXPECT_EQ(canvas.at(0, 0), c.left) << c.id;
        EXPECT_EQ(canvas.at(1, 0), c.right) << c.id;
    }
}

TEST(DibDrawTest, WhatCannotBeDrawnIsRefused)
{
    MemoryCanvas canvas(4, 4, kBlack);
    const HDC hdc = canvas.dc.GetSafeHdc();
    PackedDib dib = FourColours();
    // Each call spoils one argument of a drawing that would otherwise work: here the device
    // context, then the bits, then the source width. A refusal shows as 0 rows.
    EXPECT_EQ(StretchDIBits(nullptr, 0, 0, 2, 2, 0, 0, 2, 2, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY),
              0);
    EXPECT_EQ(StretchDIBits(hdc, 0, 0, 2, 2, 0, 0, 2, 2, nullptr, dib.info(), DIB_RGB_COLORS, SRCCOPY), 0);
    EXPECT_EQ(StretchDIBits(hdc, 0, 0, 2, 2, 0, 0, 0, 2, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY), 0);
    // PATCOPY paints with the brush alone and reads no source pixels, so it makes no sense for a
    // function that draws a bitmap.
    EXPECT_EQ(StretchDIBits(hdc, 0, 0, 2, 2, 0, 0, 2, 2, dib.bits(), dib.info(), DIB_RGB_COLORS, PATCOPY), 0)
        << "an operation without a source";
    // This changes the shared DIB for good, so the check has to come after those that need a valid
    // BI_RGB header. The last check builds a DIB of its own.
    reinterpret_cast<BITMAPINFOHEADER*>(dib.bytes.data())->biCompression = BI_RLE8;
    EXPECT_EQ(StretchDIBits(hdc, 0, 0, 2, 2, 0, 0, 2, 2, dib.bits(), dib.info(), DIB_RGB_COLORS, SRCCOPY), 0);
    // DIB_PAL_COLORS says that the table holds palette indices instead of colours. The DIB itself
    // is a well-formed 8-bit one, so the refusal is due to that flag.
    const PackedDib indexed = MakeDib(2, 1, 8, {{0, 0, 0, 0}}, {{0, 0, 0, 0}});
    EXPECT_EQ(
        StretchDIBits(hdc, 0, 0, 2, 1, 0, 0, 2, 1, indexed.bits(), indexed.info(), DIB_PAL_COLORS, SRCCOPY),
        0);
    EXPECT_EQ(canvas.count(kBlack), 16) << "nothing was drawn";
}

TEST(DibDrawTest, ImageSizeAndColourEntries)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = 131;
    header.biHeight = 72;
    header.biBitCount = 24;
    // 131 * 24 = 3144 bits are 393 bytes, rounded up to the next multiple of four, 396.
    // biSizeImage is still 0 here, so the size has to be computed.
    EXPECT_EQ(DibImageSize(&header), 396u * 72u) << "a 131-pixel row of 24 bits takes 396 bytes";
    EXPECT_EQ(DibColorEntries(&header), 0);
    // A size given in the header takes precedence over the computed 396 * 72 = 28512.
    header.biSizeImage = 1000;
    EXPECT_EQ(DibImageSize(&header), 1000u);
    // With biClrUsed at 0 the depth decides, 2 to the power of 4 being 16 entries; a count other
    // than 0, as set next, replaces that.
    header.biBitCount = 4;
    EXPECT_EQ(DibColorEntries(&header), 16);
    header.biClrUsed = 5;
    EXPECT_EQ(DibColorEntries(&header), 5);
    // biSizeImage still holds 1000, so a result of 0 shows that the header size is judged before
    // that field is believed.
    header.biSize = 12;
    EXPECT_EQ(DibImageSize(&header), 0u) << "an old 12-byte header";
}

TEST(DibDrawTest, PalettesKeepTheirEntriesAndMapNothing)
{
    // LOGPALETTE already contains one entry, so two more make room for three. A plain byte array
    // has no alignment of its own, hence the alignas before the cast.
    alignas(LOGPALETTE) BYTE block[sizeof(LOGPALETTE) + 2 * sizeof(PALETTEENTRY)] = {};
    auto* pLog = reinterpret_cast<LOGPALETTE*>(block);
    pLog->palVersion = 0x300;
    pLog->palNumEntries = 3;
    pLog->palPalEntry[2] = {10, 20, 30, 0};
    const HPALETTE hPal = CreatePalette(pLog);
    ASSERT_NE(hPal, nullptr);
    EXPECT_EQ(GetObjectType(hPal), static_cast<DWORD>(OBJ_PAL));
    // Without a buffer the call only reports how many entries the palette has.
    EXPECT_EQ(GetPaletteEntries(hPal, 0, 0, nullptr), 3u);
    PALETTEENTRY entries[4] = {};
    // Four entries are asked for from index 2, but a palette of three has just one left there, so
    // one is copied and counted.
    EXPECT_EQ(GetPaletteEntries(hPal, 2, 4, entries), 1u);
    EXPECT_EQ(entries[0].peGreen, 20);
    MemoryCanvas canvas(1, 1);
    EXPECT_EQ(SelectPalette(canvas.dc.GetSafeHdc(), hPal, TRUE), hPal);
    // Realizing reports how many entries were mapped to system colours; here none are.
    EXPECT_EQ(RealizePalette(canvas.dc.GetSafeHdc()), 0u);
    EXPECT_TRUE(DeleteObject(hPal));
    EXPECT_EQ(SelectPalette(canvas.dc.GetSafeHdc(), hPal, TRUE), nullptr) << "deleted";
    // The same block with a count of zero is refused, since a palette needs at least one entry.
    pLog->palNumEntries = 0;
    EXPECT_EQ(CreatePalette(pLog), nullptr);
}

TEST(DibDrawTest, BitmapResourcesArePackedDibs)
{
    // The test writes its files below this folder, so it stops here when the variable is not set.
    const char* pszHome = std::getenv("TARVIK_HOME");
    ASSERT_NE(pszHome, nullptr);
    const std::filesystem::path folder = std::filesystem::path(pszHome) / "dibres";
    // Resources are found by folder and file name: the folder stands for the type and the number
    // in the file name is the resource id.
    std::filesystem::create_directories(folder / "bitmaps");
    // bitmaps/7701.bmp: the four-colour DIB behind a file header.
    const PackedDib dib = FourColours();
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfSize = static_cast<DWORD>(sizeof file + dib.bytes.size());
    // The offset counts from the start of the file. There is no colour table, so the pixels follow
    // the two headers directly: 14 + 40 = 54.
    file.bfOffBits = static_cast<DWORD>(sizeof file + sizeof(BITMAPINFOHEADER));
    {
        // Both streams live in this block, so they are flushed and closed before the folder is
        // added and the files are read.
        std::ofstream out(folder / "bitmaps" / "7701.bmp", std::ios::binary);
        out.write(reinterpret_cast<const char*>(&file), sizeof file);
        out.write(reinterpret_cast<const char*>(dib.bytes.data()),
                  static_cast<std::streamsize>(dib.bytes.size()));
        std::ofstream broken(folder / "bitmaps" / "7703.bmp", std::ios::binary);
        broken << "no bitmap";
    }
    ASSERT_TRUE(AfxAddResourceFolder(folder.string().c_str()));
    // bitmaps/7702.png: made from the same pixels.
    {
        // Drawing the DIB onto a canvas and saving that gives the .png the same four colours, so
        // both formats can be checked against one picture.
        MemoryCanvas canvas(2, 2);
        StretchDIBits(canvas.dc.GetSafeHdc(), 0, 0, 2, 2, 0, 0, 2, 2, dib.bits(), dib.info(), DIB_RGB_COLORS,
                      SRCCOPY);
        ASSERT_TRUE(AfxSaveBitmapToFile(canvas.bitmap, (folder / "bitmaps" / "7702.png").string().c_str()));
    }

    const HRSRC hBmp = FindResource(nullptr, MAKEINTRESOURCE(7701), RT_BITMAP);
    ASSERT_NE(hBmp, nullptr);
    // Only the packed DIB counts, 56 bytes here, because a resource of type RT_BITMAP carries no
    // BITMAPFILEHEADER.
    EXPECT_EQ(SizeofResource(nullptr, hBmp), dib.bytes.size()) << "the file without its file header";
    const void* pBytes = LockResource(LoadResource(nullptr, hBmp));
    ASSERT_NE(pBytes, nullptr);
    EXPECT_EQ(std::memcmp(pBytes, dib.bytes.data(), dib.bytes.size()), 0);
    // The whole find, load and lock sequence is repeated, and the same address must come back.
    EXPECT_EQ(LockResource(LoadResource(nullptr, FindResource(nullptr, MAKEINTRESOURCE(7701), RT_BITMAP))),
              pBytes)
        << "loaded once, kept";

    const HRSRC hPng = FindResource(nullptr, MAKEINTRESOURCE(7702), RT_BITMAP);
    ASSERT_NE(hPng, nullptr);
    const auto* pInfo = static_cast<const BITMAPINFO*>(LockResource(LoadResource(nullptr, hPng)));
    EXPECT_EQ(pInfo->bmiHeader.biBitCount, 32);
    EXPECT_EQ(pInfo->bmiHeader.biHeight, 2) << "bottom-up";
    MemoryCanvas canvas(2, 2, kBlack);
    // The pixels begin 40 bytes in, right after the header, as a 32-bit DIB has no colour table.
    // Drawing them shows that the rows are bottom-up in fact as well as in the header.
    StretchDIBits(canvas.dc.GetSafeHdc(), 0, 0, 2, 2, 0, 0, 2, 2, reinterpret_cast<const BYTE*>(pInfo) + 40,
                  pInfo, DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(canvas.at(0, 0), kBlue);
    EXPECT_EQ(canvas.at(1, 1), kGreen);

    ::SetLastError(0);
    // The last error was cleared just before, so the code checked next comes from this call. A
    // file with unreadable contents is reported as a missing name.
    EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(7703), RT_BITMAP), nullptr) << "not a bitmap file";
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(7799), RT_BITMAP), nullptr);
    // Id 7701 does exist, so this lookup fails on the type, and the error code must tell that
    // apart from a missing name.
    EXPECT_EQ(FindResource(nullptr, MAKEINTRESOURCE(7701), MAKEINTRESOURCE(6)), nullptr)
        << "not a bitmap type";
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    EXPECT_EQ(SizeofResource(nullptr, nullptr), 0u);
    // FALSE is no failure here: in Win32 this function releases nothing, and the resource stays
    // loaded.
    EXPECT_FALSE(FreeResource(LoadResource(nullptr, hBmp)));
    // The manager is one object for the whole process, so the folder would otherwise still be
    // searched by later tests.
    CResourceManager::Instance().RemoveAllFolders();
}
