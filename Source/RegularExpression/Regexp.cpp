// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: the regular-expression engine — a two-pass compiler (the first pass counts the
// program's size, the second writes it; both run the same parser) and a recursive backtracking
// matcher with ordered alternation. The node layout is described in Regexp.h.
#include "RegularExpression/Regexp.h"

#include "core/Diagnostics.h"
#include "core/Threads.h"
#include "core/Utf8.h"

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace
{

enum NodeCode : unsigned char
{
    END = 0,
    BOL = 1,
    EOL = 2,
    ANY = 3,
    ANYOF = 4,
    ANYBUT = 5,
    BRANCH = 6,
    BACK = 7,
    EXACTLY = 8,
    NOTHING = 9,
    STAR = 10,
    PLUS = 11,
    WORDSTART = 12,
    WORDEND = 13,
    OPEN = 20,
    CLOSE = 30,
};

constexpr unsigned char kTag = 0x9C;
constexpr unsigned char kRangeMark = 0x01;
constexpr int kMaxProgram = 32766;
constexpr int kGroups = 10;
constexpr int kHeader = 3;

// A match that takes more node steps than this, or that would leave less than kStackReserve bytes
// of the thread's stack (the matcher recurses per group and alternative on its path), is given up
// as no match: a pathological pattern must not hang the editor, nor a long line exhaust a stack.
// Where the stack's size is unknown the matcher takes kStackFallback bytes at most.
constexpr long kMaxSteps = 20000000;
constexpr ULONG_PTR kStackReserve = 256 * 1024;
constexpr ULONG_PTR kStackFallback = 1024 * 1024;

enum AtomFlag
{
    WORST = 0,
    HASWIDTH = 1,
    SIMPLE = 2,
    SPSTART = 4
};

// The error table; a number outside it reads "Unknown error".
const char* ErrorText(int code)
{
    switch (code)
    {
    case 1:
        return "NULL argument to regexec";
    case 2:
        return "corrupted regexp";
    case 3:
        return "regexp corruption";
    case 4:
        return "corrupted pointers";
    case 5:
        return "internal error: bad call of regrepeat";
    case 10:
        return "NULL argument to regcomp";
    case 11:
        return "regexp too big";
    case 12:
        return "too many ()";
    case 13:
        return "unterminated ()";
    case 14:
        return "unmatched ()";
    case 15:
        return "internal error: junk on end";
    case 16:
        return "*+ operand could be empty";
    case 17:
        return "nested *?+";
    case 18:
        return "invalid [] range";
    case 19:
        return "unmatched []";
    case 20:
        return "internal error: \\0|) unexpected";
    case 21:
        return "?+* follows nothing";
    case 22:
        return "trailing \\";
    case 24:
        return "NULL regexp";
    default:
        return "Unknown error";
    }
}

bool IsMult(unsigned char c)
{
    return c == '*' || c == '+' || c == '?';
}
bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}
bool IsWordByte(unsigned char c)
{
    return (c < 0x80 && (isalnum(c) || c == '_')) || c >= 0x80;
}

// Length and code point of the character at p in zero-terminated text. Decoding stops at the
// first byte that continues no sequence, so a bound of 4 never reads past the terminator. A byte
// that starts no valid sequence is one character of its own; its code point 0xDC00 + byte makes
// it equal only to itself.
int Utf8Length(const unsigned char* p)
{
    return AfxUtf8CharLength(reinterpret_cast<LPCSTR>(p), 4, 0);
}

unsigned int CodePointAt(const unsigned char* p, int* len)
{
    const DWORD cp = AfxUtf8Decode(reinterpret_cast<LPCSTR>(p), 4, 0, len);
    return cp == AFX_UTF8_REPLACEMENT && *len == 1 ? 0xDC00u + p[0] : cp;
}

unsigned int CodePoint(const unsigned char* p)
{
    int len = 0;
    return CodePointAt(p, &len);
}

// Start of the character that ends at p (p > start, start on a character boundary).
const unsigned char* PreviousCharacter(const unsigned char* start, const unsigned char* p)
{
    const int at = static_cast<int>(p - start);
    return start + AfxUtf8PrevChar(reinterpret_cast<LPCSTR>(start), at, at);
}

// A literal of n bytes matched at s byte for byte. Its last byte can be a lead byte that stands
// alone in the pattern but starts a whole character in the subject: then the match would end
// inside that character.
bool EndsInsideCharacter(const unsigned char* literal, size_t n, const unsigned char* s)
{
    return literal[n - 1] >= 0xC0 && Utf8Length(s + n - 1) != 1;
}

bool InSet(const unsigned char* set, unsigned int cp)
{
    int len = 0;
    while (*set)
    {
        if (*set == kRangeMark)
        {
            const unsigned int lo = CodePointAt(set + 1, &len);
            const unsigned char* second = set + 1 + len;
            const unsigned int hi = CodePointAt(second, &len);
            if (cp >= lo && cp <= hi)
                return true;
            set = second + len;
            continue;
        }
        if (CodePointAt(set, &len) == cp)
            return true;
        set += len;
    }
    return false;
}

// Rewrites every ASCII letter outside a bracket expression into the bracket expression of its
// upper- and lower-case forms. A backslash and the character after it stay one unit: an escaped
// letter becomes the bracket expression (a letter after a backslash means itself), anything else
// is copied with its backslash.
std::string FoldCase(const char* pattern)
{
    std::string out;
    out.reserve(std::strlen(pattern) * 4 + 1);
    for (const char* p = pattern; *p;)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '[')
        {
            const char* close = std::strchr(p + 1, ']');
            const char* stop = close ? close + 1 : p + std::strlen(p);
            out.append(p, stop);
            p = stop;
        }
        else if (c == '\\' && p[1])
        {
            const unsigned char e = static_cast<unsigned char>(p[1]);
            if (e < 0x80 && isalpha(e))
                out += std::string("[") + char(toupper(e)) + char(tolower(e)) + "]";
            else
                out.append(p, 2);
            p += 2;
        }
        else if (c < 0x80 && isalpha(c))
        {
            out += std::string("[") + char(toupper(c)) + char(tolower(c)) + "]";
            ++p;
        }
        else
        {
            out += *p++;
        }
    }
    return out;
}

// The parser with its emitter. Without a code vector it only counts the program's size; with one
// it writes the nodes. Nodes are byte offsets into the program: kNone (the tag's offset) means
// "no node" (a failure), kDummy is what the counting pass returns for every node.
class Compiler
{
public:
    static constexpr int kNone = 0;
    static constexpr int kDummy = -1;

    Compiler(const char* pattern, std::vector<unsigned char>* code)
        : m_parse(reinterpret_cast<const unsigned char*>(pattern)), m_code(code)
    {
        Byte(kTag);
    }

    // Parses the whole pattern; FALSE with the error code set on a syntax error.
    bool Run(int* flags) { return Choice(false, flags) != kNone; }

    int m_error = 0;
    long m_size = 0;

private:
    const unsigned char* m_parse;
    std::vector<unsigned char>* m_code;
    int m_groups = 1;

    int Fail(int code)
    {
        m_error = code;
        return kNone;
    }

    void Byte(unsigned char b)
    {
        ++m_size;
        if (m_code)
            m_code->push_back(b);
    }

    int Node(unsigned char op)
    {
        m_size += kHeader;
        if (!m_code)
            return kDummy;
        const int at = static_cast<int>(m_code->size());
        m_code->insert(m_code->end(), {op, 0, 0});
        return at;
    }

    // Inserts a node before the operand node (which moves up by a header).
    void Insert(unsigned char op, int operand)
    {
        m_size += kHeader;
        if (m_code)
            m_code->insert(m_code->begin() + operand, {op, 0, 0});
    }

    int Next(int p) const
    {
        const std::vector<unsigned char>& c = *m_code;
        const int offset = c[p + 1] | (c[p + 2] << 8);
        if (offset == 0)
            return kNone;
        return c[p] == BACK ? p - offset : p + offset;
    }

    // Sets the successor of the last node of the chain at p.
    void Tail(int p, int val)
    {
        if (p == kDummy || !m_code)
            return;
        int scan = p;
        for (int next = Next(scan); next != kNone; next = Next(scan))
            scan = next;
        const int offset = (*m_code)[scan] == BACK ? scan - val : val - scan;
        (*m_code)[scan + 1] = static_cast<unsigned char>(offset & 0xFF);
        (*m_code)[scan + 2] = static_cast<unsigned char>((offset >> 8) & 0xFF);
    }

    // Tail on the operand chain of a BRANCH node; nothing for other nodes.
    void OpTail(int p, int val)
    {
        if (p == kDummy || p == kNone || !m_code || (*m_code)[p] != BRANCH)
            return;
        Tail(p + kHeader, val);
    }

    // A choice: the whole pattern, or a group's content after its "(".
    int Choice(bool paren, int* flags)
    {
        *flags = HASWIDTH;
        int ret = kNone;
        int group = 0;
        if (paren)
        {
            if (m_groups >= kGroups)
                return Fail(12);
            group = m_groups++;
            ret = Node(static_cast<unsigned char>(OPEN + group));
        }
        int branchFlags = 0;
        int branch = Branch(&branchFlags);
        if (branch == kNone)
            return kNone;
        if (ret != kNone)
            Tail(ret, branch);
        else
            ret = branch;
        if (!(branchFlags & HASWIDTH))
            *flags &= ~HASWIDTH;
        *flags |= branchFlags & SPSTART;
        while (*m_parse == '|')
        {
            ++m_parse;
            branch = Branch(&branchFlags);
            if (branch == kNone)
                return kNone;
            Tail(ret, branch);
            if (!(branchFlags & HASWIDTH))
                *flags &= ~HASWIDTH;
            *flags |= branchFlags & SPSTART;
        }
        const int ender = Node(static_cast<unsigned char>(paren ? CLOSE + group : END));
        Tail(ret, ender);
        if (m_code)
        {
            for (int b = ret; b != kNone; b = Next(b))
                OpTail(b, ender);
        }
        if (paren)
        {
            if (*m_parse != ')')
                return Fail(13);
            ++m_parse;
        }
        else if (*m_parse != '\0')
        {
            return Fail(*m_parse == ')' ? 14 : 15);
        }
        return ret;
    }

    int Branch(int* flags)
    {
        *flags = WORST;
        const int ret = Node(BRANCH);
        int chain = kNone;
        while (*m_parse != '\0' && *m_parse != '|' && *m_parse != ')')
        {
            int pieceFlags = 0;
            const int latest = Piece(&pieceFlags);
            if (latest == kNone)
                return kNone;
            *flags |= pieceFlags & HASWIDTH;
            if (chain == kNone)
                *flags |= pieceFlags & SPSTART;
            else
                Tail(chain, latest);
            chain = latest;
        }
        if (chain == kNone)
            Node(NOTHING);
        return ret;
    }

    int Piece(int* flags)
    {
        int atomFlags = 0;
        const int ret = Atom(&atomFlags);
        if (ret == kNone)
            return kNone;
        const unsigned char op = *m_parse;
        if (!IsMult(op))
        {
            *flags = atomFlags;
            return ret;
        }
        if (!(atomFlags & HASWIDTH) && op != '?')
            return Fail(16);
        *flags = op == '*' ? SPSTART : op == '+' ? (HASWIDTH | SPSTART) : WORST;
        if (op == '*' && (atomFlags & SIMPLE))
        {
            Insert(STAR, ret);
        }
        else if (op == '*')
        {
            // x* is a branch around x looping back to itself, or the empty string.
            Insert(BRANCH, ret);
            OpTail(ret, Node(BACK));
            OpTail(ret, ret);
            Tail(ret, Node(BRANCH));
            Tail(ret, Node(NOTHING));
        }
        else if (op == '+' && (atomFlags & SIMPLE))
        {
            Insert(PLUS, ret);
        }
        else if (op == '+')
        {
            // x+ is x followed by a branch looping back to x, or the empty string.
            const int next = Node(BRANCH);
            Tail(ret, next);
            Tail(Node(BACK), ret);
            Tail(next, Node(BRANCH));
            Tail(ret, Node(NOTHING));
        }
        else
        {
            // x? is a branch around x, or the empty string.
            Insert(BRANCH, ret);
            Tail(ret, Node(BRANCH));
            const int next = Node(NOTHING);
            Tail(ret, next);
            OpTail(ret, next);
        }
        ++m_parse;
        if (IsMult(*m_parse))
            return Fail(17);
        return ret;
    }

    int Atom(int* flags)
    {
        *flags = WORST;
        const unsigned char c = *m_parse;
        switch (c)
        {
        case '^':
            ++m_parse;
            return Node(BOL);
        case '$':
            ++m_parse;
            return Node(EOL);
        case '.':
            ++m_parse;
            *flags |= HASWIDTH | SIMPLE;
            return Node(ANY);
        case '[':
            return Bracket(flags);
        case '(':
        {
            ++m_parse;
            int choiceFlags = 0;
            const int ret = Choice(true, &choiceFlags);
            if (ret == kNone)
                return kNone;
            *flags |= choiceFlags & (HASWIDTH | SPSTART);
            return ret;
        }
        case '\0':
        case '|':
        case ')':
            return Fail(20);
        case '?':
        case '+':
        case '*':
            return Fail(21);
        case '\\':
            if (m_parse[1] == '\0')
                return Fail(22);
            if (m_parse[1] == '<' || m_parse[1] == '>')
            {
                const unsigned char op = m_parse[1] == '<' ? WORDSTART : WORDEND;
                m_parse += 2;
                return Node(op);
            }
            return Literal(flags);
        default:
            return Literal(flags);
        }
    }

    // A run of ordinary and escaped characters as one EXACTLY node. Before "*", "+" or "?" the
    // run's last character is left for the next atom, so that the operator applies to it alone.
    int Literal(int* flags)
    {
        struct Piece
        {
            const unsigned char* at; // where the character starts in the pattern
            const unsigned char* text;
            int length;
        };
        std::vector<Piece> run;
        const unsigned char* q = m_parse;
        for (;;)
        {
            if (*q == '\\')
            {
                if (q[1] == '\0' || q[1] == '<' || q[1] == '>')
                    break;
                const int len = Utf8Length(q + 1);
                run.push_back({q, q + 1, len});
                q += 1 + len;
            }
            else if (*q == '\0' || std::strchr("^$.[()|?+*", *q))
            {
                break;
            }
            else
            {
                const int len = Utf8Length(q);
                run.push_back({q, q, len});
                q += len;
            }
        }
        if (run.size() > 1 && IsMult(*q))
        {
            q = run.back().at;
            run.pop_back();
        }
        *flags |= HASWIDTH;
        if (run.size() == 1)
            *flags |= SIMPLE;
        const int ret = Node(EXACTLY);
        for (const Piece& piece : run)
        {
            for (int i = 0; i < piece.length; ++i)
                Byte(piece.text[i]);
        }
        Byte(0);
        m_parse = q;
        return ret;
    }

    void Bytes(const unsigned char* p, int len)
    {
        for (int i = 0; i < len; ++i)
            Byte(p[i]);
    }

    // One set member: a character, or the range mark for the byte 0x01.
    void Member(const unsigned char* p, int len)
    {
        if (len == 1 && *p == kRangeMark)
        {
            Byte(kRangeMark);
            Byte(kRangeMark);
            Byte(kRangeMark);
            return;
        }
        Bytes(p, len);
    }

    int Bracket(int* flags)
    {
        ++m_parse;
        unsigned char op = ANYOF;
        if (*m_parse == '^')
        {
            op = ANYBUT;
            ++m_parse;
        }
        const int ret = Node(op);
        const unsigned char* last = nullptr; // the member before a "-"
        int lastLength = 0;
        if (*m_parse == ']' || *m_parse == '-')
        {
            last = m_parse;
            lastLength = 1;
            Member(m_parse++, 1);
        }
        while (*m_parse != '\0' && *m_parse != ']')
        {
            if (*m_parse == '-' && m_parse[1] != ']' && m_parse[1] != '\0' && last)
            {
                ++m_parse;
                const int len = Utf8Length(m_parse);
                if (CodePoint(m_parse) < CodePoint(last))
                    return Fail(18);
                Byte(kRangeMark);
                Bytes(last, lastLength);
                Bytes(m_parse, len);
                last = m_parse;
                lastLength = len;
                m_parse += len;
                continue;
            }
            const int len = Utf8Length(m_parse);
            Member(m_parse, len);
            last = m_parse;
            lastLength = len;
            m_parse += len;
        }
        Byte(0);
        if (*m_parse != ']')
            return Fail(19);
        ++m_parse;
        *flags |= HASWIDTH | SIMPLE;
        return ret;
    }
};

int NextNode(const unsigned char* code, int p)
{
    const int offset = code[p + 1] | (code[p + 2] << 8);
    if (offset == 0)
        return 0;
    return code[p] == BACK ? p - offset : p + offset;
}

const unsigned char* Operand(const unsigned char* code, int p)
{
    return code + p + kHeader;
}

} // namespace

struct Regexp::Program
{
    CString error;
    std::vector<unsigned char> code;
    const char* startp[kGroups] = {};
    const char* endp[kGroups] = {};
    unsigned char firstChar = 0; // the first byte every match starts with (0 = any)
    bool anchored = false;       // matches only at the subject's start
    int required = 0;            // offset of a literal every match holds (0 = none)
    bool compiled = false;
};

namespace
{

// One search over one subject: the recursive matcher and its budget.
class Matcher
{
public:
    Matcher(const Regexp::Program& program, const unsigned char* subject)
        : m_code(program.code.data()), m_bol(subject)
    {
    }

    // Runs the program at pos; on success the group positions are in starts/ends and end is
    // where END was reached.
    bool Try(const unsigned char* pos, const unsigned char** starts, const unsigned char** ends,
             const unsigned char** end)
    {
        for (int i = 0; i < kGroups; ++i)
            starts[i] = ends[i] = nullptr;
        m_starts = starts;
        m_ends = ends;
        m_input = pos;
        if (!m_stackFloor)
            SetStackFloor();
        if (!Run(1))
            return false;
        *end = m_input;
        return true;
    }

    bool m_abandoned = false;

private:
    const unsigned char* m_code;
    const unsigned char* m_bol;
    const unsigned char* m_input = nullptr;
    const unsigned char** m_starts = nullptr;
    const unsigned char** m_ends = nullptr;
    long m_steps = 0;
    ULONG_PTR m_stackFloor = 0; // the lowest stack address the matcher may reach

    void SetStackFloor()
    {
        ULONG_PTR low = 0, high = 0;
        GetCurrentThreadStackLimits(&low, &high);
        const ULONG_PTR here = reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0));
        if (low != 0 && here > low + kStackReserve)
            m_stackFloor = low + kStackReserve;
        else
            m_stackFloor = here > kStackFallback ? here - kStackFallback : 0;
    }

    bool Budget()
    {
        const ULONG_PTR here = reinterpret_cast<ULONG_PTR>(__builtin_frame_address(0));
        if (++m_steps > kMaxSteps || here < m_stackFloor)
        {
            if (!m_abandoned)
                TRACE("Regexp: match given up after %ld steps\n", m_steps);
            m_abandoned = true;
        }
        return !m_abandoned;
    }

    // The end of the run of characters the single-character node p accepts from m_input, and
    // their number.
    const unsigned char* Repeat(int p, long* count)
    {
        const unsigned char* s = m_input;
        const unsigned char* opnd = Operand(m_code, p);
        *count = 0;
        int len = 0;
        switch (m_code[p])
        {
        case ANY:
            while (*s)
            {
                s += Utf8Length(s);
                ++*count;
            }
            break;
        case EXACTLY:
            len = Utf8Length(opnd);
            while (std::strncmp(reinterpret_cast<const char*>(s), reinterpret_cast<const char*>(opnd), len) ==
                       0 &&
                   !EndsInsideCharacter(opnd, len, s))
            {
                s += len;
                ++*count;
            }
            break;
        case ANYOF:
        case ANYBUT:
            while (*s && InSet(opnd, CodePointAt(s, &len)) == (m_code[p] == ANYOF))
            {
                s += len;
                ++*count;
            }
            break;
        default:
            TRACE("Regexp: %s\n", ErrorText(5));
            break;
        }
        return s;
    }

    bool Repetition(int scan, int next)
    {
        const unsigned char nextChar = m_code[next] == EXACTLY ? *Operand(m_code, next) : 0;
        const long min = m_code[scan] == STAR ? 0 : 1;
        const int operand = scan + kHeader;
        const unsigned char* save = m_input;
        long count = 0;
        const unsigned char* pos = Repeat(operand, &count);
        const int literalLength = m_code[operand] == EXACTLY ? Utf8Length(Operand(m_code, operand)) : 0;
        while (count >= min)
        {
            if (nextChar == 0 || *pos == nextChar)
            {
                m_input = pos;
                if (Run(next))
                    return true;
                if (m_abandoned)
                    return false;
            }
            if (count == 0)
                break;
            --count;
            pos = literalLength ? pos - literalLength : PreviousCharacter(save, pos);
        }
        return false;
    }

    bool Run(int p)
    {
        int scan = p;
        while (scan != 0)
        {
            if (!Budget())
                return false;
            int next = NextNode(m_code, scan);
            const unsigned char op = m_code[scan];
            int len = 0;
            switch (op)
            {
            case BOL:
                if (m_input != m_bol)
                    return false;
                break;
            case EOL:
                if (*m_input != '\0')
                    return false;
                break;
            case ANY:
                if (*m_input == '\0')
                    return false;
                m_input += Utf8Length(m_input);
                break;
            case EXACTLY:
            {
                const unsigned char* opnd = Operand(m_code, scan);
                if (*opnd != *m_input)
                    return false;
                const size_t n = std::strlen(reinterpret_cast<const char*>(opnd));
                if (n > 1 && std::strncmp(reinterpret_cast<const char*>(opnd),
                                          reinterpret_cast<const char*>(m_input), n) != 0)
                    return false;
                if (EndsInsideCharacter(opnd, n, m_input))
                    return false;
                m_input += n;
                break;
            }
            case ANYOF:
            case ANYBUT:
                if (*m_input == '\0' ||
                    InSet(Operand(m_code, scan), CodePointAt(m_input, &len)) != (op == ANYOF))
                    return false;
                m_input += len;
                break;
            case WORDSTART:
                if (*m_input == '\0' || !IsWordByte(*m_input) ||
                    (m_input != m_bol && IsWordByte(m_input[-1])))
                    return false;
                break;
            case WORDEND:
                if (*m_input != '\0' && IsWordByte(*m_input))
                    return false;
                break;
            case NOTHING:
            case BACK:
                break;
            case BRANCH:
                if (m_code[next] != BRANCH)
                {
                    next = scan + kHeader; // a single alternative: no choice to make
                    break;
                }
                do
                {
                    const unsigned char* save = m_input;
                    if (Run(scan + kHeader))
                        return true;
                    if (m_abandoned)
                        return false;
                    m_input = save;
                    scan = NextNode(m_code, scan);
                } while (scan != 0 && m_code[scan] == BRANCH);
                return false;
            case STAR:
            case PLUS:
                return Repetition(scan, next);
            case END:
                return true;
            default:
                if (op > OPEN && op < OPEN + kGroups)
                {
                    const unsigned char* save = m_input;
                    if (!Run(next))
                        return false;
                    // A later repetition of the group has set it already: keep that one.
                    if (!m_starts[op - OPEN])
                        m_starts[op - OPEN] = save;
                    return true;
                }
                if (op > CLOSE && op < CLOSE + kGroups)
                {
                    const unsigned char* save = m_input;
                    if (!Run(next))
                        return false;
                    if (!m_ends[op - CLOSE])
                        m_ends[op - CLOSE] = save;
                    return true;
                }
                TRACE("Regexp: %s\n", ErrorText(3));
                return false;
            }
            scan = next;
        }
        TRACE("Regexp: %s\n", ErrorText(4));
        return false;
    }
};

} // namespace

Regexp::Regexp(const char* pattern, BOOL ignoreCase)
{
    m_program = new (std::nothrow) Program;
    if (!m_program)
        return;
    if (!pattern)
    {
        m_program->error = ErrorText(10);
        return;
    }
    std::string folded;
    if (ignoreCase)
    {
        folded = FoldCase(pattern);
        pattern = folded.c_str();
    }

    int flags = 0;
    Compiler counter(pattern, nullptr);
    if (!counter.Run(&flags))
    {
        m_program->error = ErrorText(counter.m_error);
        return;
    }
    if (counter.m_size > kMaxProgram)
    {
        m_program->error = ErrorText(11);
        return;
    }
    std::vector<unsigned char>& code = m_program->code;
    code.reserve(static_cast<size_t>(counter.m_size));
    Compiler writer(pattern, &code);
    if (!writer.Run(&flags))
    {
        code.clear();
        m_program->error = ErrorText(writer.m_error);
        return;
    }

    // Hints, for a pattern of one top-level branch only.
    const unsigned char* c = code.data();
    const int first = 1;
    if (c[NextNode(c, first)] == END)
    {
        int scan = first + kHeader;
        if (c[scan] == EXACTLY && !IsContinuation(*Operand(c, scan)))
            m_program->firstChar = *Operand(c, scan);
        else if (c[scan] == BOL)
            m_program->anchored = true;
        if (flags & SPSTART)
        {
            size_t longest = 0;
            for (; scan != 0; scan = NextNode(c, scan))
            {
                if (c[scan] != EXACTLY)
                    continue;
                const size_t n = std::strlen(reinterpret_cast<const char*>(Operand(c, scan)));
                if (n >= longest)
                {
                    longest = n;
                    m_program->required = scan + kHeader;
                }
            }
        }
    }
    m_program->compiled = true;
}

Regexp::~Regexp()
{
    delete m_program;
}

BOOL Regexp::IsCompiled() const
{
    return m_program && m_program->compiled;
}

CString Regexp::GetError() const
{
    return m_program ? m_program->error : m_error;
}

void Regexp::ClearError()
{
    m_error.Empty();
    if (m_program)
        m_program->error.Empty();
}

BOOL Regexp::Match(const char* subject)
{
    ClearError();
    if (!m_program)
    {
        m_error = ErrorText(24);
        return FALSE;
    }
    if (!subject)
    {
        m_program->error = ErrorText(1);
        return FALSE;
    }
    if (m_program->code.empty())
        return FALSE;
    if (m_program->code[0] != kTag)
    {
        m_program->error = ErrorText(2);
        return FALSE;
    }
    m_subject = subject;
    const Program& program = *m_program;
    if (program.required &&
        !std::strstr(subject, reinterpret_cast<const char*>(program.code.data() + program.required)))
        return FALSE;

    const unsigned char* text = reinterpret_cast<const unsigned char*>(subject);
    const unsigned char* starts[kGroups];
    const unsigned char* ends[kGroups];
    const unsigned char* end = nullptr;
    Matcher matcher(program, text);
    auto found = [&](const unsigned char* at)
    {
        if (!matcher.Try(at, starts, ends, &end))
            return false;
        starts[0] = at;
        ends[0] = end;
        for (int i = 0; i < kGroups; ++i)
        {
            m_program->startp[i] = reinterpret_cast<const char*>(starts[i]);
            m_program->endp[i] = reinterpret_cast<const char*>(ends[i]);
        }
        return true;
    };

    if (program.anchored)
        return found(text);
    if (program.firstChar)
    {
        for (const unsigned char* s = text;
             (s = reinterpret_cast<const unsigned char*>(
                  std::strchr(reinterpret_cast<const char*>(s), program.firstChar))) != nullptr;
             ++s)
        {
            if (found(s))
                return TRUE;
            if (matcher.m_abandoned)
                return FALSE;
        }
        return FALSE;
    }
    for (const unsigned char* s = text;; s += Utf8Length(s))
    {
        if (found(s))
            return TRUE;
        if (matcher.m_abandoned || *s == '\0')
            return FALSE;
    }
}

int Regexp::GroupStart(int n)
{
    if (!m_program)
    {
        m_error = ErrorText(24);
        return -1;
    }
    if (n < 0 || n >= kGroups)
        n = kGroups - 1;
    if (!m_program->startp[n])
        return -1;
    return static_cast<int>(m_program->startp[n] - m_subject);
}

int Regexp::GroupLength(int n)
{
    if (!m_program)
    {
        m_error = ErrorText(24);
        return -1;
    }
    if (n < 0 || n >= kGroups)
        n = kGroups - 1;
    if (!m_program->startp[n] || !m_program->endp[n])
        return -1;
    return static_cast<int>(m_program->endp[n] - m_program->startp[n]);
}
