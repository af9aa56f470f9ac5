// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Tests of CArchive: the MFC byte layout, the ANSI code page, objects and classes, and archives
// that end early or carry impossible lengths.
#include "core/CArchive.h"
#include "core/CFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using tarvik::test::MakeTempFolder;
using tarvik::test::ReadFile;
using tarvik::test::WriteFile;

namespace
{
// Checks what CArchive writes and reads against bytes spelled out by hand, using real files in
// temporary folders. Many tests pass a lambda to stored(), which returns the bytes an archive
// produced, then give bytes to loaded(), which runs a reading archive over them. archiveFailure()
// builds on loaded() and turns a thrown CArchiveException into its cause. The two serializable
// classes supply the objects for the class, schema and reference tests. An archive buffers what it
// stores, so it has to be closed, flushed or destroyed before its file is measured or read back.
class ArchiveTestSite : public CObject
{
    DECLARE_SERIAL(ArchiveTestSite)
public:
    void Serialize(CArchive& ar) override
    {
        // Both branches take the fields in the same order, since the stored bytes carry no field
        // names: a port read first would swallow the start of the string.
        if (ar.IsStoring())
            ar << m_strName << m_nPort;
        else
            ar >> m_strName >> m_nPort;
    }
    CString m_strName;
    int m_nPort = 21;
};

class ArchiveTestVersioned : public CObject
{
    DECLARE_SERIAL(ArchiveTestVersioned)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
            m_nLoadedSchema = ar.GetObjectSchema();
    }
    UINT m_nLoadedSchema = 0;
};

// The schema number is part of the stored class record. ArchiveTestSite accepts just its own 1,
// while VERSIONABLE_SCHEMA lets the other class load records whose schema differs from its 3.
IMPLEMENT_SERIAL(ArchiveTestSite, CObject, 1)
IMPLEMENT_SERIAL(ArchiveTestVersioned, CObject, VERSIONABLE_SCHEMA | 3)

const char* const kHeader = "Drusk Software Solutions - StoreObject";

// Takes ints so that values such as 0xFF and character literals fit one list; zero bytes are kept
// like the others.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}

// Stores through a fresh archive into a file and returns the file's bytes.
std::string stored(const std::function<void(CArchive&)>& write)
{
    const std::string path = MakeTempFolder("store") + "/archive.bin";
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    file.Close();
    return ReadFile(path);
}

// Loads the given bytes through a fresh archive.
void loaded(const std::string& data, const std::function<void(CArchive&)>& read)
{
    const std::string path = MakeTempFolder("load") + "/archive.bin";
    // ASSERT_TRUE leaves only this function, which has to return void for it. After a failed write
    // the caller goes on, although read was never called.
    ASSERT_TRUE(WriteFile(path, data));
    CFile file(path.c_str(), CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    read(ar);
}

// The cause of the CArchiveException that read throws; -1 when it throws none.
int archiveFailure(const std::string& data, const std::function<void(CArchive&)>& read)
{
    int cause = -1;
    loaded(data,
           [&](CArchive& ar)
           {
               try
               {
                   read(ar);
               }
               catch (CArchiveException* e)
               {
                   cause = e->m_cause;
                   e->Delete();
               }
           });
    return cause;
}
} // namespace

// Lengths below 255 take one byte. From 255 to 65533, 0xFF is followed by two bytes, low byte
// first: 300 is 0x012C, so FF 2C 01. From 65534 on, FF FF FF is followed by four bytes: 70000 is
// 0x00011170, so 70 11 01 00.
TEST(ArchiveTest, StringLengthPrefixes)
{
    struct Case
    {
        size_t length;
        std::string prefix;
    } const cases[] = {
        {0, bytes({0x00})},
        {38, bytes({0x26})},
        {254, bytes({0xFE})},
        {255, bytes({0xFF, 0xFF, 0x00})},
        {300, bytes({0xFF, 0x2C, 0x01})},
        {65533, bytes({0xFF, 0xFD, 0xFF})},
        {65534, bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})}, // 0xFFFE would mark UTF-16
        {70000, bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases)
    {
        const CString text(c.length == 38 ? std::string(kHeader) : std::string(c.length, 'x'));
        const std::string data = stored([&](CArchive& ar) { ar << text; });
        ASSERT_EQ(data.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(data.substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(data.substr(c.prefix.size()), text.str()) << c.length;
        CString back;
        loaded(data, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(back, text) << c.length;
    }
}

TEST(ArchiveTest, ValuesAreLittleEndian)
{
    // Each value takes the width of its type, with no padding or type tag between them, 47 bytes
    // in all. 1.5f has the bit pattern 0x3FC00000 and is stored as 00 00 C0 3F; true takes one
    // byte but BOOL(TRUE) four.
    const std::string data = stored(
        [](CArchive& ar)
        {
            ar << BYTE(1) << WORD(0x0203) << int(-2) << DWORD(0x04050607) << short(-3) << true << BOOL(TRUE)
               << 1.5f << 2.25 << LONGLONG(-4) << ULONGLONG(0x0102030405060708ull) << 'c';
        });
    const std::string expected =
        bytes({0x01, 0x03, 0x02, 0xFE, 0xFF, 0xFF, 0xFF, 0x07, 0x06, 0x05, 0x04, 0xFD, 0xFF, 0x01, 0x01, 0x00,
               0x00, 0x00, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x40, 0xFC, 0xFF,
               0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 'c'});
    EXPECT_EQ(data, expected);
    loaded(data,
           [](CArchive& ar)
           {
               BYTE by;
               WORD w;
               int i;
               DWORD d;
               short sh;
               bool b;
               BOOL bb;
               float f;
               double db;
               LONGLONG ll;
               ULONGLONG ull;
               char ch;
               ar >> by >> w >> i >> d >> sh >> b >> bb >> f >> db >> ll >> ull >> ch;
               EXPECT_EQ(by, 1);
               EXPECT_EQ(w, 0x0203);
               EXPECT_EQ(i, -2);
               EXPECT_EQ(d, 0x04050607u);
               EXPECT_EQ(sh, -3);
               EXPECT_TRUE(b);
               EXPECT_EQ(bb, TRUE);
               EXPECT_EQ(f, 1.5f);
               EXPECT_EQ(db, 2.25);
               EXPECT_EQ(ll, -4);
               EXPECT_EQ(ull, 0x0102030405060708ull);
               EXPECT_EQ(ch, 'c');
               EXPECT_TRUE(ar.IsBufferEmpty());
           });
}

TEST(ArchiveTest, StringsUseTheAnsiCodePage)
{
    const std::string data = stored([](CArchive& ar) { ar << CString("Grüße € 日本"); });
    // The leading 10 counts code page bytes, not the UTF-8 bytes of the literal: ü, ß and € take
    // one byte each, and the two characters Windows-1252 lacks become one question mark each.
    EXPECT_EQ(data, bytes({10, 'G', 'r', 0xFC, 0xDF, 'e', ' ', 0x80, ' ', '?', '?'}));
    // Every byte, the five unassigned ones too, comes back as the same byte.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string raw = bytes({0xFF, 0xFF, 0x00}) + all;
    CString text;
    loaded(raw, [&](CArchive& ar) { ar >> text; });
    EXPECT_EQ(stored([&](CArchive& ar) { ar << text; }), raw);
    // Strings marked as UTF-16 are read as well.
    loaded(bytes({0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 0xE9, 0, 0xAC, 0x20}), [&](CArchive& ar) { ar >> text; });
    // After the mark FF FE FF comes the count 3, then three 16-bit units, low byte first: 0x0061,
    // 0x00E9 and 0x20AC.
    EXPECT_EQ(text, "aé€");
}

TEST(ArchiveTest, LosslessStringsTakeTheUtf16FormOnlyForTextsTheCodePageLacks)
{
    // Text that Windows-1252 holds: the ANSI form, as operator<< writes it.
    EXPECT_EQ(stored([](CArchive& ar) { ar.WriteStringLossless(CString("Grüße €")); }),
              stored([](CArchive& ar) { ar << CString("Grüße €"); }));
    // Text it lacks (and a character outside the basic plane): the UTF-16 form, read back whole.
    const std::string data =
        stored([](CArchive& ar) { ar.WriteStringLossless(CString("a日\xF0\x9F\x98\x80")); });
    // The count 4 is in UTF-16 units, not characters: 日 is the unit 0x65E5, and the last
    // character, U+1F600, takes the surrogate pair 0xD83D, 0xDE00.
    EXPECT_EQ(data, bytes({0xFF, 0xFE, 0xFF, 0x04, 'a', 0, 0xE5, 0x65, 0x3D, 0xD8, 0x00, 0xDE}));
    CString text;
    loaded(data, [&](CArchive& ar) { ar >> text; });
    EXPECT_EQ(text, "a日\xF0\x9F\x98\x80");
    // A long one takes the long length prefix after the mark.
    const CString longText = CString(std::string(300, 'x').c_str()) + "日";
    const std::string longData = stored([&](CArchive& ar) { ar.WriteStringLossless(longText); });
    // The 301 units are 0x012D, so FF 2D 01 follows the mark FF FE FF.
    EXPECT_EQ(longData.substr(0, 6), bytes({0xFF, 0xFE, 0xFF, 0xFF, 0x2D, 0x01}));
    loaded(longData, [&](CArchive& ar) { ar >> text; });
    EXPECT_EQ(text, longText);
}

TEST(ArchiveTest, TruncatedFileThrowsEndOfFileAfterTheCompleteRecords)
{
    // A site list: header, then records of (name, port, description) back to back.
    const std::string path = MakeTempFolder("truncated") + "/sites.dat";
    std::vector<ULONGLONG> recordEnds;
    {
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, 4096);
        ar << CString(kHeader);
        for (int i = 0; i < 3; ++i)
        {
            ar << CString("site ") + CString(std::string(1, char('A' + i))) << 21 + i
               << CString(std::string(300, 'd'));
            // Without the flush the record could still sit in the 4096-byte buffer, and
            // GetPosition would not give its end. The header takes 39 bytes and each record 7 + 4
            // + 303 = 314, so the ends are 353, 667 and 981.
            ar.Flush();
            recordEnds.push_back(file.GetPosition());
        }
        ar.Close();
    }
    const std::string full = ReadFile(path);
    ASSERT_EQ(full.substr(0, 1), bytes({0x26}));
    const std::string cutPath = path + ".cut";
    // Starts at 39, the shortest length that holds the whole header, and stops one byte short of
    // the full file, so the third record is incomplete in every cut.
    for (size_t cut = 39; cut < full.size(); ++cut)
    {
        const size_t complete =
            std::count_if(recordEnds.begin(), recordEnds.end(), [&](ULONGLONG end) { return end <= cut; });
        int read = 0;
        int cause = -1;
        ASSERT_TRUE(WriteFile(cutPath, full.substr(0, cut)));
        CFile file(cutPath.c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CString header;
        ar >> header;
        ASSERT_EQ(header, kHeader);
        try
        {
            // Both conditions are needed: the file may be at its end while bytes still wait in the
            // buffer, or the buffer may be used up while the file has more.
            while (!ar.IsBufferEmpty() || file.GetPosition() < file.GetLength())
            {
                CString name, description;
                int port;
                ar >> name >> port >> description;
                ++read;
            }
        }
        catch (CArchiveException* e)
        {
            cause = e->m_cause;
            e->Delete();
        }
        // At these lengths the data stops exactly between records, so the loop ends by its
        // condition and nothing is thrown. The third end is the full size, which no cut reaches.
        const bool atRecordEnd = cut == 39 || cut == recordEnds[0] || cut == recordEnds[1];
        EXPECT_EQ(read, static_cast<int>(complete)) << "cut at " << cut;
        EXPECT_EQ(cause, atRecordEnd ? -1 : int(CArchiveException::endOfFile)) << "cut at " << cut;
    }
}

// The 64-bit length is 2^32, announced by FF, FFFF and FFFFFFFF in turn, and is refused as a
// number. The corrupt length 0x7FFFFFF0 is accepted as one, so that read fails later, when the
// three bytes present run out.
TEST(ArchiveTest, ImpossibleLengthsAreRefused)
{
    const auto readString = [](CArchive& ar)
    {
        CString s;
        ar >> s;
    };
    // A 64-bit length past what a string can hold.
    EXPECT_EQ(
        archiveFailure(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 0, 0, 0}), readString),
        CArchiveException::badIndex);
    // Two UTF-16 marks in a row.
    EXPECT_EQ(archiveFailure(bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 1, 'a', 0}), readString),
              CArchiveException::badIndex);
    // A corrupt but possible length: the data simply ends.
    EXPECT_EQ(archiveFailure(bytes({0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0x7F, 'a', 'b', 'c'}), readString),
              CArchiveException::endOfFile);
    EXPECT_EQ(archiveFailure(bytes({0xFF, 0x2C}), readString), CArchiveException::endOfFile);
}

TEST(ArchiveTest, ObjectsCarryClassNamesAndReferences)
{
    ArchiveTestSite a, b;
    a.m_strName = "alpha";
    a.m_nPort = 2121;
    b.m_strName = "beta";
    const std::string data =
        stored([&](CArchive& ar) { ar << &a << &a << &b << static_cast<CObject*>(nullptr); });
    // Classes and objects share one numbering: the class gets index 1 and a gets 2. The first
    // object brings the tag FFFF, schema 1, the name length 15 and the name; b then refers to the
    // class as 0x8000 | 1. The port 2121 is 0x0849, stored as 49 08 00 00.
    const std::string expected = bytes({0xFF, 0xFF, 0x01, 0x00, 0x0F, 0x00}) + "ArchiveTestSite" +
                                 bytes({5}) + "alpha" +
                                 bytes({0x49, 0x08, 0, 0}) + // new class, then object a
                                 bytes({0x02, 0x00}) +       // a again: index 2
                                 bytes({0x01, 0x80, 4}) + "beta" + bytes({21, 0, 0, 0}) + // class index 1
                                 bytes({0x00, 0x00});                                     // null
    EXPECT_EQ(data, expected);

    loaded(data,
           [](CArchive& ar)
           {
               ArchiveTestSite *p1, *p2, *p3, *p4;
               ar >> p1 >> p2 >> p3 >> p4;
               ASSERT_NE(p1, nullptr);
               ASSERT_NE(p3, nullptr);
               EXPECT_EQ(p1, p2); // one object stored twice is read as one object
               EXPECT_NE(p1, p3);
               EXPECT_EQ(p4, nullptr);
               EXPECT_EQ(p1->m_strName, "alpha");
               EXPECT_EQ(p1->m_nPort, 2121);
               EXPECT_EQ(p3->m_strName, "beta");
               // p2 points to the same object as p1, so deleting it too would free that object
               // twice.
               delete p1;
               delete p3;
           });
}

TEST(ArchiveTest, ClassAndSchemaChecks)
{
    // Builds the header of a new class by hand. Schema and name length get a zero high byte, so
    // both must stay below 256.
    const auto classRecord = [](const std::string& name, int schema) {
        return bytes({0xFF, 0xFF, schema, 0, static_cast<int>(name.size()), 0}) + name;
    };
    const std::string siteData = bytes({0, 0x15, 0, 0, 0});
    struct Case
    {
        const char* id;
        std::string data;
        const CRuntimeClass* requested;
        int cause;
    } const cases[] = {
        {"other schema", classRecord("ArchiveTestSite", 2) + siteData, nullptr, CArchiveException::badSchema},
        {"unknown class", classRecord("NoSuchClass", 1) + siteData, nullptr, CArchiveException::badClass},
        {"not serializable", classRecord("CObject", 0xFF), nullptr, CArchiveException::badClass},
        {"wrong kind", classRecord("ArchiveTestSite", 1) + siteData, RUNTIME_CLASS(ArchiveTestVersioned),
         CArchiveException::badClass},
        {"unknown object index", bytes({0x09, 0x00}), nullptr, CArchiveException::badIndex},
        {"unknown class index", bytes({0x05, 0x80}), nullptr, CArchiveException::badIndex},
        {"short class name", bytes({0xFF, 0xFF, 1, 0, 15, 0}) + "Archive", nullptr,
         CArchiveException::endOfFile},
    };
    // The delete matters when a read wrongly succeeds: the object is freed, the cause stays -1 and
    // the check fails.
    for (const Case& c : cases)
        EXPECT_EQ(archiveFailure(c.data, [&](CArchive& ar) { delete ar.ReadObject(c.requested); }), c.cause)
            << c.id;

    // A versionable class takes any schema and tells its Serialize which one it got.
    loaded(classRecord("ArchiveTestVersioned", 7),
           [](CArchive& ar)
           {
               ArchiveTestVersioned* p = nullptr;
               ar >> p;
               ASSERT_NE(p, nullptr);
               EXPECT_EQ(p->m_nLoadedSchema, 7u);
               delete p;
           });
}

TEST(ArchiveTest, CountsAndTextLines)
{
    const std::string data = stored(
        [](CArchive& ar)
        {
            // Counts below 0xFFFF take two bytes. 0xFFFF announces a four-byte count, so the value
            // 0xFFFF itself needs the long form: FF FF, then FF FF 00 00.
            ar.WriteCount(5);
            ar.WriteCount(0xFFFF);
            ar.WriteCount(70000);
            ar.WriteString("first\r\nsecond\nlast");
        });
    EXPECT_EQ(data, bytes({5, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0x70, 0x11, 1, 0}) +
                        "first\r\nsecond\nlast");
    loaded(data,
           [](CArchive& ar)
           {
               EXPECT_EQ(ar.ReadCount(), 5u);
               EXPECT_EQ(ar.ReadCount(), 0xFFFFu);
               EXPECT_EQ(ar.ReadCount(), 70000u);
               CString line;
               // The CString form drops the line end, here CR and LF, while the buffer form below
               // keeps its line feed. A last line without a line end still counts; the call after
               // it returns FALSE.
               EXPECT_TRUE(ar.ReadString(line));
               EXPECT_EQ(line, "first");
               char buf[16];
               EXPECT_STREQ(ar.ReadString(buf, sizeof buf), "second\n");
               EXPECT_TRUE(ar.ReadString(line));
               EXPECT_EQ(line, "last");
               EXPECT_FALSE(ar.ReadString(line));
           });
}

TEST(ArchiveTest, WrongDirectionAndFlushPosition)
{
    EXPECT_EQ(archiveFailure(bytes({1, 2, 3, 4, 5}), [](CArchive& ar) { ar << 1; }),
              CArchiveException::readOnly);
    loaded(bytes({1, 0, 0, 0, 2, 0, 0, 0}),
           [](CArchive& ar)
           {
               int first;
               ar >> first;
               ar.Flush(); // the file moves back to the first byte not yet consumed
               EXPECT_EQ(ar.GetFile()->GetPosition(), 4u);
           });
    const std::string path = MakeTempFolder("direction") + "/a.bin";
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    {
        // The block makes the archive's destructor run before the length is checked, while the
        // file still exists.
        CArchive ar(&file, CArchive::store);
        try
        {
            int i;
            ar >> i;
            ADD_FAILURE() << "no exception";
        }
        catch (CArchiveException* e)
        {
            EXPECT_EQ(e->m_cause, CArchiveException::writeOnly);
            e->Delete();
        }
        ar << 7; // not closed: the destructor writes the buffer
    }
    EXPECT_EQ(file.GetLength(), 4u);
}
