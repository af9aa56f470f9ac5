// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Test support of the script engine: a host object that logs the calls it receives.
#include "basic_api/basic_engine/support/RecordingObject.h"

#include <strings.h>

namespace
{
// Each lookup compares the asked name without regard to case and hands back a member pointer or
// null; the member behind it writes its log entry when it is called, not when it is looked up.
// Asking whether a name exists or fetching its pointer therefore leaves no trace, and the log
// shows just selections, reads, writes and calls in the order they happened. The log is shared by
// all instances, so entries carry the object's name.
bool Is(const char* pszName, const char* pszMember)
{
    return pszName && strcasecmp(pszName, pszMember) == 0;
}

// Puts a space before each value, so callers append the result directly; with no arguments it is
// empty.
std::string Values(int32_t nArgs, BasicVariant* pArgs)
{
    std::string text;
    for (int32_t n = 0; n < nArgs; ++n)
        text += " " + RecordingObject::Show(pArgs[n]);
    return text;
}
} // namespace

std::vector<std::string>& RecordingObject::Log()
{
    // Created on the first call and kept until the process ends, so entries outlast the objects
    // that wrote them.
    static std::vector<std::string> log;
    return log;
}

std::string RecordingObject::Show(BasicVariant value)
{
    return std::string(value.GetString()) + ":" + std::to_string(value.GetType());
}

int32_t RecordingObject::Logged(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    // Without arguments nothing is logged and pResult keeps what the caller put there.
    if (nArgs > 0)
    {
        Log().push_back("arg " + std::string(pArgs[0].GetString()));
        pResult->Assign(pArgs[0]);
    }
    return 1;
}

void RecordingObject::Select(int32_t nIndexes, BasicVariant* pFirstIndex)
{
    // For an object named V and two indexes the entry starts with "select V 2:", followed by each
    // index as text:type.
    Log().push_back("select " + m_name + " " + std::to_string(nIndexes) + ":" +
                    Values(nIndexes, pFirstIndex));
}

int32_t RecordingObject::IsProperty(const char* pszName)
{
    return Is(pszName, "Value") || Is(pszName, "Size");
}

int32_t RecordingObject::IsFunction(const char* pszName)
{
    return Is(pszName, "Sum");
}

int32_t RecordingObject::IsSub(const char* pszName)
{
    return Is(pszName, "Note");
}

BasicPropertyGetter RecordingObject::GetPropertyGetter(const char* pszName)
{
    if (Is(pszName, "Value"))
        return static_cast<BasicPropertyGetter>(&RecordingObject::GetValue);
    // Size has a getter but no setter: GetPropertySetter gives null for it although IsProperty
    // accepts the name.
    if (Is(pszName, "Size"))
        return static_cast<BasicPropertyGetter>(&RecordingObject::GetSize);
    return nullptr;
}

BasicPropertySetter RecordingObject::GetPropertySetter(const char* pszName)
{
    return Is(pszName, "Value") ? static_cast<BasicPropertySetter>(&RecordingObject::SetValue) : nullptr;
}

BasicObjectFunction RecordingObject::GetFunction(const char* pszName)
{
    return Is(pszName, "Sum") ? static_cast<BasicObjectFunction>(&RecordingObject::Sum) : nullptr;
}

BasicObjectSub RecordingObject::GetSub(const char* pszName)
{
    return Is(pszName, "Note") ? static_cast<BasicObjectSub>(&RecordingObject::Note) : nullptr;
}

BasicVariant RecordingObject::GetValue()
{
    Log().push_back("get " + m_name + ".Value");
    return m_value;
}

BasicVariant RecordingObject::GetSize()
{
    Log().push_back("get " + m_name + ".Size");
    return BasicVariant(7);
}

void RecordingObject::SetValue(BasicVariant value)
{
    // Logs the incoming value before it is stored, so the entry shows what the caller passed.
    Log().push_back("set " + m_name + ".Value " + Show(value));
    m_value.Assign(value);
}

void RecordingObject::Sum(int32_t nArgs, BasicVariant* pArgs, BasicVariant* pResult)
{
    Log().push_back("call " + m_name + ".Sum" + Values(nArgs, pArgs));
    // Arguments 1 and 2.5 give 3.5; no arguments give 0.
    double dSum = 0;
    for (int32_t n = 0; n < nArgs; ++n)
        dSum += pArgs[n].GetFloating();
    pResult->SetFloating(dSum);
}

void RecordingObject::Note(int32_t nArgs, BasicVariant* pArgs)
{
    Log().push_back("sub " + m_name + ".Note" + Values(nArgs, pArgs));
}
