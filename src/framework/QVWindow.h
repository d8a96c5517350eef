#pragma once
#include "CWindow.h"
#include "QVForm.h"
#include <memory>
#include <string>

class QVObject;
class QVUserFields;
class QVWindow;

// Program-wide window bookkeeping.
// Program windows open now (dialogs are not counted).
extern int OpenWindowCount;
// The open program windows in opening order, packed from the first entry, a null after the last.
extern QVWindow* OpenWindowList[100];
// The first program window ever built (the main frame window).
extern QVWindow* MainWindow;
// While the navigator panel is docked at the left, program windows open shifted right by its width.
extern bool NavigatorShiftOn;
extern int NavigatorShiftWidth;
// The rectangle of the program window built last (through the first constructor).
extern CRect LastWindowRect;
// The document entry and revision windows while they wait for a window they opened.
extern QVWindow* WaitingDocEntryWindow;
extern QVWindow* WaitingDocRevisionWindow;
// One-shot: the next field move by Enter, Tab or cursor down is dropped (set by the main window).
extern bool SuppressNextFieldMove;
// Raised by a lookup button while it hands the focus to its field.
extern bool LookupFocusHandOver;

// The base of every program window: common look, status line, tab pages with their controls, the
// current field, the keyboard map, and the program-wide count and list of open windows.
class QVWindow : public CWindow, public QVForm {
public:
    static constexpr int ProgramWindowType = 1;
    static constexpr int ProgramMenuBar = 9001;
    static constexpr long KitAttribute0x800 = 0x800;

    QVWindow(const CRect& rect, const std::string& title, long attributes, int windowType, int menuBarId);
    // The resizable form: keeps the size box, and neither the navigator shift nor the last window
    // rectangle applies.
    struct ResizableTag {};
    QVWindow(ResizableTag, const CRect& rect, const std::string& title, long attributes, int windowType, int menuBarId);
    // The resizable form over the given window (null: over the window of every program window).
    QVWindow(ResizableTag, CWindow* parent, const CRect& rect, const std::string& title, long attributes,
             int windowType, int menuBarId);
    ~QVWindow() override;

    // The handle of the task window, which the print job hands to outside libraries so that their
    // windows open over it: the window over which program windows are made; null when there is none.
    static void* NativeTaskWindow();

    void DoCommand(int id, long argument) override;
    void Show() override;
    void Close() override;
    void Draw(CPainter& painter) override;
    void DoKey(int key, bool shift, bool control) override;
    void OnMouseDown(const CPoint& where, int button, bool shift, bool control) override;
    void OnMouseMove(const CPoint& where, int button, bool shift, bool control) override;
    void SetViewSize(int width, int height);
    // A resizable window keeps its status line on its last row and lays its controls out again.
    void OnResize(int width, int height) override;
    // The window's size in character cells (columns and rows of the client area).
    float ClientColumns() const;
    float ClientRows() const;
    // Brings the form back to the new-record state; derived windows extend it.
    virtual void ResetForm();
    // Presses a control with this id as the user would; 0 when there is none.
    short ClickButton(int id);
    // The corner where the pages are turned, as last drawn.
    PixelRect GetPageTurnCorner() const { return pageTurnCorner_; }
    const PixelRect& GetTabHitArea(int index) const { return tabAreas_[index]; }
    long GetKitAttributes() const { return GetAttributes(); }

    // User fields: the page of the user layout file "<name>.USR" (or "<name><user code>.USR") in the
    // program folder, added as the last tab page; called by the constructor after its own pages.
    void LoadUserFields(const std::string& name);
    // Binds the user fields of a table number as extra columns of the record object's table at the
    // index; false when a column was refused (the message was shown).
    bool AddUserFieldColumns(QVObject* record, int tableNumber, int tableIndex);
    // Before writing the record; after reading it (with its key); after saving, deleting, resetting.
    void StoreUserFieldValues();
    void ShowUserFieldValues(const std::string& key);
    void NotifyUserFieldsSaved();
    void NotifyUserFieldsDeleted();
    void NotifyUserFieldsReset();
    bool HasUserFields() const { return userFields_ != nullptr; }
    bool HasBoundUserFields() const;
    QVUserFields* GetUserFields() const { return userFields_.get(); }
    // The values of the fields, toggles and lists of every page in a snapshot file, and back.
    bool SaveFieldSnapshot(const std::string& path);
    bool LoadFieldSnapshot(const std::string& path);

protected:
    // Called by a resizable window on every change of its size, with its new size in character
    // cells; windows whose controls follow the size override it.
    virtual void LayOutControls(float columns, float rows);

private:
    void Construct(bool resizable);
    void PlaceStatusLine();
    void PlacePageTurnCorner();
    void NextField(bool control);
    void PreviousField(bool control);
    void CycleWindows(bool forward);
    bool PressFirst(std::initializer_list<int> ids);
    bool ControlShortcut(int key, bool shift);
    void PageKey(bool forward);
    // The ten tab hit areas, each the given number of columns wide on the first row.
    void BuildTabAreas(int columns);
    void ChooseExtraCommand(const CPoint& where);
    void DrawStatusLine(CPainter& painter);
    void DrawTabs(CPainter& painter);
    PixelRect PageArea() const;
    std::array<PixelRect, MaxTabs> tabAreas_{};
    PixelRect pageTurnCorner_{};
    std::unique_ptr<QVUserFields> userFields_;
    bool resizable_ = false;
};
