#pragma once
#include <functional>
#include <vector>

class CWindow;

// Counts how deep the kit is inside the handling of a Qt event. A window that closes itself inside an
// event handler (a button's command, a key) is destroyed as soon as that event has been handled, so
// that no handler below on the stack runs on a destroyed object; a window closed from outside any
// event is destroyed at once. Every Qt event handler of the kit holds a guard while it runs.
class EventDispatch {
public:
    EventDispatch();
    ~EventDispatch();
    EventDispatch(const EventDispatch&) = delete;
    EventDispatch& operator=(const EventDispatch&) = delete;

    // Destroys the window now, or when the event being handled is over.
    static void Dispose(CWindow* window);
    static bool IsDisposing(const CWindow* window);
    // A window destroyed by other means leaves the queue.
    static void Forget(const CWindow* window);
    // Work that must follow the destruction of the windows closed during the event being handled
    // (freeing what they still use): run once those windows are gone, or at once outside any event.
    static void AfterEvent(std::function<void()> work);
    // While a modal loop runs, its events count from zero again; the guard restores the outer depth.
    class ModalLevel {
    public:
        ModalLevel();
        ~ModalLevel();
        ModalLevel(const ModalLevel&) = delete;
        ModalLevel& operator=(const ModalLevel&) = delete;

    private:
        int saved_;
    };

    // Whether events are being handled in a loop nested in the main one: a modal dialog's, or an
    // event pump that a routine runs in the middle of its work.
    static bool InNestedLoop() { return nested_ > 0; }
    class NestedLoop {
    public:
        NestedLoop() { ++nested_; }
        ~NestedLoop() { --nested_; }
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;
    };

private:
    static void Flush();
    static int nested_;
    static int depth_;
    static std::vector<CWindow*> pending_;
    static std::vector<std::function<void()>> after_;
};
