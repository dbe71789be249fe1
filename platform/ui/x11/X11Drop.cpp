#include "ui/x11/X11Drop.h"

#include <X11/Xatom.h>

#include <string>

#include "ui/Drop.h"
#include "ui/x11/X11Clipboard.h"

namespace ui {

namespace {

constexpr long XdndVersion = 5;

}  // namespace

TX11DropTarget::TX11DropTarget(Display* display, TX11Clipboard& selections)
    : FDisplay(display),
      FSelections(selections),
      FAware(XInternAtom(display, "XdndAware", False)),
      FEnter(XInternAtom(display, "XdndEnter", False)),
      FPosition(XInternAtom(display, "XdndPosition", False)),
      FStatus(XInternAtom(display, "XdndStatus", False)),
      FLeave(XInternAtom(display, "XdndLeave", False)),
      FDrop(XInternAtom(display, "XdndDrop", False)),
      FFinished(XInternAtom(display, "XdndFinished", False)),
      FSelection(XInternAtom(display, "XdndSelection", False)),
      FTypeList(XInternAtom(display, "XdndTypeList", False)),
      FActionCopy(XInternAtom(display, "XdndActionCopy", False)),
      FUriList(XInternAtom(display, "text/uri-list", False)),
      FPlainUtf8(XInternAtom(display, "text/plain;charset=utf-8", False)),
      FPlain(XInternAtom(display, "text/plain", False)),
      FUtf8String(XInternAtom(display, "UTF8_STRING", False)) {}

void TX11DropTarget::Announce(Window xid) {
    XChangeProperty(FDisplay, xid, FAware, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&XdndVersion), 1);
}

bool TX11DropTarget::Handle(const XClientMessageEvent& ev, Window xid) {
    if (ev.format != 32) return false;
    if (ev.message_type == FEnter) Enter(ev);
    else if (ev.message_type == FPosition) Position(ev, xid);
    else if (ev.message_type == FDrop) Drop(ev, xid);
    else if (ev.message_type == FLeave) FSource = None, FType = None, FWelcome = false;
    else return false;
    return true;
}

// Links and files as a list of addresses first, then plain text.
Atom TX11DropTarget::PreferredType(const Atom* types, unsigned long count) const {
    for (const Atom wanted : {FUriList, FPlainUtf8, FUtf8String, FPlain})
        for (unsigned long i = 0; i < count; ++i)
            if (types[i] == wanted) return wanted;
    return None;
}

void TX11DropTarget::Enter(const XClientMessageEvent& ev) {
    FSource = Window(ev.data.l[0]);
    FWelcome = false;
    const Atom listed[3] = {Atom(ev.data.l[2]), Atom(ev.data.l[3]), Atom(ev.data.l[4])};
    FType = PreferredType(listed, 3);
    // More than three types: the whole list stands on the source's window.
    if (!(ev.data.l[1] & 1)) return;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(FDisplay, FSource, FTypeList, 0, 256, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 32 && type == XA_ATOM)
        FType = PreferredType(reinterpret_cast<const Atom*>(data), count);
    if (data) XFree(data);
}

void TX11DropTarget::Position(const XClientMessageEvent& ev, Window xid) {
    if (Window(ev.data.l[0]) != FSource) return;
    FPoint = {int((unsigned long)ev.data.l[2] >> 16 & 0xFFFF), int(ev.data.l[2] & 0xFFFF)};
    FWelcome = FType != None && DropTargetAt(FPoint);
    // Bit 1: positions keep coming, since the target changes with them.
    Send(xid, FStatus, (FWelcome ? 1 : 0) | 2, FWelcome ? long(FActionCopy) : long(None));
}

void TX11DropTarget::Drop(const XClientMessageEvent& ev, Window xid) {
    if (Window(ev.data.l[0]) != FSource) return;
    bool taken = false;
    if (FWelcome) {
        const std::string data = FSelections.ReadSelection(FSelection, FType, Time(ev.data.l[2]));
        taken = DeliverDrop(FPoint, FType == FUriList ? UriListItems(data) : PlainTextItems(data));
    }
    Send(xid, FFinished, taken ? 1 : 0, taken ? long(FActionCopy) : long(None));
    FSource = None;
    FType = None;
    FWelcome = false;
}

// XdndStatus carries the action in l[4], XdndFinished in l[2].
void TX11DropTarget::Send(Window xid, Atom type, long l1, long action) {
    XEvent reply{};
    reply.xclient.type = ClientMessage;
    reply.xclient.display = FDisplay;
    reply.xclient.window = FSource;
    reply.xclient.message_type = type;
    reply.xclient.format = 32;
    reply.xclient.data.l[0] = long(xid);
    reply.xclient.data.l[1] = l1;
    reply.xclient.data.l[type == FFinished ? 2 : 4] = action;
    XSendEvent(FDisplay, FSource, False, NoEventMask, &reply);
    XFlush(FDisplay);
}

}  // namespace ui
