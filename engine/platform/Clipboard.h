#pragma once
#include <optional>
#include <string>

namespace engine {

// The system clipboard where a window system is up; headless there is none, and both calls
// say so (false, nothing) rather than pretend.
bool copy_to_clipboard(const std::string& text);
std::optional<std::string> clipboard_text();

}  // namespace engine
