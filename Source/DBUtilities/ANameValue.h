// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ANameValue, a text paired with a pointer-sized value. AUtil's connection list
// fills one per open connection (the connection as value); the receiver of the list owns them.
#pragma once

#include "core/CObject.h"
#include "core/CString.h"

#include <cstdint>

class ANameValue : public CObject
{
public:
    ANameValue() = default;
    ~ANameValue() override;

    void SetName(const CString& name) { m_strName = name; }
    void SetValue(std::uintptr_t value) { m_value = value; }
    const CString& GetName() const { return m_strName; }
    std::uintptr_t GetValue() const { return m_value; }

private:
    CString m_strName;          // empty after construction
    std::uintptr_t m_value = 0; // 0 after construction
};
