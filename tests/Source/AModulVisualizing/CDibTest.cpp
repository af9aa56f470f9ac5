// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CDib: a module picture attached over the program's bitmap resource (131 by 72, 24
// bits, no colour table and no palette) and painted stretched; the image size computed when the
// header gives none; a header that is not 40 bytes; a colour table's palette; the three kinds of
// header ownership; an empty object.
#include "AModulVisualizing/CDib.h"

#include "Source/ProgramResourcesTest.h"
#include "platform/ui/MemoryCanvas.h"

#include "core/WinMemory.h"
#include "ui/CResourceManager.h"

#include <cstring>
#include <vector>

namespace
{
// Supplies the two image sources the tests attach: a bitmap resource of the program, used in
// place, and a small packed DIB assembled in memory. What AttachPacked is given besides the
// header, a flag and sometimes a global handle, settles which of the three ownership kinds the
// object reports.
class CDibTest : public ProgramResourcesTest
{
protected:
    static BITMAPINFOHEADER* Resource(UINT nId)
    {
        // A null module means the program's own file. The locked pointer refers to the loaded
        // resource itself and is not the caller's to free, which is why the test attaches it with
        // FALSE.
        HRSRC hResource = ::FindResource(nullptr, MAKEINTRESOURCE(nId), RT_BITMAP);
        return static_cast<BITMAPINFOHEADER*>(::LockResource(::LoadResource(nullptr, hResource)));
    }
    // A packed 2 x 1 DIB of 8 bits with four colours (blue, green, red, white), pixels 2 and 3.
    static std::vector<BYTE> EightBits()
    {
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = 2;
        header.biHeight = 1;
        header.biPlanes = 1;
        header.biBitCount = 8;
        // For 8 bits a count of 0 would mean the full 256 colours, a table of 1024 bytes instead
        // of 16, and the pixels would be looked for far behind the end of this block.
        header.biClrUsed = 4;
        std::vector<BYTE> bytes(sizeof header);
        std::memcpy(bytes.data(), &header, sizeof header);
        for (const RGBQUAD& q :
             {RGBQUAD{255, 0, 0, 0}, RGBQUAD{0, 255, 0, 0}, RGBQUAD{0, 0, 255, 0}, RGBQUAD{255, 255, 255, 0}})
            bytes.insert(bytes.end(), {q.rgbBlue, q.rgbGreen, q.rgbRed, q.rgbReserved});
        // Two index bytes and two bytes of padding, as a DIB row ends on a 4-byte boundary. The
        // block is 40 + 16 + 4 = 60 bytes long.
        bytes.insert(bytes.end(), {2, 3, 0, 0});
        return bytes;
    }
};
} // namespace

TEST_F(CDibTest, AModulePictureIsAttachedOverItsResourceAndPaintedStretched)
{
    BITMAPINFOHEADER* pHeader = Resource(5330);
    ASSERT_NE(pHeader, nullptr);
    CDib dib;
    ASSERT_TRUE(dib.AttachPacked(pHeader, FALSE, nullptr));
    EXPECT_EQ(dib.GetPixelSize(), CSize(131, 72));
    EXPECT_EQ(dib.GetHeader(), pHeader);
    EXPECT_EQ(dib.GetHeaderOwnership(), CDib::kNotOwned);
    EXPECT_EQ(dib.GetColorEntries(), 0);
    EXPECT_EQ(dib.GetPalette(), nullptr) << "24 bits: no palette";
    EXPECT_EQ(dib.GetImage(), reinterpret_cast<const BYTE*>(pHeader) + 40) << "the rows behind the header";
    // 131 pixels of 3 bytes are 393 bytes, rounded up to 396; with 72 rows that makes 28512.
    EXPECT_EQ(dib.GetImageSize(), 396u * 72u) << "a row of 131 pixels takes 396 bytes";

    MemoryCanvas canvas(300, 200, RGB(1, 2, 3));
    EXPECT_EQ(dib.SelectOwnPalette(&canvas.dc, TRUE), 0u);
    ASSERT_TRUE(dib.PaintStretched(&canvas.dc, 10, 20, 131, 72));
    // Painted at its own size from (10, 20), the picture has its pixel (60, 5) here.
    EXPECT_EQ(canvas.at(10 + 60, 20 + 5), RGB(214, 188, 140)) << "the tan band";
    EXPECT_EQ(canvas.at(9, 25), RGB(1, 2, 3)) << "nothing beyond the rectangle";
    EXPECT_EQ(canvas.dc.GetStretchBltMode(), COLORONCOLOR);
    // Stretched to twice its size.
    ASSERT_TRUE(dib.PaintStretched(&canvas.dc, 0, 0, 262, 144));
    // At twice the size the point (120, 10) falls on the picture's pixel (60, 5) again, the same
    // tan as before; (40, 100) falls on (20, 50).
    EXPECT_EQ(canvas.at(120, 10), RGB(214, 188, 140));
    EXPECT_EQ(canvas.at(40, 100), RGB(238, 238, 230)) << "the light panel below the band";
}

TEST_F(CDibTest, MetricsColourTablesAndHeadersThatAreNotFortyBytes)
{
    std::vector<BYTE> bytes = EightBits();
    auto* pHeader = reinterpret_cast<BITMAPINFOHEADER*>(bytes.data());
    CDib dib;
    ASSERT_TRUE(dib.AttachPacked(pHeader, FALSE));
    EXPECT_EQ(dib.GetColorEntries(), 4);
    EXPECT_EQ(dib.GetImageSize(), 4u) << "computed: one row padded to 4 bytes";
    EXPECT_EQ(dib.GetColorTable(), reinterpret_cast<const RGBQUAD*>(bytes.data() + 40));
    // The pixels start behind the header and four table entries of 4 bytes each, at offset 56.
    EXPECT_EQ(dib.GetImage(), bytes.data() + 40 + 16);
    ASSERT_NE(dib.GetPalette(), nullptr);
    PALETTEENTRY entries[4] = {};
    ASSERT_EQ(::GetPaletteEntries(dib.GetPalette(), 0, 4, entries), 4u);
    EXPECT_EQ(entries[0].peBlue, 255) << "blue, green, red become red, green, blue";
    EXPECT_EQ(entries[2].peRed, 255);
    MemoryCanvas canvas(2, 1);
    EXPECT_EQ(dib.SelectOwnPalette(&canvas.dc, FALSE), 0u) << "a true-colour display maps nothing";
    dib.PaintStretched(&canvas.dc, 0, 0, 2, 1);
    // The pixel's index 2 picks the red entry and the next one's index 3 the white one, so the
    // colours come from the table.
    EXPECT_EQ(canvas.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.at(1, 0), RGB(255, 255, 255));

    // A 12-byte header: refused, the header and its ownership kept, nothing else.
    pHeader->biSize = 12;
    // The object still holds the first attachment, with its palette and image pointer. The null
    // results below show that a refused header also clears what came from the earlier one.
    EXPECT_FALSE(dib.AttachPacked(pHeader, FALSE));
    EXPECT_EQ(dib.GetHeader(), pHeader);
    EXPECT_EQ(dib.GetHeaderOwnership(), CDib::kNotOwned);
    EXPECT_EQ(dib.GetImage(), nullptr);
    EXPECT_EQ(dib.GetColorTable(), nullptr);
    EXPECT_EQ(dib.GetPalette(), nullptr);
    EXPECT_EQ(dib.GetImageSize(), 0u);

    // The header lies in the vector, which frees it itself; as it is not owned, the release only
    // forgets it.
    dib.ReleaseAll();
    EXPECT_EQ(dib.GetPixelSize(), CSize(0, 0));
    EXPECT_FALSE(dib.PaintStretched(&canvas.dc, 0, 0, 2, 1)) << "no header";
    EXPECT_EQ(dib.SelectOwnPalette(&canvas.dc, FALSE), 0u);
}

TEST_F(CDibTest, AnOwnedHeaderIsFreedWithTheObject)
{
    const std::vector<BYTE> bytes = EightBits();
    {
        // With TRUE and no global handle the object takes over this array, so the test itself has
        // no delete for it.
        auto* pBlock = new BYTE[bytes.size()];
        std::memcpy(pBlock, bytes.data(), bytes.size());
        CDib dib;
        ASSERT_TRUE(dib.AttachPacked(reinterpret_cast<BITMAPINFOHEADER*>(pBlock), TRUE));
        EXPECT_EQ(dib.GetHeaderOwnership(), CDib::kOwned);
    } // freed here (the sanitizer builds see a leak otherwise)

    // For a movable block the handle and the locked address differ, so the object needs both: the
    // address to read the picture and the handle to unlock and free it.
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    void* pLocked = ::GlobalLock(hBlock);
    std::memcpy(pLocked, bytes.data(), bytes.size());
    CDib dib;
    ASSERT_TRUE(dib.AttachPacked(static_cast<BITMAPINFOHEADER*>(pLocked), TRUE, hBlock));
    EXPECT_EQ(dib.GetHeaderOwnership(), CDib::kGlobalOwned);
    dib.ReleaseAll();
    // GlobalSize gives 0 for a handle that is no longer valid, which makes the release visible
    // from outside.
    EXPECT_EQ(::GlobalSize(hBlock), 0u) << "the global block was unlocked and freed";
    EXPECT_EQ(dib.GetHeader(), nullptr);
}
