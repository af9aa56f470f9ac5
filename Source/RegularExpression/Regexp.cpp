// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Text editor: the regular-expression engine — a two-pass compiler (the first pass counts the
// program's size, the second writes it; both run the same parser), and two matchers that find the
// same match: a recursive backtracker with ordered alternation for ordinary patterns and lines,
// and, where it would take too long or recurse too deep, an automaton that runs every path at once
// in time linear in the subject. The node layout is in Regexp.h.
#include "RegularExpression/Regexp.h"

#include "RegularExpression/RegexpTestHooks.h"

#include "core/Diagnostics.h"
#include "core/Utf8.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <iterator>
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

// The work one match may take, in automaton steps (a state reached or a thread moved on), and
// the backtracker as many of its own before it: well under a second. The work grows with the
// states times the subject's length, so only a huge line with a large pattern comes near it; such
// a match is given up with the error "expression too complex" rather than hold the editor.
constexpr long kMaxSteps = 20000000;
std::atomic<long> g_stepBudget{kMaxSteps};

// The backtracker may take this many steps per instruction and subject byte before the automaton
// takes over: enough for ordinary patterns, little against what the automaton then costs.
constexpr long kBacktrackFactor = 8;
std::atomic<long> g_backtrackFactor{kBacktrackFactor};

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
    case 25:
        return "expression too complex";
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
    return *p < 0x80 ? 1 : AfxUtf8CharLength(reinterpret_cast<LPCSTR>(p), 4, 0);
}

unsigned int CodePointAt(const unsigned char* p, int* len)
{
    if (*p < 0x80)
    {
        *len = 1;
        return *p;
    }
    const DWORD cp = AfxUtf8Decode(reinterpret_cast<LPCSTR>(p), 4, 0, len);
    return cp == AFX_UTF8_REPLACEMENT && *len == 1 ? 0xDC00u + p[0] : cp;
}

unsigned int CodePoint(const unsigned char* p)
{
    int len = 0;
    return CodePointAt(p, &len);
}

// A literal of n bytes matched byte for byte at s, a character boundary of the subject. Its end
// can stand alone in the pattern but begin or continue a whole character in the subject: a lead
// byte, or a sequence cut short ("\xE2\x82" of the three bytes of "€"). Then the match would end
// inside that character. A character never holds an ASCII byte, so only a literal that ends in a
// byte of 0x80 or above is stepped over.
bool EndsInsideCharacter(const unsigned char* literal, size_t n, const unsigned char* s)
{
    if (literal[n - 1] < 0x80)
        return false;
    size_t at = 0;
    while (at < n)
        at += static_cast<size_t>(Utf8Length(s + at));
    return at != n;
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

bool IsGroupNode(unsigned char op)
{
    return (op > OPEN && op < OPEN + kGroups) || (op > CLOSE && op < CLOSE + kGroups);
}

// Bytes of the node at p with its operand; STAR and PLUS include their operand node.
int NodeSize(const unsigned char* code, int p)
{
    switch (code[p])
    {
    case EXACTLY:
    case ANYOF:
    case ANYBUT:
        return kHeader + static_cast<int>(std::strlen(reinterpret_cast<const char*>(Operand(code, p)))) + 1;
    case STAR:
    case PLUS:
        return kHeader + NodeSize(code, p + kHeader);
    default:
        return kHeader;
    }
}

// ---- The automaton ------------------------------------------------------------------------------
// The node program is translated once into instructions of a Pike machine. A match runs every path
// through the program at once: a thread is one path, all threads advance over the subject one byte
// at a time, and a thread that reaches a state which another thread already holds at the same
// position is dropped. The threads stay in the order in which a backtracking matcher would try
// their paths (alternatives in order, repetitions longest first, earlier start positions first),
// and the first thread to reach the end wins over all threads behind it; so the match, groups
// included, is the one backtracking finds, but the work is bounded by states x subject length.
//
// A thread that takes a character of several bytes (or a literal) waits in states of its own until
// the subject position has caught up with it, so that all threads stay in step.

enum class Op : unsigned char
{
    Fail,
    Literal, // the operand's bytes (width of them)
    Any,
    AnyOf,
    AnyBut,
    Bol,
    Eol,
    WordStart,
    WordEnd,
    Split, // next first, then other
    Jump,
    Save, // the position into group slot other
    Match,
};

struct Instruction
{
    Op op = Op::Fail;
    int next = 0;    // the successor; for Split the path tried first (0 is the Fail instruction)
    int other = 0;   // Split: the path tried second; Save: the group slot
    int operand = 0; // Literal, AnyOf, AnyBut: offset of the operand in the node program
    int width = 0;   // Literal: its length in bytes
    int wait = 0;    // instructions that take text: the state of "one more byte to pass" (two: +1 ...)
};

// The first place at or after from where the literal of n bytes (n > 0) occurs in the text, or
// StartPositions::kNone: its first byte looked for with memchr, the rest compared there.
size_t FindLiteral(const unsigned char* text, size_t length, size_t from, const unsigned char* literal,
                   size_t n)
{
    for (size_t at = from; at < length && length - at >= n; ++at)
    {
        const void* first = std::memchr(text + at, literal[0], length - at - n + 1);
        if (!first)
            break;
        at = static_cast<size_t>(static_cast<const unsigned char*>(first) - text);
        if (std::memcmp(text + at + 1, literal + 1, n - 1) == 0)
            return at;
    }
    return static_cast<size_t>(-1);
}

// The positions at which a match may start, in increasing order: the subject's start only for an
// anchored program, the places of the literal every match starts with, or every character.
class StartPositions
{
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    StartPositions(const unsigned char* text, size_t length, bool anchored, const unsigned char* prefix)
        : m_text(text), m_length(length), m_anchored(anchored), m_prefix(prefix),
          m_prefixLength(prefix ? std::strlen(reinterpret_cast<const char*>(prefix)) : 0)
    {
    }

    // The first start position at or after pos (which never decreases between calls), or kNone.
    size_t From(size_t pos)
    {
        if (m_anchored)
            return pos == 0 ? 0 : kNone;
        if (m_prefix)
        {
            if (m_at == kUnknown || m_at < pos)
            {
                m_at = FindLiteral(m_text, m_length, pos, m_prefix, m_prefixLength);
            }
            return m_at;
        }
        // Character boundaries, stepping from the subject's start; its terminator is one too.
        if (m_at == kUnknown)
            m_at = 0;
        while (m_at < pos)
            m_at += static_cast<size_t>(Utf8Length(m_text + m_at));
        return m_at <= m_length ? m_at : kNone;
    }

private:
    static constexpr size_t kUnknown = static_cast<size_t>(-2);
    const unsigned char* m_text;
    size_t m_length;
    bool m_anchored;
    const unsigned char* m_prefix; // zero-terminated
    size_t m_prefixLength;
    size_t m_at = kUnknown; // the last answer
};

class Automaton
{
public:
    // Translates the node program (which must stay in place while the automaton is used).
    void Build(const unsigned char* code, size_t size);

    // Runs over the subject of length bytes (zero-terminated). 1: matched, with two offsets per
    // group in groups (start and end; -1 where unset); 0: no match; -1: given up after the step
    // budget.
    int Run(const unsigned char* text, size_t length, StartPositions& starts, int* groups);

    // The number of instructions (a measure of the work per subject byte).
    long Instructions() const { return static_cast<long>(m_code.size()); }
    // The number of groups the program uses, group 0 included.
    int Groups() const { return m_slots / 2; }

private:
    struct Thread
    {
        int pc;   // its instruction
        int wait; // bytes the instruction took that are still to pass (0: at pc)
    };
    struct List
    {
        std::vector<Thread> threads; // in priority order
        std::vector<int> groups;     // m_slots per thread
        int count = 0;
    };
    struct Frame
    {
        int pc;    // an instruction to follow, or -1 when
        int slot;  // this group slot gets back
        int value; // this value
    };

    std::vector<Instruction> m_code;
    const unsigned char* m_program = nullptr;
    int m_entry = 0;
    int m_states = 0; // instructions and waiting states
    int m_slots = 2;  // group slots a thread carries: two per group up to the highest

    // Working state of one run, kept between runs.
    std::vector<uint32_t> m_mark; // per state: the stamp of the position it was last reached at
    uint32_t m_stamp = 0;
    List m_lists[2];
    std::vector<int> m_work; // the groups of the thread being added
    std::vector<Frame> m_stack;
    const unsigned char* m_text = nullptr;
    size_t m_length = 0;
    long m_steps = 0;

    void Consumer(Instruction& in, int p) const;
    // The steps of Build: each node's instruction, the instruction after a node, the waiting
    // states of the instructions that take more than one byte.
    void Translate(int p, const std::vector<int>& index, int& highestGroup);
    int Successor(int p, const std::vector<int>& index) const;
    void NumberWaitingStates();
    void ResolveJumps();
    uint32_t NextStamp();
    bool Reached(int state, uint32_t stamp);
    void AddThread(List& list, int pc, size_t pos, uint32_t stamp);
    void AddWaiting(List& list, int pc, int wait, const int* groups, uint32_t stamp);
    int Take(const Instruction& in, size_t pos) const;
};

// An instruction that takes the text the single-character (or literal) node at p accepts.
void Automaton::Consumer(Instruction& in, int p) const
{
    switch (m_program[p])
    {
    case ANY:
        in.op = Op::Any;
        break;
    case ANYOF:
    case ANYBUT:
        in.op = m_program[p] == ANYOF ? Op::AnyOf : Op::AnyBut;
        in.operand = p + kHeader;
        break;
    case EXACTLY:
        in.op = Op::Literal;
        in.operand = p + kHeader;
        in.width = static_cast<int>(std::strlen(reinterpret_cast<const char*>(Operand(m_program, p))));
        break;
    default:
        TRACE("Regexp: %s\n", ErrorText(5));
        in.op = Op::Fail;
        break;
    }
}

void Automaton::Build(const unsigned char* code, size_t size)
{
    m_program = code;
    m_code.assign(1, Instruction{}); // 0: Fail, for a chain that ends without END
    // index: the instruction of each node (by the node's offset in the program; size + 1 entries).
    std::vector<int> index(size + 1, 0);
    std::vector<int> nodes;
    for (size_t p = 1; p + kHeader <= size; p += static_cast<size_t>(NodeSize(code, static_cast<int>(p))))
    {
        nodes.push_back(static_cast<int>(p));
        index[p] = static_cast<int>(m_code.size());
        m_code.emplace_back();
        if (code[p] == STAR || code[p] == PLUS)
            m_code.emplace_back(); // the repeated character, or the loop back to it
    }
    int highestGroup = 0;
    for (const int p : nodes)
        Translate(p, index, highestGroup);
    m_entry = index[1];
    m_slots = 2 * (highestGroup + 1);
    ResolveJumps();
    NumberWaitingStates();
}

// The instruction of the node after the one at p; 0 (Fail) when the chain ends there.
int Automaton::Successor(int p, const std::vector<int>& index) const
{
    const int n = NextNode(m_program, p);
    return n > 0 && static_cast<size_t>(n) < index.size() - 1 ? index[static_cast<size_t>(n)] : 0;
}

// Writes the instruction (and for STAR and PLUS the one after it) of the node at p; a group node
// raises highestGroup to its group.
void Automaton::Translate(int p, const std::vector<int>& index, int& highestGroup)
{
    const unsigned char* code = m_program;
    const int at = index[static_cast<size_t>(p)];
    Instruction& in = m_code[static_cast<size_t>(at)];
    const unsigned char op = code[p];
    switch (op)
    {
    case END:
        in.op = Op::Match;
        break;
    case BOL:
    case EOL:
    case WORDSTART:
    case WORDEND:
        in.op = op == BOL ? Op::Bol : op == EOL ? Op::Eol : op == WORDSTART ? Op::WordStart : Op::WordEnd;
        in.next = Successor(p, index);
        break;
    case ANY:
    case ANYOF:
    case ANYBUT:
    case EXACTLY:
        Consumer(in, p);
        in.next = Successor(p, index);
        break;
    case BRANCH:
    {
        // Alternatives in order: this one's operand first, then the BRANCH after it. A BRANCH
        // whose successor is no BRANCH is the last (or only) alternative.
        const int n = NextNode(code, p);
        in.next = index[static_cast<size_t>(p + kHeader)];
        if (code[n] == BRANCH)
        {
            in.op = Op::Split;
            in.other = index[static_cast<size_t>(n)];
        }
        else
        {
            in.op = Op::Jump;
        }
        break;
    }
    case NOTHING:
    case BACK:
        in.op = Op::Jump;
        in.next = Successor(p, index);
        break;
    case STAR:
    {
        // Greedy: one more character first, then the rest of the program.
        in.op = Op::Split;
        in.next = at + 1;
        in.other = Successor(p, index);
        Instruction& body = m_code[static_cast<size_t>(at + 1)];
        Consumer(body, p + kHeader);
        body.next = at;
        break;
    }
    case PLUS:
    {
        Consumer(in, p + kHeader);
        in.next = at + 1;
        Instruction& loop = m_code[static_cast<size_t>(at + 1)];
        loop.op = Op::Split;
        loop.next = at;
        loop.other = Successor(p, index);
        break;
    }
    default:
        if (IsGroupNode(op))
        {
            const int group = op > CLOSE ? op - CLOSE : op - OPEN;
            highestGroup = std::max(highestGroup, group);
            in.op = Op::Save;
            in.other = op > CLOSE ? 2 * group + 1 : 2 * group;
            in.next = Successor(p, index);
        }
        else
        {
            TRACE("Regexp: %s\n", ErrorText(3));
        }
        break;
    }
}

// The waiting states: a literal of n bytes waits n - 1 times, a character up to 3 times.
void Automaton::NumberWaitingStates()
{
    m_states = static_cast<int>(m_code.size());
    for (Instruction& in : m_code)
    {
        const int waits = in.op == Op::Literal                                            ? in.width - 1
                          : in.op == Op::Any || in.op == Op::AnyOf || in.op == Op::AnyBut ? 3
                                                                                          : 0;
        if (waits > 0)
        {
            in.wait = m_states;
            m_states += waits;
        }
    }
}

// Points every reference to a Jump at the instruction the Jumps lead to.
void Automaton::ResolveJumps()
{
    const auto target = [this](int pc)
    {
        for (size_t hops = 0; m_code[static_cast<size_t>(pc)].op == Op::Jump && hops < m_code.size(); ++hops)
            pc = m_code[static_cast<size_t>(pc)].next;
        return pc;
    };
    for (Instruction& in : m_code)
    {
        in.next = target(in.next);
        if (in.op == Op::Split)
            in.other = target(in.other);
    }
    m_entry = target(m_entry);
}

uint32_t Automaton::NextStamp()
{
    if (++m_stamp == 0)
    {
        std::fill(m_mark.begin(), m_mark.end(), 0);
        m_stamp = 1;
    }
    return m_stamp;
}

// TRUE the first time the state is reached at the position of the stamp.
bool Automaton::Reached(int state, uint32_t stamp)
{
    uint32_t& mark = m_mark[static_cast<size_t>(state)];
    if (mark == stamp)
        return false;
    mark = stamp;
    return true;
}

// Follows the instructions that take no text from pc at pos, depth first in the order of their
// paths, and adds a thread with the groups of m_work to the list for every instruction reached
// that takes text or ends the match. m_work is the same afterwards.
void Automaton::AddThread(List& list, int pc0, size_t pos, uint32_t stamp)
{
    const int at = static_cast<int>(pos);
    m_stack.clear();
    m_stack.push_back({pc0, 0, 0});
    while (!m_stack.empty())
    {
        const Frame frame = m_stack.back();
        m_stack.pop_back();
        if (frame.pc < 0)
        {
            m_work[static_cast<size_t>(frame.slot)] = frame.value;
            continue;
        }
        for (int pc = frame.pc; Reached(pc, stamp);)
        {
            ++m_steps;
            const Instruction& in = m_code[static_cast<size_t>(pc)];
            bool follow = true;
            switch (in.op)
            {
            case Op::Fail:
                follow = false;
                break;
            case Op::Jump:
                break;
            case Op::Split:
                m_stack.push_back({in.other, 0, 0});
                break;
            case Op::Save:
                m_stack.push_back({-1, in.other, m_work[static_cast<size_t>(in.other)]});
                m_work[static_cast<size_t>(in.other)] = at;
                break;
            case Op::Bol:
                follow = pos == 0;
                break;
            case Op::Eol:
                follow = pos == m_length;
                break;
            case Op::WordStart:
                follow =
                    pos < m_length && IsWordByte(m_text[pos]) && (pos == 0 || !IsWordByte(m_text[pos - 1]));
                break;
            case Op::WordEnd:
                follow = pos >= m_length || !IsWordByte(m_text[pos]);
                break;
            default:
            {
                Thread& thread = list.threads[static_cast<size_t>(list.count)];
                thread.pc = pc;
                thread.wait = 0;
                std::copy_n(m_work.begin(), m_slots, list.groups.begin() + list.count * m_slots);
                ++list.count;
                follow = false;
                break;
            }
            }
            if (!follow)
                break;
            pc = in.next;
        }
    }
}

void Automaton::AddWaiting(List& list, int pc, int wait, const int* groups, uint32_t stamp)
{
    if (!Reached(m_code[static_cast<size_t>(pc)].wait + wait - 1, stamp))
        return;
    Thread& thread = list.threads[static_cast<size_t>(list.count)];
    thread.pc = pc;
    thread.wait = wait;
    std::copy_n(groups, m_slots, list.groups.begin() + list.count * m_slots);
    ++list.count;
}

// The bytes the instruction takes at pos, 0 when it does not match there.
int Automaton::Take(const Instruction& in, size_t pos) const
{
    const unsigned char* s = m_text + pos;
    int len = 0;
    switch (in.op)
    {
    case Op::Literal:
    {
        const size_t n = static_cast<size_t>(in.width);
        const unsigned char* literal = m_program + in.operand;
        if (m_length - pos < n || *s != *literal || std::memcmp(s, literal, n) != 0 ||
            EndsInsideCharacter(literal, n, s))
            return 0;
        return in.width;
    }
    case Op::Any:
        return pos < m_length ? Utf8Length(s) : 0;
    case Op::AnyOf:
    case Op::AnyBut:
        if (pos >= m_length || InSet(m_program + in.operand, CodePointAt(s, &len)) != (in.op == Op::AnyOf))
            return 0;
        return len;
    default:
        return 0;
    }
}

int Automaton::Run(const unsigned char* text, size_t length, StartPositions& starts, int* groups)
{
    if (m_mark.size() != static_cast<size_t>(m_states))
    {
        m_mark.assign(static_cast<size_t>(m_states), 0);
        m_stamp = 0;
        for (List& list : m_lists)
        {
            list.threads.resize(static_cast<size_t>(m_states));
            list.groups.resize(static_cast<size_t>(m_states) * static_cast<size_t>(m_slots));
        }
        m_work.resize(static_cast<size_t>(m_slots));
    }
    m_text = text;
    m_length = length;
    m_steps = 0;
    const long budget = g_stepBudget.load(std::memory_order_relaxed);
    List* current = &m_lists[0];
    List* next = &m_lists[1];
    current->count = 0;
    bool matched = false;
    size_t pos = 0;
    uint32_t stamp = NextStamp();
    for (;;)
    {
        if (!matched)
        {
            if (current->count == 0)
            {
                // No thread alive: on to the next start position.
                const size_t start = starts.From(pos);
                if (start == StartPositions::kNone)
                    break;
                if (start != pos)
                {
                    pos = start;
                    stamp = NextStamp();
                }
            }
            if (starts.From(pos) == pos)
            {
                // A new start comes after every thread of an earlier one.
                std::fill(m_work.begin(), m_work.end(), -1);
                m_work[0] = static_cast<int>(pos);
                AddThread(*current, m_entry, pos, stamp);
            }
        }
        if (current->count == 0)
        {
            if (matched || pos >= length)
                break;
            ++pos;
            stamp = NextStamp();
            continue;
        }
        if (m_steps > budget)
            return -1;

        const uint32_t nextStamp = NextStamp();
        next->count = 0;
        for (int k = 0; k < current->count; ++k)
        {
            const Thread thread = current->threads[static_cast<size_t>(k)];
            const int* threadGroups =
                current->groups.data() + static_cast<size_t>(k) * static_cast<size_t>(m_slots);
            const Instruction& in = m_code[static_cast<size_t>(thread.pc)];
            ++m_steps;
            int width = thread.wait;
            if (width == 0)
            {
                if (in.op == Op::Match)
                {
                    // Every thread behind this one has a lower priority: they end here.
                    std::copy_n(threadGroups, m_slots, groups);
                    groups[1] = static_cast<int>(pos);
                    matched = true;
                    break;
                }
                width = Take(in, pos);
                if (width == 0)
                    continue;
            }
            if (width > 1)
            {
                AddWaiting(*next, thread.pc, width - 1, threadGroups, nextStamp);
                continue;
            }
            std::copy_n(threadGroups, m_slots, m_work.begin());
            AddThread(*next, in.next, pos + 1, nextStamp);
        }
        std::swap(current, next);
        stamp = nextStamp;
        if (pos >= length)
            break;
        ++pos;
    }
    return matched ? 1 : 0;
}

// ---- The backtracker ----------------------------------------------------------------------------
// The quick way for ordinary patterns and lines: the node program run recursively, alternatives in
// order, a repetition of one character counted in one scan and tried longest first. It gives up
// undecided when it has taken more steps than its limit (a pattern whose alternatives overlap
// backtracks exponentially; a repetition rescanned from every start position is quadratic) or
// would recurse deeper than kMaxDepth (each repetition of a group on its path adds a level); the
// automaton, which finds the same match in linear time, then decides.
class Backtracker
{
public:
    // groups: the number of groups the program uses, group 0 included.
    Backtracker(const unsigned char* code, int groups, const unsigned char* subject, long limit)
        : m_code(code), m_groups(groups), m_bol(subject), m_limit(limit)
    {
    }

    // Runs the program at pos; on success groups holds the offsets of the groups (start and end,
    // -1 where unset), group 0 from pos to where END was reached.
    bool Try(const unsigned char* pos, int* groups)
    {
        for (int i = 0; i < m_groups; ++i)
            m_starts[i] = m_ends[i] = nullptr;
        m_input = pos;
        if (!Run(1))
            return false;
        m_starts[0] = pos;
        m_ends[0] = m_input;
        for (int i = 0; i < m_groups; ++i)
        {
            groups[2 * i] = m_starts[i] ? static_cast<int>(m_starts[i] - m_bol) : -1;
            groups[2 * i + 1] = m_ends[i] ? static_cast<int>(m_ends[i] - m_bol) : -1;
        }
        return true;
    }

    bool Undecided() const { return m_undecided; }

private:
    static constexpr int kMaxDepth = 400;

    const unsigned char* m_code;
    int m_groups;
    const unsigned char* m_bol;
    const unsigned char* m_input = nullptr;
    const unsigned char* m_starts[kGroups] = {};
    const unsigned char* m_ends[kGroups] = {};
    long m_steps = 0;
    long m_limit;
    int m_depth = 0;
    bool m_undecided = false;

    struct Level
    {
        explicit Level(int& depth) : m_depth(depth) { ++m_depth; }
        ~Level() { --m_depth; }
        int& m_depth;
    };

    bool Budget()
    {
        if (++m_steps > m_limit || m_depth > kMaxDepth)
            m_undecided = true;
        return !m_undecided;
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
        m_steps += *count;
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
                if (m_undecided)
                    return false;
            }
            if (count == 0)
                break;
            --count;
            if (literalLength)
            {
                pos -= literalLength;
            }
            else
            {
                const int at = static_cast<int>(pos - save);
                pos = save + AfxUtf8PrevChar(reinterpret_cast<LPCSTR>(save), at, at);
            }
        }
        return false;
    }

    bool Run(int p)
    {
        const Level level(m_depth);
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
                    if (m_undecided)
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

struct Regexp::Program
{
    CString error;
    std::vector<unsigned char> code;
    const char* startp[kGroups] = {};
    const char* endp[kGroups] = {};
    int prefix = 0;        // offset of the literal every match starts with (0 = none)
    bool anchored = false; // matches only at the subject's start
    int required = 0;      // offset of a literal every match holds (0 = none)
    bool compiled = false;
    Automaton automaton;
};

namespace
{

// The hints, for a program of one top-level branch only. Before the first node that takes text
// may stand anchors and group marks (a group of one alternative is entered): a BOL there anchors
// the program, an EXACTLY is the literal every match starts with. The longest EXACTLY on the main
// chain (the later on equal length) is a literal every match holds.
void SetHints(Regexp::Program& program)
{
    const unsigned char* c = program.code.data();
    const int first = 1;
    if (c[NextNode(c, first)] != END)
        return;
    for (int scan = first + kHeader, steps = 0; scan != 0 && steps < kMaxProgram; ++steps)
    {
        const unsigned char op = c[scan];
        if (op == BOL)
        {
            program.anchored = true;
            break;
        }
        if (op == EXACTLY)
        {
            if (!IsContinuation(*Operand(c, scan)))
                program.prefix = scan + kHeader;
            break;
        }
        if (op == BRANCH && c[NextNode(c, scan)] != BRANCH)
            scan += kHeader;
        else if (op == WORDSTART || op == WORDEND || op == NOTHING || IsGroupNode(op))
            scan = NextNode(c, scan);
        else
            break;
    }
    size_t longest = 0;
    for (int scan = first + kHeader; scan != 0; scan = NextNode(c, scan))
    {
        if (c[scan] != EXACTLY)
            continue;
        const size_t n = std::strlen(reinterpret_cast<const char*>(Operand(c, scan)));
        if (n >= longest)
        {
            longest = n;
            program.required = scan + kHeader;
        }
    }
    if (program.required == program.prefix)
        program.required = 0; // the start positions look for it already
}

} // namespace

void SetRegexpStepBudget(long nSteps)
{
    g_stepBudget.store(nSteps > 0 ? nSteps : kMaxSteps, std::memory_order_relaxed);
}

void SetRegexpBacktrackFactor(long nFactor)
{
    g_backtrackFactor.store(nFactor >= 0 ? nFactor : kBacktrackFactor, std::memory_order_relaxed);
}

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
    SetHints(*m_program);
    m_program->automaton.Build(code.data(), code.size());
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
    Program& program = *m_program;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(subject);
    const size_t length = std::strlen(subject);
    if (program.required)
    {
        const unsigned char* literal = program.code.data() + program.required;
        if (FindLiteral(text, length, 0, literal, std::strlen(reinterpret_cast<const char*>(literal))) ==
            StartPositions::kNone)
            return FALSE;
    }

    const unsigned char* prefix = program.prefix ? program.code.data() + program.prefix : nullptr;
    int groups[2 * kGroups];
    std::fill(std::begin(groups), std::end(groups), -1);
    int result = 0;
    // The backtracker first, within a limit of the automaton's work and the step budget; the
    // automaton when it stays undecided.
    const long budget = g_stepBudget.load(std::memory_order_relaxed);
    const long limit = std::min(budget, g_backtrackFactor.load(std::memory_order_relaxed) *
                                            program.automaton.Instructions() * static_cast<long>(length + 1));
    Backtracker backtracker(program.code.data(), program.automaton.Groups(), text, limit);
    StartPositions starts(text, length, program.anchored, prefix);
    for (size_t at = starts.From(0); at != StartPositions::kNone; at = starts.From(at + 1))
    {
        if (backtracker.Try(text + at, groups))
        {
            result = 1;
            break;
        }
        if (backtracker.Undecided())
            break;
    }
    if (backtracker.Undecided())
    {
        std::fill(std::begin(groups), std::end(groups), -1);
        StartPositions again(text, length, program.anchored, prefix);
        result = program.automaton.Run(text, length, again, groups);
    }
    if (result < 0)
    {
        TRACE("Regexp: match given up after %ld steps\n", budget);
        program.error = ErrorText(25);
        return FALSE;
    }
    if (result == 0)
        return FALSE;
    for (int i = 0; i < kGroups; ++i)
    {
        program.startp[i] = groups[2 * i] >= 0 ? subject + groups[2 * i] : nullptr;
        program.endp[i] = groups[2 * i + 1] >= 0 ? subject + groups[2 * i + 1] : nullptr;
    }
    return TRUE;
}

BOOL Regexp::CanMatch(const char* text, size_t length) const
{
    if (!m_program || !m_program->compiled || !text)
        return TRUE;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    for (const int literal : {m_program->prefix, m_program->required})
    {
        if (!literal)
            continue;
        const unsigned char* p = m_program->code.data() + literal;
        if (FindLiteral(bytes, length, 0, p, std::strlen(reinterpret_cast<const char*>(p))) ==
            StartPositions::kNone)
            return FALSE;
    }
    return TRUE;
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
