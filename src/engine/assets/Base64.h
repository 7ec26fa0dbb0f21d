#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text, in the standard alphabet with padding.
namespace sawline::Base64 {

std::string Encode(std::string_view bytes);
// Nothing when the text is not base64.
std::optional<std::string> Decode(std::string_view text);

} // namespace sawline::Base64
