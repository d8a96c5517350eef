#pragma once
#include "QVButtonCancella.h"
#include "QVButtonCerca.h"
#include "QVButtonFine.h"
#include "QVButtonNuovo.h"
#include "QVButtonSalva.h"
#include "QVCheckBox.h"
#include "QVCharPoint.h"
#include "QVCharRect.h"
#include "QVDateField.h"
#include "QVGroupFrame.h"
#include "QVLabel.h"
#include "QVNumberField.h"
#include "QVRadioButton.h"
#include "QVTextField.h"
#include "QVWindow.h"

// A small window built only from the framework's classes, the way program windows are built: two
// tab pages of fields, a frame, check boxes and the standard buttons.
class SampleWindow : public QVWindow {
public:
    SampleWindow() : QVWindow(QVCharRect(2, 2, 82, 26), "Anagrafica clienti", 0, ProgramWindowType, ProgramMenuBar) {
        AddTab("Generale");
        AddTab("Contabili");
        Page(0, new QVLabel(this, QVCharPoint(2, 2.2f), "Codice"));
        code = Field(0, new QVTextField(this, QVCharPoint(16, 2), 10, "!!!!!!!!!!"), 1);
        Page(0, new QVLabel(this, QVCharPoint(2, 4.2f), "Ragione sociale"));
        name = Field(0, new QVTextField(this, QVCharPoint(16, 4), 40, std::string(40, 'X')), 2);
        Page(0, new QVLabel(this, QVCharPoint(2, 6.2f), "Partita IVA"));
        Field(0, new QVTextField(this, QVCharPoint(16, 6), 11, "99999999999"), 3);
        Page(0, new QVLabel(this, QVCharPoint(2, 8.2f), "Data apertura"));
        opened = static_cast<QVDateField*>(Field(0, new QVDateField(this, QVCharPoint(16, 8), 10, true), 4));
        Page(0, new QVGroupFrame(this, QVCharRect(1, 10, 60, 15)));
        auto* active = new QVCheckBox(this, QVCharRect(3, 11, 20, 12), "Attivo", 1);
        active->SetId(10001);
        Page(0, active);
        auto* person = new QVRadioButton(this, QVCharRect(3, 13, 24, 14), "Persona fisica", 0);
        person->SetId(10002);
        Page(0, person);
        Page(1, new QVLabel(this, QVCharPoint(2, 2.2f), "Fido"));
        credit = static_cast<QVNumberField*>(Field(1, new QVNumberField(this, QVCharPoint(16, 2), 14, 14, 2), 5));
        Page(1, new QVLabel(this, QVCharPoint(2, 4.2f), "Conto"));
        Field(1, new QVTextField(this, QVCharPoint(16, 4), 10, "99.99.99"), 6);
        const float row = 19;
        new QVButtonNuovo(this, QVCharRect(2, row, 12, row + 2));
        new QVButtonSalva(this, QVCharRect(13, row, 23, row + 2));
        new QVButtonCancella(this, QVCharRect(24, row, 34, row + 2));
        new QVButtonCerca(this, QVCharRect(35, row, 45, row + 2));
        new QVButtonFine(this, QVCharRect(68, row, 78, row + 2));
        SetModeText("Inserimento");
        SetLayoutInProgress(false);
    }
    QVTextField* code = nullptr;
    QVTextField* name = nullptr;
    QVDateField* opened = nullptr;
    QVNumberField* credit = nullptr;

private:
    void Page(int page, CView* view) { AddToPage(page, view); }
    QVTextField* Field(int page, QVTextField* field, int id) {
        field->SetId(id);
        AddToPage(page, field);
        return field;
    }
};
