// TarvikSQL — Copyright (c) 2026 the TarvikSQL developers.
// Fuzz target of the script tokenizer: any bytes are loaded as a script (up to the first zero
// byte, as the engine takes a text) and read token by token to the end. Every token but the
// end consumes text, so the end comes within one token per byte; the line counter always equals
// the line feeds before the position, and every token's printable form fits its record.
#include "basic/c_source_reader.h"
#include "basic/c_token.h"
#include "basic/token.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = bytes.c_str(); // the script ends at its first zero byte
    c_source_reader reader;
    reader.SetText(text.c_str());
    c_token token;
    for (size_t nTokens = 0;; ++nTokens)
    {
        if (nTokens > text.size() + 1)
            std::abort(); // a token that consumes nothing: the tokenizer would never end
        const int32_t nKind = token.NextToken(reader);
        const int32_t nPosition = reader.GetPosition();
        if (nPosition < 0 || nPosition > static_cast<int32_t>(text.size()))
            std::abort();
        if (reader.GetLine() != std::count(text.begin(), text.begin() + nPosition, '\n'))
            std::abort();
        if (std::strlen(token.ShowToken()) > static_cast<size_t>(c_token::kMaxDisplayLength) ||
            std::strlen(token.szName) > static_cast<size_t>(c_token::kMaxNameLength))
            std::abort();
        if (nKind == TOKEN_END_OF_TEXT)
        {
            if (nPosition != static_cast<int32_t>(text.size()))
                std::abort();
            break;
        }
    }
    return 0;
}
