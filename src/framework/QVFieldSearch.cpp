#include "QVFieldSearch.h"
#include "CDesktop.h"
#include "CustomisationPlugin.h"
#include "FrameBridge.h"
#include "QVObjValueMap.h"
#include "QVTextField.h"
#include "QVWTableSearch.h"
#include "TextAndAmount.h"

void QVFieldSearch::Run(CWindow* window, QVTextField* field, const std::string& input, const std::string& tableText,
                        double kind, int initialKey) {
    QVObject* table = field->GetSearchObject();
    SearchValueChosen = 0;
    bool answered = false;
    {
        QVObjValueMap request(table->GetConnection(), true);
        QVObjValueMap::Put(request.C_INPUT, input);
        QVObjValueMap::Put(request.C_TABELLA, tableText);
        request.C_TIPO = kind;
        // Straight to the hook (not through HookSaveObject): the offer is neither logged nor skipped.
        const int code = table->GetObjectId();
        answered = !(FrameLoaded ? FrameSaveObject(&request, code) : CustomisationPlugin::SaveObject(&request, code));
        if (answered) {
            field->SetText(request.C_OUTPUT);
            SearchValueChosen = IsBlank(request.C_OUTPUT) ? 0 : 1;
        }
    }
    if (!answered) {
        CDesktop::RunModal(new QVWTableSearch(window, field, initialKey, input));
    }
}
