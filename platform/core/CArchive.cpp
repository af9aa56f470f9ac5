// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Platform core: CArchive (layout in CArchive.h).
#include "core/CArchive.h"
#include "core/Diagnostics.h"
#include "core/Utf8.h"

#include <climits>
#include <cstring>
#include <exception>

namespace
{
// Moves typed values, strings and object graphs between memory and a CFile through one buffer,
// which holds unwritten bytes when storing and bytes read ahead when loading. Values pass through
// Write or readExactly, and every error leaves through fail as a thrown CArchiveException. Objects
// and classes are numbered in the order they first appear; the store map and the load array must
// count in the same order, or later references resolve to the wrong entry. Close flushes and
// detaches, after which reads and writes throw.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr WORD kMaxMapCount = 0x7FFE; // indexes above this need the 32-bit tag
constexpr size_t kChunk = 1 << 16;    // strings are read in pieces of this size
constexpr size_t kMaxClassName = 255;

// Appends to out, so the caller can convert a long text in pieces. The pair 0xD83D 0xDE00 gives
// 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
void utf16ToUtf8(std::string& out, const unsigned char* p, size_t units)
{
    for (size_t i = 0; i < units; ++i)
    {
        DWORD c = p[2 * i] | (p[2 * i + 1] << 8);
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units)
        {
            const DWORD low = p[2 * i + 2] | (p[2 * i + 3] << 8);
            if (low >= 0xDC00 && low < 0xE000)
            {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        // A surrogate that was not joined to a partner above has no UTF-8 form, so U+FFFD takes
        // its place.
        if (c >= 0xD800 && c < 0xE000)
            c = 0xFFFD;
        char buf[4];
        out.append(buf, static_cast<size_t>(AfxUtf8Encode(c, buf)));
    }
}
} // namespace

// ---- Set-up and buffering -----------------------------------------------------------------------
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), m_nBufSize(nBufSize >= 128 ? static_cast<size_t>(nBufSize) : 128),
      m_nUncaughtAtStart(std::uncaught_exceptions())
{
    // Sizes below 128, negative ones included, were raised to 128 in the initializer list.
    m_buffer.reserve(m_nBufSize);
}

CArchive::~CArchive()
{
    // The count is compared with the one at construction, not with zero, so an archive created
    // while another exception is already unwinding still writes its data. A closed or aborted
    // archive has no file and stops at the first test.
    if (!m_pFile || IsLoading() || (m_nMode & bNoFlushOnDelete) ||
        std::uncaught_exceptions() > m_nUncaughtAtStart)
        return;
    try
    {
        writeBuffer();
    }
    catch (CException* e)
    {
        // A destructor cannot throw; writers that care about errors call Close.
        TRACE("CArchive: buffered data for %s was not written\n", m_pFile->GetFilePath());
        e->Delete();
    }
}

void CArchive::fail(int cause) const
{
    // Thrown as a pointer in the MFC manner, so whoever catches it for good must call Delete. The
    // path is left out once the archive is detached.
    throw new CArchiveException(cause, m_pFile ? m_pFile->GetFilePath().GetString() : nullptr);
}

void CArchive::toLittleEndian(const void* from, void* to, size_t size)
{
    // Values are kept in host order; this platform only runs on little-endian machines.
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "CArchive assumes a little-endian host");
    // A plain byte copy serves both directions and needs no alignment of either side.
    std::memcpy(to, from, size);
}

void CArchive::writeBuffer()
{
    if (!m_buffer.empty())
    {
        // Cleared first: a failed write must not be repeated by the destructor.
        std::vector<unsigned char> pending;
        pending.swap(m_buffer);
        m_buffer.reserve(m_nBufSize);
        m_pFile->Write(pending.data(), static_cast<UINT>(pending.size()));
    }
}

bool CArchive::fillBuffer()
{
    // Sized to the full capacity for the read, then cut to the bytes received. At the end of the
    // file that leaves an empty buffer with position 0, which the callers treat as nothing left.
    m_buffer.resize(m_nBufSize);
    const UINT n = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_nBufSize));
    m_buffer.resize(n);
    m_nBufPos = 0;
    return n > 0;
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (!m_pFile)
        fail(CArchiveException::genericException);
    if (IsStoring())
        fail(CArchiveException::writeOnly);
    unsigned char* out = static_cast<unsigned char*>(lpBuf);
    UINT done = 0;
    while (done < nMax)
    {
        // With a 4096-byte buffer and 100 bytes left in it, a request for 5000 copies those 100
        // first; the other 4900 then bypass the buffer. A request for 300 would refill the buffer
        // and take 200 from it.
        if (m_nBufPos >= m_buffer.size())
        {
            if (nMax - done >= m_nBufSize) // large reads go straight to the file
            {
                const UINT n = m_pFile->Read(out + done, nMax - done);
                done += n;
                // A single direct read ends the call, so a short count is reported as it is. The
                // buffer is fully consumed here, which keeps the file position and the archive
                // position equal.
                break;
            }
            if (!fillBuffer())
                break;
        }
        const size_t n = std::min<size_t>(m_buffer.size() - m_nBufPos, nMax - done);
        std::memcpy(out + done, m_buffer.data() + m_nBufPos, n);
        m_nBufPos += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::readExactly(void* lpBuf, size_t nCount)
{
    // A partial read counts as failure; the bytes that did arrive are already consumed.
    if (Read(lpBuf, static_cast<UINT>(nCount)) != nCount)
        fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (!m_pFile)
        fail(CArchiveException::genericException);
    if (IsLoading())
        fail(CArchiveException::readOnly);
    const unsigned char* in = static_cast<const unsigned char*>(lpBuf);
    if (m_buffer.size() + nMax > m_nBufSize)
    {
        // Older bytes must reach the file before the new ones, whether those are then written
        // directly or buffered. With 4000 of 4096 bytes used, a write of 200 sends the 4000 and
        // buffers the 200.
        writeBuffer();
        if (nMax >= m_nBufSize)
        {
            m_pFile->Write(in, nMax);
            return;
        }
    }
    m_buffer.insert(m_buffer.end(), in, in + nMax);
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsStoring())
    {
        writeBuffer();
        return;
    }
    // Undoes the read-ahead: with 4096 bytes read and 100 consumed, the file moves back 3996
    // bytes, so other code can continue reading from it at the right place.
    if (m_nBufPos < m_buffer.size())
        m_pFile->Seek(-static_cast<LONGLONG>(m_buffer.size() - m_nBufPos), CFile::current);
    m_buffer.clear();
    m_nBufPos = 0;
}

void CArchive::Close()
{
    // If the flush throws, the file stays attached, but writeBuffer has already emptied the
    // buffer, so the destructor writes nothing more.
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_buffer.clear();
    m_nBufPos = 0;
    m_pFile = nullptr;
}

UINT CArchive::GetObjectSchema()
{
    const UINT schema = m_nObjectSchema;
    // Handing out the number clears it, so a second call for the same object gets -1; a Serialize
    // function must keep the value if it needs it twice.
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

// ---- Strings and counts -------------------------------------------------------------------------
CArchive& CArchive::operator<<(const CString& s)
{
    // The prefix counts bytes after conversion to ANSI, not the UTF-8 bytes held in memory.
    const std::string ansi = AfxUtf8ToAnsi(s.GetString(), s.GetLength()).str();
    const size_t n = ansi.size();
    // Length 254 is the byte FE; 255 becomes FF FF 00. Length 0xFFFE must take the DWORD form,
    // because that WORD after 0xFF is the UTF-16 mark.
    if (n < 0xFF)
        *this << static_cast<BYTE>(n);
    else if (n < 0xFFFE)
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    else
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
    Write(ansi.data(), static_cast<UINT>(n));
    return *this;
}

void CArchive::WriteStringLossless(const CString& s)
{
    const std::string ansi = AfxUtf8ToAnsi(s.GetString(), s.GetLength()).str();
    // Converting to ANSI and back shows whether anything was lost; only a text that comes back
    // changed takes the UTF-16 form.
    if (AfxAnsiToUtf8(ansi.data(), static_cast<int>(ansi.size())).str() == s.GetString())
    {
        *this << s;
        return;
    }
    std::vector<unsigned char> units;
    for (int i = 0; i < s.GetLength();)
    {
        int n = 1;
        DWORD c = AfxUtf8Decode(s.GetString(), s.GetLength(), i, &n);
        // Advances by at least one byte, so the loop ends even if the decoder reports no length.
        i += n > 0 ? n : 1;
        auto unit = [&](DWORD u)
        {
            units.push_back(static_cast<unsigned char>(u & 0xFF));
            units.push_back(static_cast<unsigned char>(u >> 8));
        };
        if (c >= 0x10000)
        {
            // U+1F600 leaves 0xF600, whose upper bits give 0xD83D and lower ten bits 0xDE00.
            c -= 0x10000;
            unit(0xD800 + (c >> 10));
            unit(0xDC00 + (c & 0x3FF));
        }
        else
            unit(c);
    }
    // Counted in 16-bit units, so a lone U+1F600 has length 2 and is stored as FF FE FF 02 3D D8
    // 00 DE.
    const size_t n = units.size() / 2;
    *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);
    if (n < 0xFF)
        *this << static_cast<BYTE>(n);
    else if (n < 0xFFFE)
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    else
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(n);
    Write(units.data(), static_cast<UINT>(units.size()));
}

// Calls itself once after the UTF-16 mark, since a complete length prefix follows it. The caller
// must pass wide as false; it doubles as the result and as the guard against a repeated mark.
ULONGLONG CArchive::readStringLength(bool& wide)
{
    BYTE b;
    *this >> b;
    if (b < 0xFF)
        return b;
    WORD w;
    *this >> w;
    if (w == 0xFFFE)
    {
        if (wide) // a second UTF-16 mark cannot be right
            fail(CArchiveException::badIndex);
        wide = true;
        return readStringLength(wide);
    }
    if (w < 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    if (d < 0xFFFFFFFFu)
        return d;
    ULONGLONG q;
    *this >> q;
    return q;
}

CArchive& CArchive::operator>>(CString& s)
{
    bool wide = false;
    const ULONGLONG length = readStringLength(wide);
    const ULONGLONG bytes = wide ? length * 2 : length;
    // Both tests are needed: doubling a huge length can wrap around, as 2^63 * 2 gives 0, which
    // would pass the test on bytes alone.
    if (length > static_cast<ULONGLONG>(INT_MAX) || bytes > static_cast<ULONGLONG>(INT_MAX))
        fail(CArchiveException::badIndex);
    // Read piece by piece: a corrupt length then ends in endOfFile, not in a huge allocation.
    std::string text;
    std::vector<unsigned char> chunk;
    for (ULONGLONG left = bytes; left > 0;)
    {
        const size_t n = static_cast<size_t>(std::min<ULONGLONG>(left, kChunk));
        chunk.resize(n);
        readExactly(chunk.data(), n);
        if (wide)
            utf16ToUtf8(text, chunk.data(), n / 2);
        else
            text += AfxAnsiToUtf8(reinterpret_cast<LPCSTR>(chunk.data()), static_cast<int>(n)).str();
        left -= n;
    }
    // Assigned only after every piece was read, so s keeps its old value when reading throws.
    s = CString(std::move(text));
    return *this;
}

CArchive& CArchive::operator>>(bool& b)
{
    BYTE by;
    *this >> by;
    // Any nonzero byte loads as true.
    b = by != 0;
    return *this;
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    if (lpsz && *lpsz)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

BOOL CArchive::ReadString(CString& rString)
{
    std::string line;
    bool any = false;
    char c;
    // Goes through the buffered Read one byte at a time, so nothing beyond the line break is
    // consumed.
    while (Read(&c, 1) == 1)
    {
        any = true;
        if (c == '\n')
            break;
        line += c;
    }
    // Tells a blank line, which returns TRUE with an empty string, from the end of the data. A
    // last line without a line break is still returned.
    if (!any)
    {
        rString.Empty();
        return FALSE;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(std::move(line));
    return TRUE;
}

LPTSTR CArchive::ReadString(LPTSTR lpsz, UINT nMax)
{
    if (!lpsz || nMax == 0)
        return nullptr;
    UINT n = 0;
    char c;
    // Leaves room for the terminator. With nMax 4, "abcd\n" arrives as "abc" and then "d\n"; with
    // nMax 1 nothing is read and the result is nullptr.
    while (n + 1 < nMax && Read(&c, 1) == 1)
    {
        lpsz[n++] = c;
        if (c == '\n')
            break;
    }
    lpsz[n] = 0;
    return n ? lpsz : nullptr;
}

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    // 0xFFFF marks a longer form, so it cannot be a WORD count itself. 70000 (0x11170) is stored
    // as FF FF 70 11 01 00.
    if (dwCount < 0xFFFF)
        *this << static_cast<WORD>(dwCount);
    else if (dwCount < 0xFFFFFFFFu)
        *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(dwCount);
    else
        *this << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(0xFFFFFFFFu)
              << static_cast<ULONGLONG>(dwCount);
}

DWORD_PTR CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    DWORD d;
    *this >> d;
    if (d != 0xFFFFFFFFu)
        return d;
    ULONGLONG q;
    *this >> q;
    return static_cast<DWORD_PTR>(q);
}

// ---- Objects and classes ------------------------------------------------------------------------
void CArchive::writeTag(DWORD index, bool isClass)
{
    // Index 0x7FFF cannot use the short form: as an object it would equal the big-object tag, and
    // with the class bit it would become 0xFFFF, the new-class tag. Index 5 is written as 0x0005
    // for an object and 0x8005 for a class.
    if (index <= kMaxMapCount)
        *this << static_cast<WORD>(isClass ? (kClassTag | index) : index);
    else
        *this << kBigObjectTag << static_cast<DWORD>(isClass ? (kBigClassTag | index) : index);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (!pClassRef || pClassRef->m_wSchema == 0xFFFF)
        fail(CArchiveException::badClass); // not a DECLARE_SERIAL class
    // Classes and objects share this map, keyed by address. An object must therefore stay alive
    // while storing goes on: a new one at a freed address would be written as a reference to the
    // old.
    const auto found = m_storeMap.find(pClassRef);
    if (found != m_storeMap.end())
    {
        writeTag(found->second, true);
        return;
    }
    const size_t nameLength = std::strlen(pClassRef->m_lpszClassName);
    *this << kNewClassTag << static_cast<WORD>(pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA)
          << static_cast<WORD>(nameLength);
    Write(pClassRef->m_lpszClassName, static_cast<UINT>(nameLength));
    // The class takes its number before the object does, matching the order in which ReadClass and
    // ReadObject add their entries.
    m_storeMap[pClassRef] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (!pOb)
    {
        *this << kNullTag;
        return;
    }
    const auto found = m_storeMap.find(pOb);
    if (found != m_storeMap.end())
    {
        writeTag(found->second, false);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Numbered before Serialize runs, so an object that refers back to itself, directly or through
    // others, is written as a reference and the recursion ends. The first object of a class gets
    // index 2 after its class at 1; a second one is written with tag 0x8001 and gets index 3.
    m_storeMap[pOb] = m_nMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    WORD tag;
    *this >> tag;
    CRuntimeClass* pClassRef = nullptr;
    UINT schema = 0;
    if (tag == kNewClassTag)
    {
        WORD storedSchema, nameLength;
        *this >> storedSchema >> nameLength;
        // The limit keeps the name and its terminator within the 256-byte array below.
        if (nameLength == 0 || nameLength > kMaxClassName)
            fail(CArchiveException::badClass);
        char name[kMaxClassName + 1];
        readExactly(name, nameLength);
        name[nameLength] = 0;
        pClassRef = CRuntimeClass::FromName(name);
        if (!pClassRef || pClassRef->m_wSchema == 0xFFFF)
            fail(CArchiveException::badClass);
        // Without the versionable flag the stored schema must match exactly; with it, any stored
        // number is accepted and passed on to the Serialize function.
        if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA) && pClassRef->m_wSchema != storedSchema)
            fail(CArchiveException::badSchema);
        schema = storedSchema;
        m_loadArray.push_back({pClassRef, true, schema});
    }
    else
    {
        DWORD obTag;
        if (tag == kBigObjectTag)
            *this >> obTag;
        else
            obTag = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);
        // Short tags were widened above so that both sizes share one test: 0x8003 becomes
        // 0x80000003, class index 3, while 0x0003 stays object index 3.
        if (!(obTag & kBigClassTag))
        {
            // An object reference (or null): the caller resolves it.
            if (!pObTag)
                fail(CArchiveException::badIndex);
            *pObTag = obTag;
            return nullptr;
        }
        const DWORD index = obTag & ~kBigClassTag;
        // Entry 0 stands for null, and the isClass test keeps an object's pointer from being cast
        // to a class below.
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].isClass)
            fail(CArchiveException::badIndex);
        pClassRef = static_cast<CRuntimeClass*>(const_cast<void*>(m_loadArray[index].p));
        schema = m_loadArray[index].schema;
    }
    // Applies to newly read and already known classes alike.
    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
        fail(CArchiveException::badClass);
    if (pSchema)
        *pSchema = schema;
    if (pObTag)
        *pObTag = 0;
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT schema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &schema, &obTag);
    if (!pClassRef)
    {
        if (obTag == 0)
            return nullptr;
        // The entry must exist already and be an object, since the pointer is cast without any
        // other type information.
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].isClass)
            fail(CArchiveException::badIndex);
        CObject* pOb = static_cast<CObject*>(const_cast<void*>(m_loadArray[obTag].p));
        if (pClassRefRequested && pOb && !pOb->IsKindOf(pClassRefRequested))
            fail(CArchiveException::badClass);
        return pOb;
    }
    CObject* pOb = pClassRef->CreateObject();
    if (!pOb)
        fail(CArchiveException::badClass);
    // Kept as an index because nested objects can grow the array and move its entries. The object
    // is registered before it is loaded, so references to it from its own data resolve.
    const size_t index = m_loadArray.size();
    m_loadArray.push_back({pOb, false, 0});
    // Loading a nested object overwrites this and leaves it at -1, so a Serialize function must
    // call GetObjectSchema before it reads other objects.
    m_nObjectSchema = schema;
    try
    {
        pOb->Serialize(*this);
    }
    catch (CException*)
    {
        // The entry stays in place to keep the numbering, but no longer points to the object
        // deleted next.
        m_loadArray[index].p = nullptr;
        delete pOb;
        throw;
    }
    m_nObjectSchema = static_cast<UINT>(-1);
    return pOb;
}
