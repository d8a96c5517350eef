#pragma once
#include "CPainter.h"
#include "CView.h"
#include <cstdint>
#include <string>
#include <vector>

class CMenuBar;
class CSubmenu;
class QAction;
class QMenu;
class QMenuBar;

// A top-level window. Program windows are separate top-level windows over the main window; dialogs
// derive from CModal. The window keeps its views in creation order, the view that holds its keyboard
// focus, and routes the commands of its controls to DoCommand and the keys they pass on to DoKey.
//
// Close destroys the window: at once when called from outside any event, else as soon as the event
// being handled is over (so that the control whose handler closed it is not destroyed under it).
class CWindow : public CView {
public:
    // Attribute bits: a size box (the user may resize) and a close box.
    static constexpr long SizeBox = 0x1;
    static constexpr long CloseBox = 0x2;

    CWindow(CWindow* parent, const CRect& frame, const std::string& title, long attributes, int menuBarId = 0);
    ~CWindow() override;

    // A control's command (its id and an argument), or any event the window routes to itself.
    virtual void DoCommand(int id, long argument);
    // Keys that the focused control passes on, and keys typed while no control has the focus.
    virtual void DoKey(int key, bool shift, bool control);
    // Closes and destroys the window.
    virtual void Close();
    // The window manager's close box: by default Close; a window that asks before it closes
    // overrides it.
    virtual void CloseRequested() { Close(); }
    // A message that the program sends to the window, answered at once: by default the command
    // (message, first) of DoCommand, answered 0; windows that take both parameters override it.
    virtual long DoMessage(int message, long first, long second);

    void Show() override;
    void Hide() override;
    void SetTitle(const std::string& title);
    // Reduces the window to its entry on the desktop, and brings it back.
    void Minimize();
    void Restore();
    bool IsMinimized() const;
    std::string GetTitle() const { return title_; }
    long GetAttributes() const { return attributes_; }
    int GetMenuBarId() const { return menuBarId_; }
    CWindow* GetParentWindow() const { return parentWindow_; }
    // The window's handle for outside libraries, which hand it back to name a window: a number of
    // this window alone, never given again in the run.
    void* NativeHandle() const { return reinterpret_cast<void*>(handle_); }
    // The open window of a handle; null for null, for a closed window's and for any other value
    // (a handle is looked up, never followed).
    static CWindow* FromNativeHandle(void* handle);
    // The background filled before Draw.
    void SetBackground(KColor color);

    // The views of the window, in creation order.
    const std::vector<CView*>& GetViews() const { return views_; }
    CView* GetFocusedView() const { return focused_; }
    // Moves the keyboard focus: the view that had it is told it lost it, then the new one that it
    // gained it. Giving the focus to the view that holds it only makes Qt's focus follow.
    void SetFocusedView(CView* view);
    // A view that is hidden or destroyed gives up the focus.
    void DropFocus(CView* view);

    void OnKey(int key, bool shift, bool control) override;
    // The frame is the client area; a menu bar sits above it.
    void SetFrame(const CRect& frame) override;
    // The client area has a new size in pixels: the user resized the window, or the program gave it a
    // new frame. Windows whose controls follow their size lay them out again here.
    virtual void OnResize(int width, int height);
    // The native window was resized to this outer size (for the kit's own use).
    void NativeResized(int width, int height);

    // The window's own menu bar, built by the program: menus in order, items with a command id.
    int AddMenu(const std::string& title);
    void AddMenuItem(int menu, const std::string& text, int command);
    void AddMenuSeparator(int menu);
    void EnableMenuItem(int command, bool enabled);
    bool IsMenuItemEnabled(int command) const;
    // Shows the menu bar in place of the window's menus: every menu with its entries, separators,
    // enabled and checked states and mnemonics. The menus shown before are let go once the event
    // being handled is over, so that the entry whose command installs a new bar is not destroyed
    // under it.
    void InstallMenuBar(const CMenuBar& bar);
    // A menu item chosen by the user.
    virtual void DoMenuCommand(int command);
    // The Qt action of a menu item (for the kit's own use and for tests).
    QAction* MenuAction(int command) const;
    void FillMenu(QMenu* menu, const CSubmenu& submenu);
    // The icon (an image resource id) that the next windows created are given; 0: none. It stays set
    // until it is set again.
    static void SetNextWindowIcon(int id);
    static int NextWindowIcon();
    // The icon the window was given when it was created, 0 for none.
    int IconId() const { return icon_; }
    // The native menu bar and its menu of an index, null when there is none (for the kit's own use).
    QMenuBar* NativeMenuBar() const { return menuBar_; }
    QMenu* NativeMenu(int index) const;

private:
    void CreateClient(const CRect& frame);
    void PlaceClient(const PixelRect& client);
    int MenuHeight() const;
    void NotifyResize();
    QMenuBar* menuBar_ = nullptr;
    int menuHeight_ = 0;
    int icon_ = 0;
    std::vector<QMenu*> menus_;
    friend class CView;
    void Register(CView* view);
    void Unregister(CView* view);
    std::string title_;
    long attributes_;
    int menuBarId_;
    CWindow* parentWindow_;
    std::uintptr_t handle_;
    std::vector<CView*> views_;
    CView* focused_ = nullptr;
    bool destroying_ = false;

protected:
    // For dialogs: the window is made as a dialog of its parent.
    struct DialogTag {};
    CWindow(DialogTag, CWindow* parent, const CRect& frame, const std::string& title, long attributes);
    void RequestClose();
};
