// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Benchmark of the editor on a large file: a generated, deterministic SQL file of 2,000,000 lines
// and about 100 MB (statements, comments, quoted strings, tabs) in a temporary folder of its own.
// Measures CCrystalTextBuffer::LoadFromFile against plain file reading split into a vector of
// lines, in the same run, and the resident memory a loaded buffer takes against the file size.
// Goals: the load takes at most 1.5 times the plain reading; the loaded text at most twice the
// file size. The two ratios are printed at the end.
// Then a text view (800 x 600 on an offscreen window, with an SQL-like parser) on the loaded
// text: the first paint after attaching, the paint of the last page after jumping to the end
// (every parse state computed once on the way) and the average paint of 1,000 consecutive pages.
// Goals: first paint under 50 ms; the jump at most the plain reading time; a page under 5 ms.
// Then 1,000 Page Down keys through the view's keyboard table (each painted as above), with
// smooth scrolling off and on. Goal: at most twice the consecutive page paint.
// Colouring: every line of the loaded text through the sqloracle line parser, cookie to cookie,
// once without a block buffer (what the view does for the parse states) and once with one (what
// drawing does). Goal: each at most twice the plain reading.
// Last, "find all": every occurrence of a word found from the top with FindText, each search
// starting behind the last match (plain, ignoring case, whole word, regular expression), against
// a loop of std::string_view::find over the same lines. Goals: plain at most 2 times the loop,
// ignoring case at most 1.5 times, the regular expression (which holds a literal) at most 5
// times. Then the regular expressions that make a backtracking matcher take exponential time,
// searched in a line of 30 "a" that holds no match. Goal: each under 10 ms.
#include "Editor/Buffer/CCrystalTextBuffer.h"
#include "Editor/CCrystalTextView.h"
#include "Editor/Parsers/ASqlLineParser.h"

#include "ui/CBitmap.h"
#include "ui/CResourceManager.h"
#include "ui/UiTestHooks.h"

#include "support/BenchVerdict.h"
#include "support/RatioReporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string_view>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kLines = 2000000;

// The generated file, removed when the program ends.
struct GeneratedFile
{
    std::string folder;
    std::string path;
    long long size = 0;
    ~GeneratedFile()
    {
        if (!path.empty())
            std::remove(path.c_str());
        if (!folder.empty())
            ::rmdir(folder.c_str());
    }
};
GeneratedFile g_file;

// Writes the file: every line gets a length of 20 to 78 bytes (49 on average, 50 with its LF)
// from a fixed pseudo-random sequence and is filled from SQL-like templates.
void Generate()
{
    std::string pattern =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/editor-bench-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        std::abort();
    g_file.folder = pattern;
    g_file.path = pattern + "/large.sql";
    std::FILE* out = std::fopen(g_file.path.c_str(), "wb");
    if (!out)
        std::abort();
    static const char* const templates[] = {
        "SELECT emp_%u, 'name %u' FROM scott.emp WHERE deptno = %u ORDER BY 1;",
        "\t-- check the totals of batch %u against the ledger of %u",
        "\tINSERT INTO audit_log VALUES (%u, 'O''Neil', 'posted %u');",
        "/* block %u: old figures kept for the report of %u */",
        "\t\tAND ename LIKE '%%SM%u%%' OR sal > %u",
        "UPDATE dept SET loc = 'DALLAS' WHERE deptno = %u; COMMIT;",
    };
    std::uint32_t state = 12345;
    auto next = [&state]
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    std::string buffer;
    buffer.reserve(1 << 20);
    char line[256];
    for (int i = 0; i < kLines; ++i)
    {
        const size_t length = 20 + next() % 59;
        const std::uint32_t a = next() % 100000, b = next() % 1000;
        int n = std::snprintf(line, sizeof line, templates[next() % 6], a, b, a + b);
        while (static_cast<size_t>(n) < length)
            line[n++] = " abcdefgh"[next() % 9];
        buffer.append(line, length);
        buffer += '\n';
        if (buffer.size() > (1 << 20) - 256)
        {
            std::fwrite(buffer.data(), 1, buffer.size(), out);
            g_file.size += static_cast<long long>(buffer.size());
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    g_file.size += static_cast<long long>(buffer.size());
    std::fclose(out);
}

long long ResidentBytes()
{
    long long pages = 0, resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The floor: the file read with plain stdio in 1 MB pieces and split at LF into a vector of
// strings.
void PlainReadAndSplit(benchmark::State& state)
{
    std::vector<char> chunk(1 << 20);
    std::vector<std::string> lines;
    for (auto _ : state)
    {
        std::FILE* in = std::fopen(g_file.path.c_str(), "rb");
        std::string pending;
        size_t n;
        while ((n = std::fread(chunk.data(), 1, chunk.size(), in)) > 0)
        {
            const char* p = chunk.data();
            const char* end = p + n;
            while (const char* q =
                       static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))
            {
                if (pending.empty())
                    lines.emplace_back(p, q);
                else
                {
                    pending.append(p, q);
                    lines.push_back(std::move(pending));
                    pending.clear();
                }
                p = q + 1;
            }
            pending.append(p, end);
        }
        lines.push_back(std::move(pending));
        std::fclose(in);
        benchmark::DoNotOptimize(lines.data());
        state.counters["lines"] = static_cast<double>(lines.size());
        state.PauseTiming(); // freeing is not reading, here as in LoadFromFile
        lines = std::vector<std::string>();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * g_file.size);
}

void LoadFromFile(benchmark::State& state)
{
    for (auto _ : state)
    {
        CCrystalTextBuffer buffer;
        if (!buffer.LoadFromFile(g_file.path.c_str(), -1))
            state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(buffer.GetLineCount());
        state.counters["lines"] = buffer.GetLineCount();
        state.PauseTiming();
        buffer.FreeAll();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * g_file.size);
}

BENCHMARK(PlainReadAndSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every line of the loaded text through the sqloracle parser, the cookie handed from line to
// line; with a block buffer of three blocks per byte when bBlocks is set.
void ColourAllLines(benchmark::State& state, bool bBlocks)
{
    static CCrystalTextBuffer* pBuffer = nullptr;
    if (!pBuffer)
    {
        pBuffer = new CCrystalTextBuffer; // kept for both runs; freed with the process
        if (!pBuffer->LoadFromFile(g_file.path.c_str(), -1))
            state.SkipWithError("the load failed");
    }
    const ASqlLineParser::Dialect& oracle = *ASqlLineParser::FindDialect(2);
    std::vector<ColorBlock> blocks;
    const int nLines = pBuffer->GetLineCount();
    for (auto _ : state)
    {
        DWORD dwCookie = 0;
        long long nBlocks = 0;
        for (int i = 0; i < nLines; ++i)
        {
            const int nLength = pBuffer->GetLineLength(i);
            int nItems = 0;
            ColorBlock* pBuf = nullptr;
            if (bBlocks)
            {
                if (blocks.size() < static_cast<size_t>(3 * nLength + 3))
                    blocks.resize(static_cast<size_t>(3 * nLength + 3));
                pBuf = blocks.data();
            }
            dwCookie =
                ASqlLineParser::ParseLine(oracle, dwCookie, pBuffer->GetLineText(i), nLength, pBuf, nItems);
            nBlocks += nItems;
        }
        benchmark::DoNotOptimize(dwCookie);
        state.counters["blocks"] = static_cast<double>(nBlocks);
    }
    state.SetBytesProcessed(state.iterations() * g_file.size);
}
void ColourWithoutBlocks(benchmark::State& state)
{
    ColourAllLines(state, false);
}
void ColourWithBlocks(benchmark::State& state)
{
    ColourAllLines(state, true);
}
BENCHMARK(ColourWithoutBlocks)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ColourWithBlocks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A view over the loaded buffer with a parser of the weight of the SQL one: it walks every byte
// for comments (line and block, carried across lines), strings and words.
class BenchTextView : public CCrystalTextView
{
public:
    explicit BenchTextView(CCrystalTextBuffer* pBuffer) : m_pBuffer(pBuffer) {}
    CCrystalTextBuffer* LocateTextBuffer() override { return m_pBuffer; }
    void PostNcDestroy() override {}
    DWORD ParseLine(DWORD dwCookie, int nLineIndex, ColorBlock* pBuf, int& nItems) override
    {
        const char* s = GetLineText(nLineIndex);
        const int n = GetLineLength(nLineIndex);
        const auto add = [&](int nPos, int nColor)
        {
            if (pBuf && (nItems == 0 || pBuf[nItems - 1].m_nCharPos <= nPos))
                pBuf[nItems++] = ColorBlock{nPos, nColor};
        };
        bool bComment = (dwCookie & 1) != 0;
        if (bComment)
            add(0, COLORINDEX_COMMENT);
        for (int i = 0; i < n; ++i)
        {
            const char c = s[i];
            if (bComment)
            {
                if (c == '*' && i + 1 < n && s[i + 1] == '/')
                {
                    bComment = false;
                    add(++i + 1, COLORINDEX_NORMALTEXT);
                }
            }
            else if (c == '/' && i + 1 < n && s[i + 1] == '*')
            {
                bComment = true;
                add(i++, COLORINDEX_COMMENT);
            }
            else if (c == '-' && i + 1 < n && s[i + 1] == '-')
            {
                add(i, COLORINDEX_COMMENT);
                break;
            }
            else if (c == '\'')
            {
                add(i, COLORINDEX_STRING);
                while (++i < n && s[i] != '\'')
                    ;
                add(i + 1, COLORINDEX_NORMALTEXT);
            }
            else if (c >= 'A' && c <= 'Z' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t'))
            {
                int j = i;
                while (j < n && s[j] >= 'A' && s[j] <= 'Z')
                    ++j;
                add(i, COLORINDEX_KEYWORD);
                add(j, COLORINDEX_NORMALTEXT);
                i = j - 1;
            }
        }
        return bComment ? 1 : 0;
    }

private:
    CCrystalTextBuffer* m_pBuffer;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// CPU time of the process in milliseconds (the figures beside the wall times, for loaded machines).
double CpuMilliseconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// "find all" on the loaded text: the word sits near the end of one of the templates, so only
// long lines hold it (some 140,000 times). The loop and each search run three times and the
// fastest run counts, so that a busy machine spoils neither side.
constexpr int kFindRuns = 3;
int MeasureFindAll(tarvik::bench::BenchVerdict& verdict, CCrystalTextView& view, CCrystalTextBuffer& buffer)
{
    static const char kWord[] = "ledger";
    const std::string_view word(kWord);
    const int nLines = buffer.GetLineCount();
    long long nLoopCount = 0;
    double loopMs = 0;
    for (int nRun = 0; nRun < kFindRuns; ++nRun)
    {
        const auto start = std::chrono::steady_clock::now();
        nLoopCount = 0;
        for (int i = 0; i < nLines; ++i)
        {
            const std::string_view line(buffer.GetLineText(i), static_cast<size_t>(buffer.GetLineLength(i)));
            for (size_t nPos = line.find(word); nPos != std::string_view::npos;
                 nPos = line.find(word, nPos + word.size()))
                ++nLoopCount;
        }
        const double ms = MillisecondsSince(start);
        loopMs = nRun == 0 ? ms : std::min(loopMs, ms);
    }
    std::printf("find all \"%s\": std::string_view::find loop over the lines: %lld matches, %.1f ms\n", kWord,
                nLoopCount, loopMs);

    struct Kind
    {
        const char* name;
        const char* text;
        DWORD dwFlags;
        BOOL bRegExp;
        double goal; // at most this many times the loop (0: none)
    } const kinds[] = {
        {"plain", kWord, CCrystalTextView::FIND_MATCH_CASE, FALSE, 2},
        {"plain, ignoring case", kWord, 0, FALSE, 1.5},
        {"whole word", kWord, CCrystalTextView::FIND_MATCH_CASE | CCrystalTextView::FIND_WHOLE_WORD, FALSE,
         0},
        {"regular expression", "\\<led[g]er\\>", 0, TRUE, 5},
    };
    for (const Kind& kind : kinds)
    {
        long long nCount = 0;
        double ms = 0;
        for (int nRun = 0; nRun < kFindRuns; ++nRun)
        {
            const auto start = std::chrono::steady_clock::now();
            nCount = 0;
            CPoint ptFrom(0, 0);
            CPoint ptFound;
            int nLength = 0;
            while (view.FindText(kind.text, ptFrom, kind.dwFlags, FALSE, &ptFound, kind.bRegExp, &nLength))
            {
                ++nCount;
                ptFrom =
                    CPoint(ptFound.x + (kind.bRegExp ? std::max(1, nLength) : static_cast<int>(word.size())),
                           ptFound.y);
            }
            const double runMs = MillisecondsSince(start);
            ms = nRun == 0 ? runMs : std::min(ms, runMs);
        }
        char goal[128];
        std::snprintf(goal, sizeof goal, "find all, %s, at most %gx the std::string_view::find loop",
                      kind.name, kind.goal);
        if (kind.goal > 0)
            verdict.Goal(goal, ms / loopMs <= kind.goal,
                         "find all with FindText, %s: %lld matches, %.1f ms, %.2fx the loop", kind.name,
                         nCount, ms, ms / loopMs);
        else
            std::printf("find all with FindText, %s: %lld matches, %.1f ms, %.2f x the loop\n", kind.name,
                        nCount, ms, ms / loopMs);
        if (kind.dwFlags == CCrystalTextView::FIND_MATCH_CASE && nCount != nLoopCount)
        {
            std::printf("the plain search found %lld matches, the loop %lld\n", nCount, nLoopCount);
            return 1;
        }
    }
    return 0;
}

// The patterns over which a backtracking matcher takes 2^n steps on n "a", searched by FindText
// in a line of 30 "a" (no match), as the regular expression and as the pattern's case-folded form
// (which holds no literal that would reject the line at once).
int MeasureCatastrophicPatterns(tarvik::bench::BenchVerdict& verdict, CWnd& owner)
{
    CCrystalTextBuffer buffer;
    if (!buffer.InitNew())
        return 1;
    int nEndLine = 0;
    int nEndChar = 0;
    buffer.InsertTextNoUndo(nullptr, 0, 0, std::string(30, 'a').c_str(), nEndLine, nEndChar);
    BenchTextView view(&buffer);
    if (!view.Create(nullptr, "", WS_CHILD, CRect(0, 0, 400, 100), &owner, 2))
        return 1;
    view.AttachToBuffer();
    CPoint ptLineEnd;
    int nLength = 0;
    if (!view.FindText("a+$", CPoint(0, 0), 0, FALSE, &ptLineEnd, TRUE, &nLength) || nLength != 30)
    {
        std::printf("the line of 30 \"a\" is not searched\n");
        view.DestroyWindow();
        return 1;
    }
    struct Pattern
    {
        const char* text;
        const char* folded;
    } const patterns[] = {
        {"(a+)+b", "([Aa]+)+[Bb]"},
        {"(a|a)*c", "([Aa]|[Aa])*[Cc]"},
        {"(a|aa)+b", "([Aa]|[Aa][Aa])+[Bb]"},
    };
    for (const Pattern& pattern : patterns)
    {
        for (const char* text : {pattern.text, pattern.folded})
        {
            CPoint ptFound;
            const auto start = std::chrono::steady_clock::now();
            const BOOL bFound = view.FindText(text, CPoint(0, 0), 0, FALSE, &ptFound, TRUE);
            const double ms = MillisecondsSince(start);
            verdict.Goal(std::string("FindText of \"") + text + "\" in 30 \"a\" under 10 ms", ms < 10,
                         "FindText of \"%s\" in 30 \"a\": %s, %.3f ms", text,
                         bFound                          ? "found"
                         : view.IsLastSearchTooComplex() ? "given up"
                                                         : "not found",
                         ms);
        }
    }
    view.DestroyWindow();
    return 0;
}

// The view figures; plainReadMs is the plain reading time of the same run (0 when unknown).
int MeasureView(tarvik::bench::BenchVerdict& verdict, double plainReadMs)
{
    CCrystalTextBuffer buffer;
    if (!buffer.LoadFromFile(g_file.path.c_str(), -1))
        return 1;
    buffer.SetShowLineNumbers(TRUE);
    CWnd owner;
    if (!owner.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_OVERLAPPEDWINDOW, 0, 0, 840, 640, nullptr,
                        nullptr))
        return 1;
    BenchTextView view(&buffer);
    if (!view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 600), &owner, 1))
        return 1;
    CBitmap first;
    auto start = std::chrono::steady_clock::now();
    double cpuStart = CpuMilliseconds();
    view.AttachToBuffer();
    AfxRenderWindowToBitmap(&view, first);
    const double firstPaint = MillisecondsSince(start);
    const double firstPaintCpu = CpuMilliseconds() - cpuStart;

    CRect rcClient;
    view.GetClientRect(&rcClient);
    const int nPage = std::max(1, static_cast<int>(rcClient.Height()) / view.GetLineHeight());
    start = std::chrono::steady_clock::now();
    cpuStart = CpuMilliseconds();
    view.SetTopLine(buffer.GetLineCount() - nPage);
    CBitmap last;
    AfxRenderWindowToBitmap(&view, last);
    const double jump = MillisecondsSince(start);
    const double jumpCpu = CpuMilliseconds() - cpuStart;

    constexpr int kPages = 1000;
    start = std::chrono::steady_clock::now();
    cpuStart = CpuMilliseconds();
    for (int i = 0; i < kPages; ++i)
    {
        view.SetTopLine(1000 + i * nPage);
        CBitmap page;
        AfxRenderWindowToBitmap(&view, page);
    }
    const double page = MillisecondsSince(start) / kPages;
    const double pageCpu = (CpuMilliseconds() - cpuStart) / kPages;

    // Page Down keys: the caret moves a page, the view scrolls and paints what came into sight.
    double keyPage[2] = {0, 0};
    double keyPageCpu[2] = {0, 0};
    for (int nSmooth = 0; nSmooth < 2; ++nSmooth)
    {
        view.SetSmoothScroll(nSmooth);
        view.ScrollToLine(1000, TRUE);
        view.SetCursorPos(CPoint(0, 1000));
        view.SetSelection(CPoint(0, 1000), CPoint(0, 1000));
        start = std::chrono::steady_clock::now();
        cpuStart = CpuMilliseconds();
        for (int i = 0; i < kPages; ++i)
        {
            AfxTestKeyPress(&view, "PgDown");
            CBitmap shown;
            AfxRenderWindowToBitmap(&view, shown);
        }
        keyPage[nSmooth] = MillisecondsSince(start) / kPages;
        keyPageCpu[nSmooth] = (CpuMilliseconds() - cpuStart) / kPages;
        if (view.GetCursorPos().y != 1000 + kPages * (nPage - 1))
            std::printf("page down moved the caret to line %d\n", view.GetCursorPos().y);
    }
    int nFindResult = MeasureFindAll(verdict, view, buffer);
    if (nFindResult == 0)
        nFindResult = MeasureCatastrophicPatterns(verdict, owner);
    view.DestroyWindow();
    owner.DestroyWindow();
    if (nFindResult != 0)
        return nFindResult;

    std::printf("text view, %d lines of %d per page (each paint rendered through the window):\n",
                buffer.GetLineCount(), nPage);
    verdict.Goal("first paint after attaching under 50 ms", firstPaint < 50,
                 "first paint: %.1f ms, CPU %.1f ms", firstPaint, firstPaintCpu);
    verdict.Goal("paint of the last page after the jump to the end at most the plain reading",
                 plainReadMs > 0 && jump <= plainReadMs,
                 "jump to the end: %.1f ms, CPU %.1f ms, %.2fx the plain reading", jump, jumpCpu,
                 plainReadMs > 0 ? jump / plainReadMs : 0);
    verdict.Goal("a page painted under 5 ms", page < 5,
                 "average paint of %d consecutive pages: %.2f ms, CPU %.2f ms", kPages, page, pageCpu);
    for (int nSmooth = 0; nSmooth < 2; ++nSmooth)
        verdict.Goal(std::string("a Page Down key, smooth scrolling ") + (nSmooth ? "on" : "off") +
                         ", at most 2x the page paint",
                     keyPage[nSmooth] <= 2 * page,
                     "average of %d Page Down keys: %.2f ms, CPU %.2f ms, %.2fx the page paint", kPages,
                     keyPage[nSmooth], keyPageCpu[nSmooth], keyPage[nSmooth] / page);
    return 0;
}

// The medians of every benchmark for the goals (RatioReporter), and their CPU times beside them.
class RecordingReporter : public RatioReporter
{
public:
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                cpuTimes[run.run_name.function_name] = run.GetAdjustedCPUTime();
        RatioReporter::ReportRuns(reports);
    }
    std::map<std::string, double> cpuTimes;
};
} // namespace

int main(int argc, char** argv)
{
    tarvik::bench::BenchVerdict verdict("bench_editor_large");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!AfxInitUiForTests())
        return verdict.Close();
    // The view's keyboard table.
    AfxAddResourceFolder(TARVIK_PROGRAM_RESOURCE_DIR);
    // The runs alternate, so a drift in the machine's load hits all alike.
    if (!InitializeInterleaved(argc, argv))
        return verdict.Close();
    Generate();
    std::printf("generated %s: %lld bytes, %d lines\n", g_file.path.c_str(), g_file.size, kLines);

    // Memory first, before the runs leave freed memory in the allocator.
    double memoryRatio = 0;
    {
        const long long before = ResidentBytes();
        CCrystalTextBuffer buffer;
        if (!buffer.LoadFromFile(g_file.path.c_str(), -1))
            return verdict.Close();
        const long long after = ResidentBytes();
        memoryRatio = static_cast<double>(after - before) / static_cast<double>(g_file.size);
        std::printf("resident memory of the loaded text: %lld bytes (%d lines)\n", after - before,
                    buffer.GetLineCount());
        buffer.FreeAll();
    }

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    double plainReadMs = 0, loadMs = 0;
    if (reporter.GetMedians("LoadFromFile", "PlainReadAndSplit", loadMs, plainReadMs))
        std::printf("CPU time ratio LoadFromFile / plain read and split: %.2f\n",
                    reporter.cpuTimes["LoadFromFile"] / reporter.cpuTimes["PlainReadAndSplit"]);
    reporter.CheckRatio(verdict, "load of 100 MB", "LoadFromFile", "LoadFromFile", "PlainReadAndSplit",
                        "plain read and split", 1.5);
    verdict.Goal("loaded text at most 2x the file size", memoryRatio > 0 && memoryRatio <= 2,
                 "memory ratio loaded text / file size: %.2f", memoryRatio);
    for (const char* name : {"ColourWithoutBlocks", "ColourWithBlocks"})
        reporter.CheckRatio(verdict, std::string("colouring ") + name + " (sqloracle, every line)", name,
                            "colouring", "PlainReadAndSplit", "plain read and split", 2.0);
    if (MeasureView(verdict, plainReadMs) != 0)
        verdict.Failed("the text view figures", "a view measurement failed (see above)");
    return verdict.Close();
}
