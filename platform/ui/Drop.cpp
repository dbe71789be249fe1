#include "ui/Drop.h"

#include <cctype>

#include "ui/MessageLoop.h"
#include "ui/Styles.h"
#include "ui/Window.h"
#include "ui/WindowPos.h"

namespace ui {

namespace {

std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    return line;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%2F" and the like become their bytes; a "%" without two hex digits stays.
// A decoded NUL would cut the path short, so it leaves the item out.
bool PercentDecode(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            const char byte = char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            if (byte == '\0') return false;
            out += byte;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return true;
}

// `prefix` in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// "scheme:" as addresses begin: a letter, then letters, digits, "+", "-", ".".
bool HasScheme(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(line[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

// A file: address as a local path: "file:///p" and "file://localhost/p";
// false for another host's file or a path that is not absolute.
bool LocalPath(std::string_view uri, std::string& path) {
    if (!StartsWithNoCase(uri, "file://")) return false;
    std::string_view rest = uri.substr(7);
    if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return false;
    const size_t query = rest.find_first_of("?#");
    return PercentDecode(rest.substr(0, query), path) && !path.empty();
}

}  // namespace

void DragAcceptFiles(HWND hwnd, bool accept) {
    const LONG_PTR style = GetWindowLongPtr(hwnd, GWL_EXSTYLE);
    SetWindowLongPtr(hwnd, GWL_EXSTYLE, accept ? style | WS_EX_ACCEPTFILES : style & ~LONG_PTR(WS_EX_ACCEPTFILES));
}

UINT DragQueryFileCount(HDROP drop) { return drop ? UINT(drop->Items.size()) : 0; }

std::string DragQueryFile(HDROP drop, UINT index) {
    return drop && index < drop->Items.size() ? drop->Items[index] : std::string();
}

TPoint DragQueryPoint(HDROP drop) { return drop ? drop->Point : TPoint{}; }

HWND DropTargetAt(TPoint screen) {
    for (HWND hwnd = WindowFromPoint(screen); hwnd; hwnd = GetParent(hwnd)) {
        if (GetWindowLongPtr(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) return hwnd;
        // A pop-up window's owner is no place the pointer is over.
        if (!(GetWindowLongPtr(hwnd, GWL_STYLE) & WS_CHILD)) break;
    }
    return nullptr;
}

bool DeliverDrop(TPoint screen, std::vector<std::string> items) {
    const HWND target = DropTargetAt(screen);
    if (!target || items.empty()) return false;
    TDropFiles drop;
    drop.Items = std::move(items);
    drop.Point = ScreenToClient(target, screen);
    SendMessage(target, WM_DROPFILES, reinterpret_cast<WPARAM>(&drop), 0);
    return true;
}

std::vector<std::string> UriListItems(std::string_view uriList) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start < uriList.size()) {
        size_t end = uriList.find('\n', start);
        if (end == std::string_view::npos) end = uriList.size();
        const std::string_view line = Trimmed(uriList.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#' || line.find('\0') != std::string_view::npos) continue;
        std::string path;
        if (!StartsWithNoCase(line, "file:")) {
            if (HasScheme(line)) items.emplace_back(line);
        }
        else if (LocalPath(line, path)) items.push_back(std::move(path));
    }
    return items;
}

std::vector<std::string> PlainTextItems(std::string_view text) {
    const std::string_view line = Trimmed(text.substr(0, text.find('\n')));
    if (line.empty() || line.find('\0') != std::string_view::npos) return {};
    return {std::string(line)};
}

}  // namespace ui
