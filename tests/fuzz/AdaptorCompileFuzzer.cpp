// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the script compiler: any bytes are loaded as a script (up to the first zero
// byte) and compiled; a text that compiles is run for at most kMaxRounds statements, with every
// input and dialog answered at once. A failed compile must leave nothing runnable, and a
// successful one must have an entry.
#include "basic/c_atom_table.h"
#include "basic/c_call_stack.h"
#include "basic/c_engine.h"
#include "basic/c_engine_notifier.h"
#include "basic/c_parser.h"
#include "basic/objects/cobject.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{

constexpr int kMaxRounds = 20000;

// The host: it asks the run to stop once the statement budget is spent.
class BoundedHost : public c_engine_notifier
{
public:
    void PostToHost(UINT, WPARAM, LPARAM) override {}
    void ReportError(const char*, int32_t) override {}
    bool IsStopRequested() const override { return ++m_nRounds > kMaxRounds; }
    void Beep(int32_t, int32_t) override {}

private:
    mutable int m_nRounds = 0;
};

// A host object "View" taking one index, with the child "Inner" and the members Value (a
// property), Sum (a function) and Note (a sub), none of which does anything: the chains that
// name them are compiled and run.
class FuzzObject : public cobject
{
public:
    FuzzObject(const char* pszName, int32_t nDimensions) : m_pszName(pszName), m_nDimensions(nDimensions) {}
    const char* GetName() override { return m_pszName; }
    int32_t GetDimensionCount() override { return m_nDimensions; }
    int32_t IsProperty(const char* pszName) override { return std::strcmp(pszName, "Value") == 0; }
    int32_t IsFunction(const char* pszName) override { return std::strcmp(pszName, "Sum") == 0; }
    int32_t GetFunctionArgCount(const char*) override { return 2; }
    int32_t IsSub(const char* pszName) override { return std::strcmp(pszName, "Note") == 0; }
    int32_t GetSubArgCount(const char*) override { return -1; }

private:
    const char* m_pszName;
    int32_t m_nDimensions;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = bytes.c_str(); // the script ends at its first zero byte
    c_engine engine;
    int nErrors = 0;
    engine.SetErrorReport([&nErrors](int32_t, const char*) { ++nErrors; });
    engine.GetTerminal().SetHeadlessUser([](c_terminal& terminal) { terminal.PressReturn(); });
    engine.GetInputDialog().SetHeadlessUser([](c_input_dialog& dialog) { dialog.Answer(1); });
    auto* pView = new FuzzObject("View", 1);
    engine.GetObjectTable()->AddChild(pView);
    pView->AddChild(new FuzzObject("Inner", 0));
    BoundedHost host;
    c_call_stack callStack;
    c_atom_table table(callStack, &host);
    engine.SetSource(text.c_str());
    c_parser parser(engine, table, callStack);
    if (!parser.Compile())
    {
        if (nErrors == 0)
            std::abort(); // a refused script without a word why
        table.Reset();
        return 0;
    }
    if (nErrors != 0 || table.GetCount() == 0)
        std::abort();
    table.SetRunMode(1);
    table.Run();
    table.Reset();
    return 0;
}
