#pragma once
// Items dropped on our windows from other programs: a file manager's files
// and folders, a web browser's links. A window that takes drops says so with
// DragAcceptFiles (the WS_EX_ACCEPTFILES style); a drop goes to the nearest
// such window at or above the deepest window under the pointer, as
// WM_DROPFILES with the items, which are valid while the message is handled.
#include <string>
#include <string_view>
#include <vector>

#include "ui/Types.h"

namespace ui {

inline constexpr UINT WM_DROPFILES = 0x0233;
inline constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;

// WM_DROPFILES's WParam points at it.
struct TDropFiles {
    std::vector<std::string> Items;
    // Where the drop happened, in the receiving window's client coordinates.
    TPoint Point;
};
using HDROP = const TDropFiles*;

void DragAcceptFiles(HWND hwnd, bool accept);
UINT DragQueryFileCount(HDROP drop);
// The item, empty for an index past the end.
std::string DragQueryFile(HDROP drop, UINT index);
TPoint DragQueryPoint(HDROP drop);

// The window that would take a drop at a screen point, null for none.
HWND DropTargetAt(TPoint screen);
// Sends WM_DROPFILES to the window that takes a drop at the point; false
// when none does or there is nothing to drop.
bool DeliverDrop(TPoint screen, std::vector<std::string> items);

// What a drag offers, as items: each line of a text/uri-list that is no
// comment, a file: address as its local path (percent-decoded; another
// host's files and relative ones are left out), any other address as it
// stands; a line that is no address ("scheme:...") is left out. A plain text
// offers its first line. Blank items are left out.
std::vector<std::string> UriListItems(std::string_view uriList);
std::vector<std::string> PlainTextItems(std::string_view text);

}  // namespace ui
