#pragma once
#include "CButtonIcon.h"
#include "CModal.h"
#include "CWindow.h"
#include "NLineText.h"
#include "support/GuiTestApplication.h"
#include <string>
#include <vector>

// A window that writes down what reaches it.
class RecordingWindow : public CWindow {
public:
    explicit RecordingWindow(int* alive = nullptr)
        : CWindow(nullptr, CRect(10, 10, 410, 310), "Prova", CWindow::CloseBox), alive_(alive) {
        if (alive_) {
            ++*alive_;
        }
    }
    ~RecordingWindow() override {
        if (alive_) {
            --*alive_;
        }
    }
    void DoCommand(int id, long argument) override {
        commands.push_back({id, argument});
        if (id == closeCommand) {
            Close();
        }
    }
    void DoKey(int key, bool shift, bool control) override { keys.push_back({key, shift, control}); }
    struct KeySeen {
        int key;
        bool shift;
        bool control;
    };
    std::vector<std::pair<int, long>> commands;
    std::vector<KeySeen> keys;
    int closeCommand = -1;

private:
    int* alive_;
};

// An edit whose filter is set by the test.
class FilteredEdit : public NLineText {
public:
    FilteredEdit(CView* parent, float top) : NLineText(parent, CPoint(10, top), 200, 0) {}
    int KeyFilter(int key, bool shift, bool control) override {
        filtered.push_back(key);
        if (key == 'x') {
            return 0;
        }
        if (key == 'a') {
            return 'A';
        }
        return NLineText::KeyFilter(key, shift, control);
    }
    void OnFocusGained() override { events.push_back("gained"); }
    void OnFocusLost() override { events.push_back("lost"); }
    std::vector<int> filtered;
    std::vector<std::string> events;
};
