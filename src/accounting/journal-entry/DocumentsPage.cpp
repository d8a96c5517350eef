#include "DocumentsPage.h"

#include "EntryText.h"
#include "framework/QVButtonCollega.h"
#include "framework/QVButtonExcel.h"
#include "framework/QVButtonInfo.h"
#include "framework/QVButtonInternet.h"
#include "framework/QVButtonMail.h"
#include "framework/QVButtonPDF.h"
#include "framework/QVButtonPaint.h"
#include "framework/QVButtonScan.h"
#include "framework/QVButtonScollega.h"
#include "framework/QVButtonSuoni.h"
#include "framework/QVButtonTelefona.h"
#include "framework/QVButtonViewer.h"
#include "framework/QVButtonWord.h"
#include "framework/QVButtonWordPad.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVDateField.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "framework/QVWindow.h"

#include <vector>

DocumentsPage::DocumentsPage(const Parts& parts) : parts_(parts) {}

void DocumentsPage::Place(CView* control)
{
    parts_.window.AddToPage(Page, control);
}

QVButton* DocumentsPage::Office(QVButton* button, int id, unsigned char flag)
{
    Place(button);
    button->SetId(id);
    if (flag == 1)
        button->Enable();
    else
        button->Disable();
    return button;
}

void DocumentsPage::Build()
{
    QVWindow& w = parts_.window;
    const JournalEntryOptions& o = parts_.options;
    auto at = [](float left, float top) { return QVCharRect(left, top, left + 10, top + 2); };
    Place(new QVLabel(&w, QVCharPoint(2, 2), EntryText::Message(24904)));
    Place(new QVGroupFrame(&w, QVCharRect(1, 3, 87, 7)));
    entryWordPad_ = Office(new QVButtonWordPad(&w, at(4, 4)), 15023, o.wordPadEnabled);
    Office(new QVButtonPaint(&w, at(14, 4)), 15024, o.paintEnabled);
    Office(new QVButtonWord(&w, at(24, 4)), 15026, o.wordEnabled);
    Office(new QVButtonExcel(&w, at(34, 4)), 15027, o.spreadsheetEnabled);
    Office(new QVButtonScan(&w, at(44, 4)), 15029, o.scanEnabled);
    Office(new QVButtonViewer(&w, at(54, 4)), 15028, o.viewerEnabled);
    Office(new QVButtonSuoni(&w, at(64, 4)), 15025, o.soundEnabled);
    Place(new QVButtonPDF(&w, at(74, 4)));
    partnerDocuments_ = new QVLabel(&w, QVCharPoint(2, 8), EntryText::Message(24821));
    Place(partnerDocuments_);
    Place(new QVGroupFrame(&w, QVCharRect(1, 9, 87, 16)));
    Office(new QVButtonWordPad(&w, at(4, 11)), 15016, o.wordPadEnabled);
    Office(new QVButtonPaint(&w, at(14, 11)), 15017, o.paintEnabled);
    Office(new QVButtonWord(&w, at(24, 11)), 15019, o.wordEnabled);
    Office(new QVButtonExcel(&w, at(34, 11)), 15020, o.spreadsheetEnabled);
    // The contact buttons take any switch value but 0.
    partnerPhone_ = new QVButtonTelefona(&w, at(44, 11));
    Place(partnerPhone_);
    if (o.phoneEnabled == 0)
        partnerPhone_->Disable();
    Office(new QVButtonViewer(&w, at(54, 11)), 15021, o.viewerEnabled);
    Office(new QVButtonSuoni(&w, at(64, 11)), 15018, o.soundEnabled);
    for (QVButton* contact : {static_cast<QVButton*>(new QVButtonInfo(&w, at(4, 13))),
                              static_cast<QVButton*>(new QVButtonInternet(&w, at(14, 13)))}) {
        Place(contact);
        if (o.internetEnabled == 0)
            contact->Disable();
    }
    Place(new QVButtonMail(&w, at(24, 13)));
    Place(new QVLabel(&w, QVCharPoint(1, 16.5f), EntryText::Message(38404)));
    std::vector<std::string> types;
    for (int message : {38388, 38389, 38390, 38391})
        types.push_back(EntryText::Message(message));
    integrationType_ = new QVListButton(&w, QVCharRect(1, 18, 88, 24), types, 0);
    Place(integrationType_);
    integrationType_->SetId(IntegrationTypeListId);
    integrationType_->Disable();
    Place(new QVLabel(&w, QVCharPoint(47, 16.5f), "Id.SDI"));
    auto* sdi = new QVTextField(&w, QVCharPoint(55, 16.5f), 32, std::string(37, 'X'));
    Place(sdi);
    sdi->SetId(SdiIdId);
    sdi->Disable();
    Place(new QVLabel(&w, QVCharPoint(3, 20), EntryText::Message(62291)));
    Place(new QVGroupFrame(&w, QVCharRect(1, 21, 87, 24.5f)));
    auto* date = new QVDateField(&w, QVCharPoint(4, 22.5f), 10, true);
    Place(date);
    date->SetId(ReferencedDateId);
    date->Disable();
    auto* protocol = new QVTextField(&w, QVCharPoint(16, 22.5f), 7, "XXXXXXX");
    Place(protocol);
    protocol->Disable();
    Place(new QVLabel(&w, QVCharPoint(30, 22.5f), EntryText::Message(38357)));
    referencedRegister_ = new QVTextField(&w, QVCharPoint(44, 22.5f), 2, "XX");
    referencedRegister_->SetHelpText(EntryText::Message(63012));
    Place(referencedRegister_);
    referencedRegister_->SetId(ReferencedRegisterId);
    referencedRegister_->SetText(parts_.vatRegisterCode);
    link_ = new QVButtonCollega(&w, QVCharRect(54, 21.9f, 64, 23.9f));
    Place(link_);
    unlink_ = new QVButtonScollega(&w, QVCharRect(64, 21.9f, 74, 23.9f));
    Place(unlink_);
    if (parts_.invoiceNumbering) {
        // An invoice refers to no other invoice.
        unlink_->Disable();
        link_->Disable();
        referencedRegister_->Disable();
    } else if (!parts_.openedEntry) {
        unlink_->Disable();
    }
}
