// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Core services: ANameValue, a text paired with a pointer-sized value.
#include "DBUtilities/ANameValue.h"

ANameValue::~ANameValue() = default;
