/* Keeps the ICCCM WM_STATE property of top-level windows on a display that has no window
 * manager (the test displays): Normal when a window is mapped, Withdrawn when it is
 * unmapped. Wine waits for that property to change when it hides a managed window and
 * gives up only after two seconds; every closing program and every hidden dialog would
 * pay that wait.
 *   wm_state            runs until the display goes away */
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <stdio.h>

static void set_state(Display *display, Atom wm_state, Window window, long state)
{
    long value[2] = {state, None};
    XChangeProperty(display, window, wm_state, wm_state, 32, PropModeReplace, (unsigned char *)value, 2);
}

static int ignore_errors(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0; /* the window may be gone by the time its property is written */
}

int main(void)
{
    Display *display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "wm_state: no display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);
    Atom wm_state = XInternAtom(display, "WM_STATE", False);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
            set_state(display, wm_state, event.xmap.window, NormalState);
        } else if (event.type == UnmapNotify && event.xunmap.event == root) {
            set_state(display, wm_state, event.xunmap.window, WithdrawnState);
        }
        XFlush(display);
    }
}
