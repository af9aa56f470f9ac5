// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Script workbench: cview_object, the host object "View" through which a script reads and edits
// an editor window and reads a result grid, selected by its view-registry index
// (View(i).ReadLine(1)). One object for the program, added to the engine's object table at
// start-up (CTarvikApp::RegisterScriptExtensions), which owns it.
//
// So far the object answers the engine's member questions (its name, one index, its functions
// and their argument counts); the member operations are stand-ins that leave the fresh result
// (no value) until the editor and grid it works on come.
#pragma once

#include "basic/objects/cobject.h"

class cview_object : public cobject
{
public:
    // Argument count the tables give for a name that is not a member.
    static constexpr int32_t kNoMember = 2147483647;
    static constexpr int kFunctionCount = 34;

    cview_object() = default;

    // Selects the view of registry entry pArgs[0]; none yet, as no view registers itself.
    void Select(int32_t nIndexes, BasicVariant* pFirstIndex) override;
    const char* GetName() override { return "View"; }
    int32_t GetDimensionCount() override { return 1; }
    // Names compare without regard to letter case.
    int32_t IsFunction(const char* pszName) override;
    int32_t GetFunctionArgCount(const char* pszName) override;
    BasicObjectFunction GetFunction(const char* pszName) override;

    // The name of the index-th function in table order; null outside the table.
    static const char* GetFunctionName(int nIndex);

private:
    void NoValue(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
};
