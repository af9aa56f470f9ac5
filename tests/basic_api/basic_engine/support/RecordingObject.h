// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: RecordingObject, a host object that writes every call it
// receives to a shared log ("select 2: 1 x", "get Value", "set Value 5:1", "call Sum 1:1 x:0",
// "sub Note"), and Logged, an extension procedure that logs "arg <text>" and returns its first
// argument, so index and argument expressions show when they are evaluated. Members: the
// property Value (read and written), the read-only property Size (7), the function Sum (the sum
// of its arguments' floating values) and the sub Note.
#pragma once

#include "basic/BasicVariant.h"
#include "basic/objects/cobject.h"

#include <cstdint>
#include <string>
#include <vector>

class RecordingObject : public cobject
{
public:
    // The log every RecordingObject and Logged write to; cleared by the tests.
    static std::vector<std::string>& Log();
    // "text:type" of a value, as the log shows values.
    static std::string Show(BasicVariant value);
    static int32_t Logged(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);

    explicit RecordingObject(std::string name) : m_name(std::move(name)) {}

    const char* GetName() override { return m_name.c_str(); }
    void Select(int32_t nIndexes, BasicVariant* pFirstIndex) override;
    int32_t IsProperty(const char* pszName) override;
    int32_t IsFunction(const char* pszName) override;
    int32_t IsSub(const char* pszName) override;
    BasicPropertyGetter GetPropertyGetter(const char* pszName) override;
    BasicPropertySetter GetPropertySetter(const char* pszName) override;
    BasicObjectFunction GetFunction(const char* pszName) override;
    BasicObjectSub GetSub(const char* pszName) override;

    BasicVariant m_value; // the property Value

private:
    BasicVariant GetValue();
    BasicVariant GetSize();
    void SetValue(BasicVariant value);
    void Sum(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult);
    void Note(int32_t nArgs, BasicVariant* pArgs);

    std::string m_name;
};
