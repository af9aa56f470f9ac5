// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Registry layer of the program: ATraceFile, the unbuffered writer of tarvik.log, its printf
// subset and the masking of passwords in trace texts.
#include "Registry/ATraceFile.h"

#include "core/WinTime.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <locale>
#include <sstream>
#include <string>
#include <unistd.h>

namespace
{
std::atomic<ATraceFile*> g_current{nullptr};

// Trace texts name servers, users and statements: only the user may read them.
constexpr mode_t kFileMode = 0600;

std::string doubleText(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// ---- Masking ----

char upper(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

bool isBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

// TRUE when text holds word at pos, compared without regard to ASCII case.
bool matchesAt(const std::string& text, size_t pos, const char* word)
{
    const size_t n = std::strlen(word);
    if (pos + n > text.size())
        return false;
    for (size_t i = 0; i < n; ++i)
        if (upper(text[pos + i]) != word[i])
            return false;
    return true;
}

size_t skipBlanks(const std::string& text, size_t pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// The end of the secret that starts at pos: a quoted or braced secret runs to its closing
// character, any other to the next blank or separator.
size_t secretEnd(const std::string& text, size_t pos, const char* stops)
{
    if (pos >= text.size())
        return pos;
    const char open = text[pos];
    if (open == '\'' || open == '"' || open == '{')
    {
        const char close = open == '{' ? '}' : open;
        const size_t end = text.find(close, pos + 1);
        return end == std::string::npos ? text.size() : end + 1;
    }
    size_t end = pos;
    while (end < text.size() && !isBlank(text[end]) && !std::strchr(stops, text[end]))
        ++end;
    return end;
}

// Replaces text[from, to) by the mask and returns the position after it.
size_t maskRange(std::string& text, size_t from, size_t to)
{
    if (to <= from)
        return from;
    static const char kMask[] = "****";
    text.replace(from, to - from, kMask);
    return from + sizeof kMask - 1;
}

// After "IDENTIFIED BY": the next token; after Oracle's "VALUES" the token after it as well.
size_t maskIdentifiedBy(std::string& text, size_t pos)
{
    size_t start = skipBlanks(text, pos);
    if (start == pos)
        return pos;
    if (matchesAt(text, start, "VALUES") && start + 6 < text.size() && isBlank(text[start + 6]))
        start = skipBlanks(text, start + 6);
    return maskRange(text, start, secretEnd(text, start, ";,)"));
}

// After "AUTHORIZATION": blanks, the name, blanks, '/', blanks and the secret (a SAND
// authorization's password); nothing without the '/'.
size_t maskAuthorization(std::string& text, size_t pos)
{
    const size_t name = skipBlanks(text, pos);
    if (name == pos)
        return pos;
    const size_t slash = skipBlanks(text, secretEnd(text, name, "/;,)"));
    if (slash >= text.size() || text[slash] != '/')
        return pos;
    const size_t start = skipBlanks(text, slash + 1);
    return maskRange(text, start, secretEnd(text, start, ";,)"));
}

// After "SET PASSWORD": blanks and the secret, unless an '=' follows (the assignment form).
size_t maskSetPassword(std::string& text, size_t pos)
{
    const size_t start = skipBlanks(text, pos);
    if (start == pos || start >= text.size() || text[start] == '=')
        return pos;
    // MySQL's SET PASSWORD FOR <account> = ... names the account first.
    if (matchesAt(text, start, "FOR") && (start + 3 >= text.size() || isBlank(text[start + 3])))
        return pos;
    return maskRange(text, start, secretEnd(text, start, ";,)"));
}

// Whether "SET" and blanks stand right before pos.
bool followsSet(const std::string& text, size_t pos)
{
    size_t at = pos;
    while (at > 0 && isBlank(text[at - 1]))
        --at;
    return at < pos && at >= 3 && matchesAt(text, at - 3, "SET") &&
           (at == 3 || !std::isalnum(static_cast<unsigned char>(text[at - 4])));
}

// After "PASSWORD" or "PWD": blanks, '=', blanks and the secret; nothing without the '='.
size_t maskAssignment(std::string& text, size_t pos)
{
    size_t at = skipBlanks(text, pos);
    if (at >= text.size() || text[at] != '=')
        return pos;
    const size_t start = skipBlanks(text, at + 1);
    return maskRange(text, start, secretEnd(text, start, ";"));
}
} // namespace

// ---- ATraceFile -------------------------------------------------------------------------------

ATraceFile::ATraceFile(const char* path) : m_path(path)
{
    const int fd = ::open(m_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd >= 0)
        ::close(fd);
}

ATraceFile::~ATraceFile() = default;

void ATraceFile::SetCurrent(ATraceFile* file)
{
    g_current.store(file);
}

ATraceFile* ATraceFile::GetCurrent()
{
    return g_current.load();
}

CString ATraceFile::PathInFolder(const CString& folder)
{
    CString path;
    path.Format("%s/tarvik.log", folder);
    return path;
}

CString ATraceFile::MaskSecrets(const CString& text)
{
    std::string out = text.str();
    size_t pos = 0;
    while (pos < out.size())
    {
        if (matchesAt(out, pos, "IDENTIFIED"))
        {
            const size_t by = skipBlanks(out, pos + 10);
            if (by > pos + 10 && matchesAt(out, by, "BY"))
            {
                pos = maskIdentifiedBy(out, by + 2);
                continue;
            }
        }
        if (matchesAt(out, pos, "PASSWORD"))
        {
            const size_t after = maskAssignment(out, pos + 8);
            pos = after == pos + 8 && followsSet(out, pos) ? maskSetPassword(out, pos + 8) : after;
            continue;
        }
        if (matchesAt(out, pos, "AUTHORIZATION"))
        {
            pos = maskAuthorization(out, pos + 13);
            continue;
        }
        if (matchesAt(out, pos, "PWD"))
        {
            pos = maskAssignment(out, pos + 3);
            continue;
        }
        ++pos;
    }
    return CString(std::move(out));
}

void ATraceFile::Append(const char* text)
{
    if (!text)
        return;
    if (m_busy.exchange(true))
        return;
    const int fd = ::open(m_path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kFileMode);
    if (fd >= 0)
    {
        size_t left = std::strlen(text);
        const char* p = text;
        while (left > 0)
        {
            const ssize_t n = ::write(fd, p, left);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        ::close(fd);
    }
    m_busy.store(false);
}

void ATraceFile::WriteTimeStamp()
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    char stamp[52];
    std::snprintf(stamp, sizeof stamp, "%d/%d/%d, %d:%d:%d - \n\n", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    Append(stamp);
}

ATraceFile& ATraceFile::Write(const char* text)
{
    if (text)
        Append(MaskSecrets(text));
    return *this;
}

ATraceFile& ATraceFile::Write(char ch)
{
    const char piece[2] = {ch, 0};
    Append(piece);
    return *this;
}

ATraceFile& ATraceFile::Write(int value)
{
    Append(std::to_string(value).c_str());
    return *this;
}

ATraceFile& ATraceFile::Write(unsigned int value)
{
    Append(std::to_string(value).c_str());
    return *this;
}

ATraceFile& ATraceFile::Write(long value)
{
    Append(std::to_string(value).c_str());
    return *this;
}

ATraceFile& ATraceFile::Write(unsigned long value)
{
    Append(std::to_string(value).c_str());
    return *this;
}

ATraceFile& ATraceFile::Write(double value)
{
    Append(doubleText(value).c_str());
    return *this;
}

CString ATraceFile::FormatText(const char* format, const AfxFormatArg* args, size_t count)
{
    std::string out;
    size_t next = 0;
    const AfxFormatArg* arg = nullptr;
    auto take = [&]() -> const AfxFormatArg* { return next < count ? &args[next++] : nullptr; };
    auto integral = [](const AfxFormatArg& a) -> long long
    {
        switch (a.kind)
        {
        case AfxFormatArg::Signed:
            return static_cast<long long>(a.i);
        case AfxFormatArg::Unsigned:
            return static_cast<long long>(a.u);
        case AfxFormatArg::Floating:
            return static_cast<long long>(a.d);
        default:
            return 0;
        }
    };
    for (const char* p = format; *p; ++p)
    {
        if (*p != '%')
        {
            out += *p;
            continue;
        }
        const char c = p[1];
        if (c == 'l' && (p[2] == 'd' || p[2] == 'u'))
        {
            if ((arg = take()) != nullptr)
                out += p[2] == 'd' ? std::to_string(static_cast<long>(integral(*arg)))
                                   : std::to_string(static_cast<unsigned long>(integral(*arg)));
            p += 2;
        }
        else if (c == 'l')
        {
            // "%l" writes nothing; the character after it is plain text.
            if (p[2])
                out += p[2];
            p += p[2] ? 2 : 1;
        }
        else if (c == 'd' || c == 'u' || c == 'f' || c == 's')
        {
            ++p;
            if ((arg = take()) == nullptr)
                continue;
            if (c == 'd')
                out += std::to_string(static_cast<int>(integral(*arg)));
            else if (c == 'u')
                out += std::to_string(static_cast<unsigned int>(integral(*arg)));
            else if (c == 'f')
                out += doubleText(arg->kind == AfxFormatArg::Floating ? arg->d
                                                                      : static_cast<double>(integral(*arg)));
            else if (arg->kind == AfxFormatArg::Text)
                out.append(arg->s ? std::string(arg->s, arg->n) : std::string("(null)"));
            else if (arg->kind == AfxFormatArg::Pointer && !arg->p)
                out += "(null)";
        }
        else
        {
            // A '%' before anything else stands for itself and the next character is plain
            // text, even another '%'.
            out += '%';
            if (c)
            {
                out += c;
                ++p;
            }
        }
    }
    return CString(std::move(out));
}

void ATraceFile::PrintArgs(const char* format, const AfxFormatArg* args, size_t count)
{
    WriteTimeStamp();
    if (!format)
        return;
    const CString text = MaskSecrets(FormatText(format, args, count));
    if (!text.IsEmpty())
        Append(text);
    Append("\n");
}
