#pragma once
// A drag source of another program, as a file manager or a web browser is
// one: it drags data of one type over an X window by the XDND protocol and
// drops it there.
#include <string>

// Drops `data` of the MIME type `type` at the screen point (x, y) over the
// top-level X window `target` on `display`. True when the target took it;
// otherwise `why` says what went wrong.
bool DropOnWindow(const std::string& display, unsigned long target, int x, int y, const std::string& type,
                  const std::string& data, std::string& why);
