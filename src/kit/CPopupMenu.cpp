#include "CPopupMenu.h"
#include "CView.h"
#include "EventDispatch.h"
#include "ModalScript.h"
#include "QtText.h"
#include <QAction>
#include <QMenu>
#include <QWidget>

int CPopupMenu::Choose(CView& view, const CPoint& where, const std::vector<Item>& items) {
    if (ModalScript::IsActive()) {
        std::vector<std::string> texts;
        for (const Item& item : items) {
            texts.push_back(item.text);
        }
        ModalScript::RecordBox(std::string(), texts);
        return ModalScript::TakeMenuAnswer();
    }
    QMenu menu(view.Native());
    for (const Item& item : items) {
        menu.addAction(QtText::ToQt(item.text))->setData(item.command);
    }
    EventDispatch::ModalLevel level;
    const QAction* chosen = menu.exec(view.Native()->mapToGlobal(QPoint(static_cast<int>(where.h), static_cast<int>(where.v))));
    return chosen ? chosen->data().toInt() : 0;
}
