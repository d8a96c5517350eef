#pragma once
#include <array>
#include <string>
#include <vector>

class CView;
class CWindow;
class NLineText;

// What program windows and dialogs have in common around their fields: the modified flag, the
// current field (the control that is to hold the keyboard focus, by which a field handler refuses a
// value), the tab pages with their controls and panels, the status line, and the moves between
// fields. QVWindow and QVModalWindow carry it beside their kit window; the controls reach it through
// QVForm::Of.
class QVForm {
public:
    static constexpr int MaxTabs = 10;
    static constexpr int MaxPageControls = 150;
    static constexpr int MaxExtraCommands = 100;
    // Field navigation visits controls below this id (labels, frames and lookup buttons are above).
    static constexpr int LabelId = 29900;
    static constexpr int FirstLookupButtonId = 29997;
    static constexpr int PageChangeCommand = 20099;

    explicit QVForm(CWindow& window);
    virtual ~QVForm();
    QVForm(const QVForm&) = delete;
    QVForm& operator=(const QVForm&) = delete;

    // The form of the window that holds a view, or null outside the framework's windows.
    static QVForm* Of(const CView* view);
    CWindow& Window() { return window_; }

    short IsModified() const { return modified_; }
    void SetModified(short on) { modified_ = on; }
    // While set, buttons and check boxes do not draw (the window is still laying out its controls).
    bool IsLayoutInProgress() const { return layoutInProgress_; }
    void SetLayoutInProgress(bool on);

    CView* GetCurrentField() const { return currentField_; }
    void SetCurrentField(CView* control);
    void FocusCurrentField();
    short CheckAllFields();

    void AddTab(const std::string& caption);
    void AddToPage(int page, CView* control);
    void AttachPagePanel(int page, CView* view);
    // Gives the focus to the panel of the current page, when it has one.
    void FocusPagePanel();
    int GetTabCount() const { return tabCount_; }
    int GetCurrentPage() const { return currentPage_; }
    const std::string& GetTabCaption(int index) const { return captions_[index]; }
    const std::vector<CView*>& GetPageControls(int page) const { return pages_[page]; }

    bool GetLookupMode() const { return lookupMode_; }
    void SetLookupMode(bool on) { lookupMode_ = on; }

    // The status line: help text pane and mode pane.
    void ShowHelpText(const std::string& text);
    bool StatusLineHasText() const;
    void SetModeText(const std::string& text);
    void SetHelpTopic(int topic) { helpTopic_ = topic; }
    int GetHelpTopic() const { return helpTopic_; }

    struct ExtraCommand {
        int command;
        std::string caption;
    };
    void AddExtraCommand(const std::string& caption, int command);
    const std::vector<ExtraCommand>& GetExtraCommands() const { return extraCommands_; }

protected:
    // Presses a control as the user would: the first enabled, visible control with the id, searched
    // from the last created view back (newestFirst) or from the first. False when there is none.
    bool PressControl(int id, bool newestFirst);
    // Checks the field being left; false when its handler refused the value (the focus went back).
    bool ValidateFieldBeingLeft();
    // Page switch: the event 20099 first when asked, then hide, show, panel focus, redraw.
    void SwitchToPage(int page, bool withEvent, bool withPanel);
    // The next or previous control that navigation can move to, or null.
    CView* NeighbourOf(CView* view, bool forward) const;
    void CreateStatusPanes(float helpColumn, float helpWidth, float modeColumn, float modeWidth, float row);
    NLineText* HelpPane() const { return helpPane_; }
    NLineText* ModePane() const { return modePane_; }

private:
    // The page visibility rule: whether a control of a page is shown when its page becomes current.
    bool ShownWithPage(const CView* control) const;
    void ShowPage(int page);
    void HidePage(int page);
    CWindow& window_;
    short modified_ = 0;
    bool layoutInProgress_ = true;
    CView* currentField_ = nullptr;
    int tabCount_ = 0;
    int currentPage_ = 1;
    std::array<std::string, MaxTabs> captions_;
    std::array<std::vector<CView*>, MaxTabs> pages_;
    std::array<CView*, MaxTabs> panels_{};
    bool lookupMode_ = false;
    int helpTopic_ = 0;
    std::vector<ExtraCommand> extraCommands_;
    NLineText* helpPane_ = nullptr;
    NLineText* modePane_ = nullptr;
};
