#include "ModalScript.h"
#include "CModal.h"
#include "CPainter.h"
#include "TestInput.h"
#include "WindowSnapshot.h"
#include <QWidget>
#include <deque>

namespace {
bool active = false;
std::deque<std::vector<ModalAction>> queue;
std::vector<ShownModal> shown;
std::deque<std::string> files;
std::deque<int> menus;
int counter = 0;

CView* ViewWithId(CModal& modal, int id) {
    for (CView* view : modal.GetViews()) {
        if (view->GetId() == id && view->IsVisible()) {
            return view;
        }
    }
    return nullptr;
}

void Perform(CModal& modal, const ModalAction& step) {
    switch (step.kind) {
    case ModalAction::Kind::Button:
        if (CView* view = ViewWithId(modal, step.id)) {
            TestInput::Click(*view);
        }
        break;
    case ModalAction::Kind::KeyPress: TestInput::PressKey(modal, step.id, step.shift, step.control); break;
    case ModalAction::Kind::Call: step.call(modal); break;
    }
}
}  // namespace

void ModalScript::Begin() {
    active = true;
    queue.clear();
    shown.clear();
    files.clear();
    menus.clear();
}

void ModalScript::End() {
    active = false;
    queue.clear();
    files.clear();
    menus.clear();
}

bool ModalScript::IsActive() { return active; }

void ModalScript::Answer(std::vector<ModalAction> steps) { queue.push_back(std::move(steps)); }

void ModalScript::AnswerFile(const std::string& path) { files.push_back(path); }

std::string ModalScript::TakeFileAnswer() {
    if (files.empty()) {
        return std::string();
    }
    std::string path = files.front();
    files.pop_front();
    return path;
}

void ModalScript::AnswerMenu(int command) { menus.push_back(command); }

int ModalScript::TakeMenuAnswer() {
    if (menus.empty()) {
        return 0;
    }
    const int command = menus.front();
    menus.pop_front();
    return command;
}

std::size_t ModalScript::PendingAnswers() { return queue.size(); }

const std::vector<ShownModal>& ModalScript::Shown() { return shown; }

void ModalScript::RecordBox(const std::string& title, const std::vector<std::string>& texts) {
    ShownModal record;
    record.title = title;
    record.texts = texts;
    record.answered = true;
    shown.push_back(record);
}

void ModalScript::Play(CModal& modal, const bool& closed) {
    if (closed) {
        return;
    }
    ShownModal record;
    record.title = modal.GetTitle();
    CPainter::StartRecording();
    modal.Native()->grab();
    record.texts = CPainter::StopRecording();
    WindowSnapshot::Save(modal, "modal-" + std::to_string(++counter));
    const std::size_t index = shown.size();
    shown.push_back(record);
    if (queue.empty()) {
        modal.Close();
        return;
    }
    std::vector<ModalAction> steps = std::move(queue.front());
    queue.pop_front();
    shown[index].answered = true;
    for (const ModalAction& step : steps) {
        if (closed) {
            break;
        }
        Perform(modal, step);
    }
    if (!closed) {
        shown[index].leftOpen = true;
        modal.Close();
    }
}
