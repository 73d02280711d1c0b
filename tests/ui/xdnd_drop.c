/* Drops files onto an X window the way a file manager does (XDND, text/uri-list), for the
 * end-to-end tests of the Wine window:
 *   xdnd_drop WINDOW ROOT_X ROOT_Y FILE...
 * FILE is a Unix path; names are sent as file:// URIs with every byte outside the
 * unreserved set percent-encoded, so Japanese names arrive unchanged. Exit code 0 when
 * the target finished the drop (or at least accepted it), 1 otherwise. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>

/* False lets the server create the atom when nobody has interned the name yet. */
static Atom atom(Display* display, const char* name)
{
    return XInternAtom(display, name, False);
}

/* Seconds on the monotonic clock, so setting the system time cannot stretch or cut the wait in
   main. */
static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* Appends one URI line to the string already in out, so out must be terminated on entry. cap
   counts the terminator, and the path loop goes on only while a three-byte escape and the
   terminator still fit. A space (0x20) becomes %20. */
static void appendUri(char* out, size_t cap, const char* path)
{
    static const char hex[] = "0123456789ABCDEF";
    size_t n = strlen(out);
    const char* prefix = "file://";
    for (const char* p = prefix; *p && n + 1 < cap; ++p) {
        out[n++] = *p;
    }
    for (const unsigned char* p = (const unsigned char*)path; *p && n + 4 < cap; ++p) {
        unsigned char c = *p;
        /* strchr would also match a zero byte, but the loop condition has already ended on it. */
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || strchr("/-_.~", c)) {
            out[n++] = (char)c;
        } else {
            out[n++] = '%';
            out[n++] = hex[c >> 4];
            out[n++] = hex[c & 15];
        }
    }
    /* text/uri-list ends each URI with CR LF, which also separates several files. */
    if (n + 2 < cap) {
        out[n++] = '\r';
        out[n++] = '\n';
    }
    out[n] = '\0';
}

/* Sends one XDND message. Format 32 data is passed as longs in Xlib, whatever their size. The
   empty event mask directs the event to the client that created the target window, and the flush
   sends it without waiting for the next read. */
static void sendClient(Display* display, Window target, Atom type, long l0, long l1, long l2, long l3, long l4)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.display = display;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display, target, False, NoEventMask, &event);
    XFlush(display);
}

/* The window that carries XdndAware: the given one or one of its ancestors / children. */
static int awareVersion(Display* display, Window window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    /* Stays -1 when the property is absent or cannot be read, which main takes as a refusal. */
    int version = -1;
    if (XGetWindowProperty(display, window, atom(display, "XdndAware"), 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success && data != NULL && count == 1) {
        /* Xlib hands out format 32 properties as an array of long, hence the cast. */
        version = (int)*(long*)data;
    }
    if (data != NULL) {
        XFree(data);
    }
    return version;
}

/* Plays the source side in protocol order: own the selection, announce with XdndEnter and
   XdndPosition, drop, serve the data when asked, and wait for XdndFinished. Wrong usage exits with
   2. */
int main(int argc, char** argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: xdnd_drop WINDOW ROOT_X ROOT_Y FILE...\n");
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "xdnd_drop: no display\n");
        return 1;
    }
    Window target = (Window)strtoul(argv[1], NULL, 0);
    int x = atoi(argv[2]);
    int y = atoi(argv[3]);
    int version = awareVersion(display, target);
    if (version < 0) {
        fprintf(stderr, "xdnd_drop: the target is not XdndAware\n");
        return 1;
    }
    /* A newer target is addressed with version 5, the highest this sender announces. */
    if (version > 5) {
        version = 5;
    }

    char uris[16384] = "";
    for (int i = 4; i < argc; ++i) {
        appendUri(uris, sizeof uris, argv[i]);
    }

    Window root = DefaultRootWindow(display);
    /* The window is never mapped; it exists to own the selection and to receive the target's
       answers. */
    Window source = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    Atom selection = atom(display, "XdndSelection");
    Atom uriList = atom(display, "text/uri-list");
    Atom copy = atom(display, "XdndActionCopy");
    /* Ownership must be in place before the drop, because the target fetches the URIs by asking
       the selection's owner. */
    XSetSelectionOwner(display, selection, source, CurrentTime);

    /* The version goes into the top byte, so 5 gives 0x05000000. The low bit stays 0, meaning that
       the types offered fit into the message itself. */
    sendClient(display, target, atom(display, "XdndEnter"), (long)source, (long)version << 24, (long)uriList, 0, 0);
    /* Root coordinates share one value: 300, 200 becomes 0x012C00C8. The mask keeps the sign bits
       of a negative y out of x. */
    sendClient(display, target, atom(display, "XdndPosition"), (long)source, 0, ((long)x << 16) | (y & 0xFFFF),
               CurrentTime, (long)copy);

    int accepted = 0, dropped = 0, finished = 0;
    double deadline = now() + 8;
    while (!finished && now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage && event.xclient.message_type == atom(display, "XdndStatus")) {
                accepted = (event.xclient.data.l[1] & 1) != 0;
                /* Targets may send several status messages, and dropped keeps the later ones from
                   repeating the drop. */
                if (!dropped) {
                    sendClient(display, target, atom(display, "XdndDrop"), (long)source, 0, CurrentTime, 0, 0);
                    dropped = 1;
                }
            } else if (event.type == ClientMessage && event.xclient.message_type == atom(display, "XdndFinished")) {
                finished = 1;
            } else if (event.type == SelectionRequest) {
                XSelectionRequestEvent* request = &event.xselectionrequest;
                XEvent reply;
                memset(&reply, 0, sizeof reply);
                reply.xselection.type = SelectionNotify;
                reply.xselection.requestor = request->requestor;
                reply.xselection.selection = request->selection;
                reply.xselection.target = request->target;
                reply.xselection.time = request->time;
                /* None tells the requestor that the conversion was refused; it is replaced only
                   for text/uri-list. */
                reply.xselection.property = None;
                if (request->target == uriList) {
                    XChangeProperty(display, request->requestor, request->property, uriList, 8, PropModeReplace,
                                    (unsigned char*)uris, (int)strlen(uris));
                    reply.xselection.property = request->property;
                }
                /* Sent after the property is written, since the requestor reads it on this notice. */
                XSendEvent(display, request->requestor, False, NoEventMask, &reply);
                XFlush(display);
            }
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        /* Rebuilt on each pass because select may change it. The 50 ms limit lets the deadlines be
           checked even when no event arrives. */
        struct timeval wait = {0, 50000};
        select(ConnectionNumber(display) + 1, &fds, NULL, NULL, &wait);
        /* Two seconds after the start (8 - 6), which leaves the target six to finish. */
        if (!dropped && now() > deadline - 6) {
            /* No status came: drop anyway, as some targets answer only to the drop. */
            sendClient(display, target, atom(display, "XdndDrop"), (long)source, 0, CurrentTime, 0, 0);
            dropped = 1;
        }
    }
    XDestroyWindow(display, source);
    XCloseDisplay(display);
    if (!finished) {
        fprintf(stderr, "xdnd_drop: %s\n", accepted ? "accepted but not finished" : "the target did not answer");
    }
    return finished || accepted ? 0 : 1;
}
