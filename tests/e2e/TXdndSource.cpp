#include "TXdndSource.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

class TDragSource {
public:
    explicit TDragSource(const std::string& display) : FDisplay(XOpenDisplay(display.c_str())) {
        if (!FDisplay) return;
        FWindow = XCreateSimpleWindow(FDisplay, DefaultRootWindow(FDisplay), 0, 0, 1, 1, 0, 0, 0);
    }
    ~TDragSource() {
        if (!FDisplay) return;
        XDestroyWindow(FDisplay, FWindow);
        XCloseDisplay(FDisplay);
    }
    bool Open() const { return FDisplay != nullptr; }
    Atom Intern(const char* name) const { return XInternAtom(FDisplay, name, False); }

    void SendToTarget(Window target, const char* message, long l1, long l2, long l3, long l4) const {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.display = FDisplay;
        ev.xclient.window = target;
        ev.xclient.message_type = Intern(message);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(FWindow);
        ev.xclient.data.l[1] = l1;
        ev.xclient.data.l[2] = l2;
        ev.xclient.data.l[3] = l3;
        ev.xclient.data.l[4] = l4;
        XSendEvent(FDisplay, target, False, NoEventMask, &ev);
        XFlush(FDisplay);
    }

    // Handles events until `done` says so or five seconds pass.
    bool Until(const std::function<bool(const XEvent&)>& done) const {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (Clock::now() < deadline) {
            while (XPending(FDisplay) > 0) {
                XEvent ev;
                XNextEvent(FDisplay, &ev);
                if (done(ev)) return true;
            }
            pollfd fd{ConnectionNumber(FDisplay), POLLIN, 0};
            poll(&fd, 1, 50);
        }
        return false;
    }

    // Answers a request for the dragged data.
    void Answer(const XSelectionRequestEvent& req, Atom type, const std::string& data) const {
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = req.requestor;
        reply.xselection.selection = req.selection;
        reply.xselection.target = req.target;
        reply.xselection.time = req.time;
        reply.xselection.property = None;
        if (req.target == type && req.property != None) {
            XChangeProperty(FDisplay, req.requestor, req.property, type, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
            reply.xselection.property = req.property;
        }
        XSendEvent(FDisplay, req.requestor, False, NoEventMask, &reply);
        XFlush(FDisplay);
    }

    Display* FDisplay;
    Window FWindow = 0;
};

}  // namespace

bool DropOnWindow(const std::string& display, unsigned long target, int x, int y, const std::string& type,
                  const std::string& data, std::string& why) {
    const auto fail = [&why](const char* what) {
        why = what;
        return false;
    };
    TDragSource source(display);
    if (!source.Open()) return fail("cannot open the display");
    Display* d = source.FDisplay;
    const Atom typeAtom = source.Intern(type.c_str()), selection = source.Intern("XdndSelection");
    Atom kind = None;
    int format;
    unsigned long count, after;
    unsigned char* version = nullptr;
    if (XGetWindowProperty(d, target, source.Intern("XdndAware"), 0, 1, False, XA_ATOM, &kind, &format, &count,
                           &after, &version) != Success ||
        !version || count != 1)
        return fail("the window does not say it takes drops");
    const long targetVersion = *reinterpret_cast<long*>(version);
    XFree(version);
    XSetSelectionOwner(d, selection, source.FWindow, CurrentTime);
    source.SendToTarget(target, "XdndEnter", std::min(targetVersion, 5L) << 24, long(typeAtom), None, None);
    source.SendToTarget(target, "XdndPosition", 0, long(x) << 16 | y, CurrentTime, long(source.Intern("XdndActionCopy")));
    bool accepted = false;
    if (!source.Until([&](const XEvent& ev) {
            if (ev.type != ClientMessage || ev.xclient.message_type != source.Intern("XdndStatus")) return false;
            accepted = ev.xclient.data.l[1] & 1;
            return true;
        }))
        return fail("no XdndStatus came");
    if (!accepted) {
        source.SendToTarget(target, "XdndLeave", 0, 0, 0, 0);
        return fail("the window does not take a drop there");
    }
    source.SendToTarget(target, "XdndDrop", 0, CurrentTime, 0, 0);
    bool taken = false;
    if (!source.Until([&](const XEvent& ev) {
            if (ev.type == SelectionRequest) source.Answer(ev.xselectionrequest, typeAtom, data);
            if (ev.type != ClientMessage || ev.xclient.message_type != source.Intern("XdndFinished")) return false;
            taken = ev.xclient.data.l[1] & 1;
            return true;
        }))
        return fail("no XdndFinished came");
    return taken || fail("the window refused the drop");
}
