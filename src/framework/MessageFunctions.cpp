#include "MessageFunctions.h"
#include "CDesktop.h"
#include "CView.h"
#include "Cursor.h"
#include "QVWMessageBox.h"
#include "QVWQuestionBox.h"
#include <string>

namespace {
std::string helpFile;

CWindow* WindowOf(CView* view) { return view ? view->GetCWindow() : nullptr; }
}  // namespace

void ShowMessage(CView* view, const char* text1, const char* text2, const char* text3) {
    CDesktop::RunModal(new QVWMessageBox(WindowOf(view), text1, text2, text3));
}

short AskConfirmation(CView* view, const char* text1, const char* text2, const char* text3) {
    CDesktop::RunModal(new QVWQuestionBox(WindowOf(view), text1, text2, text3));
    return QuestionBoxAnswer;
}

void SetWindowCursor(CView* view, int cursor) { Cursor::Set(view, cursor); }

void OpenHelpFile(const char* name) { helpFile = name ? name : ""; }

const char* HelpFileName() { return helpFile.c_str(); }
