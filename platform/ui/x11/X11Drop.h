#pragma once
// Drops from other programs by the XDND protocol (version 5): a file
// manager's files and folders (text/uri-list), a browser's links (the same,
// or plain text). Every top-level window of ours says it takes drops; whether
// a drop is welcome at a point is the window system's answer (DropTargetAt),
// and the dropped items go to it as WM_DROPFILES.
#include <X11/Xlib.h>

#include "ui/Types.h"

namespace ui {

class TX11Clipboard;

class TX11DropTarget {
public:
    // Reads the dropped data through `selections`.
    TX11DropTarget(Display* display, TX11Clipboard& selections);

    // Marks a top-level window as one that takes drops.
    void Announce(Window xid);
    // Takes the protocol's messages to our window `xid`; false for any
    // other event.
    bool Handle(const XClientMessageEvent& ev, Window xid);

private:
    void Enter(const XClientMessageEvent& ev);
    void Position(const XClientMessageEvent& ev, Window xid);
    void Drop(const XClientMessageEvent& ev, Window xid);
    Atom PreferredType(const Atom* types, unsigned long count) const;
    void Send(Window xid, Atom type, long l1, long action);

    Display* FDisplay;
    TX11Clipboard& FSelections;
    Atom FAware, FEnter, FPosition, FStatus, FLeave, FDrop, FFinished, FSelection, FTypeList, FActionCopy;
    Atom FUriList, FPlainUtf8, FPlain, FUtf8String;
    // The drag in progress: who drags, what we would take, where it is.
    Window FSource = None;
    Atom FType = None;
    TPoint FPoint;
    bool FWelcome = false;
};

}  // namespace ui
