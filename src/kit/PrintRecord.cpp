#include "PrintRecord.h"
#include "CDesktop.h"
#include "CWindow.h"
#include "EventDispatch.h"
#include "ModalScript.h"
#include "QtText.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Margins "l,t,r,b" in millimetres; false unless four non-negative numbers.
bool ReadMargins(const std::string& text, double out[4]) {
    std::stringstream in(text);
    std::string item;
    double values[4];
    int count = 0;
    while (std::getline(in, item, ',')) {
        if (count == 4 || item.empty()) return false;
        char* end = nullptr;
        values[count] = std::strtod(item.c_str(), &end);
        if (*end != '\0' || values[count] < 0 || values[count] > 500) return false;
        ++count;
    }
    if (count != 4) return false;
    for (int i = 0; i < 4; ++i) out[i] = values[i];
    return true;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

std::string PrintRecord::ToText() const {
    return "printer=" + printer + ";paper=" + paper + ";orientation=" + std::string(1, orientation) +
           ";margins=" + Number(marginLeft) + "," + Number(marginTop) + "," + Number(marginRight) + "," +
           Number(marginBottom);
}

bool PrintRecord::FromText(const std::string& text) {
    bool any = false;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ';')) {
        const size_t equals = part.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = part.substr(0, equals);
        const std::string value = part.substr(equals + 1);
        if (key == "printer") {
            printer = value;
            any = true;
        } else if (key == "paper" && !value.empty() && value.size() < 40) {
            paper = value;
            any = true;
        } else if (key == "orientation" && (value == "P" || value == "L")) {
            orientation = value[0];
            any = true;
        } else if (key == "margins") {
            double margins[4];
            if (ReadMargins(value, margins)) {
                marginLeft = margins[0];
                marginTop = margins[1];
                marginRight = margins[2];
                marginBottom = margins[3];
                any = true;
            }
        }
    }
    return any;
}

bool PrintRecord::RunSetupDialog() {
    if (ModalScript::IsActive()) {
        ModalScript::RecordBox("Imposta pagina", {ToText()});
        return false;
    }
    QPrinter printer;
    if (!this->printer.empty()) printer.setPrinterName(QtText::ToQt(this->printer));
    QPageSize size(QPageSize::A4);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto candidate = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(candidate).compare(QString::fromStdString(paper), Qt::CaseInsensitive) == 0) {
            size = QPageSize(candidate);
            break;
        }
    }
    printer.setPageLayout(QPageLayout(size, orientation == 'L' ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(marginLeft, marginTop, marginRight, marginBottom),
                                      QPageLayout::Millimeter));
    CWindow* front = CDesktop::FrontWindow();
    EventDispatch::ModalLevel level;
    QPageSetupDialog dialog(&printer, front ? front->Native() : nullptr);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QPageLayout layout = printer.pageLayout();
    this->printer = QtText::FromQt(printer.printerName());
    paper = QPageSize::key(layout.pageSize().id()).toStdString();
    orientation = layout.orientation() == QPageLayout::Landscape ? 'L' : 'P';
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    marginLeft = margins.left();
    marginTop = margins.top();
    marginRight = margins.right();
    marginBottom = margins.bottom();
    return true;
}
