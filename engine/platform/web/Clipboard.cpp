#include "engine/platform/Clipboard.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine {

// The page's clipboard: writing goes to the system's clipboard (asynchronously, granted
// during a tap); reading returns what the page last got from it, on a paste or a tap.
EM_JS(int, starhive_clipboard_write, (const char* text), {
    return Module.starhiveClipboard ? Module.starhiveClipboard.write(UTF8ToString(text)) : 0;
});
EM_JS(char*, starhive_clipboard_read, (), {
    const text = Module.starhiveClipboard ? Module.starhiveClipboard.read() : null;
    if (text === null || text === undefined) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

bool copy_to_clipboard(const std::string& text) { return starhive_clipboard_write(text.c_str()) != 0; }

std::optional<std::string> clipboard_text() {
    char* text = starhive_clipboard_read();
    if (!text) return std::nullopt;
    std::string out = text;
    std::free(text);
    return out;
}

}  // namespace engine
