// Arbitrary drag data read as a URI list and as plain text: never crashes,
// and no item is empty or holds a NUL; an item of a URI list is an address
// or an absolute path.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/Drop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view offer(reinterpret_cast<const char*>(data), size);
    for (const bool uriList : {true, false}) {
        for (const std::string& item : uriList ? ui::UriListItems(offer) : ui::PlainTextItems(offer)) {
            if (item.empty() || item.find('\0') != std::string::npos) abort();
            if (uriList && item.find(':') == std::string::npos && item.front() != '/') abort();
            if (!uriList && (item.find('\n') != std::string::npos || item.front() == ' ')) abort();
        }
    }
    return 0;
}
