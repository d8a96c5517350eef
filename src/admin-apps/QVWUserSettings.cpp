#include "QVWUserSettings.h"

#include "appstate/StartupPreferences.h"
#include "db/MessageCatalogue.h"
#include "framework/MessageFunctions.h"
#include "framework/QVAppearance.h"
#include "framework/QVButtonAnnulla.h"
#include "framework/QVButtonSalva.h"
#include "framework/QVCharPoint.h"
#include "framework/QVCharRect.h"
#include "framework/QVCheckBox.h"
#include "framework/QVGroupFrame.h"
#include "framework/QVImage.h"
#include "framework/QVLabel.h"
#include "framework/QVListButton.h"
#include "framework/QVRadioButton.h"
#include "framework/QVSeparatorLine.h"
#include "framework/QVWTableSearch.h"
#include "framework/UserSettings.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr long WindowAttributes = 131;
constexpr int FlatSchema = 5;

const char* Text(unsigned short message)
{
    return GetMessageText(message);
}

std::string Slot(int slot)
{
    char text[UserSettingSize] = "";
    ReadUserSetting(slot, text);
    return text;
}

// Writes the slot and reads it back: the settings file says nothing when a write fails.
bool WriteSlot(int slot, const std::string& value)
{
    char text[UserSettingSize];
    std::snprintf(text, sizeof text, "%s", value.c_str());
    WriteUserSetting(slot, text);
    return Slot(slot) == value;
}

void Switch(CView* view, bool on)
{
    if (on)
        view->Enable();
    else if (view->IsEnabled())
        view->Disable();
}

} // namespace

QVWUserSettings::QVWUserSettings(unsigned char flags, bool navigatorLoaded)
    : QVWindow(QVCharRect(10, 3, 68, 22), Text(30200), WindowAttributes, 1, ProgramMenuBar), flags_(flags)
{
    BuildGeneralPage(navigatorLoaded);
    BuildAppearancePage();
    new QVButtonSalva(this, QVCharRect(1, 15, 11, 17));
    new QVButtonAnnulla(this, QVCharRect(47, 15, 57, 17));
    AttachPagePanel(0, font_[0]);
    ResetForm();
    SetLayoutInProgress(false);
    Show();
}

template <size_t N>
void QVWUserSettings::Choose(const std::array<QVRadioButton*, N>& group, int chosen)
{
    for (size_t i = 0; i < N; ++i)
        group[i]->SetValue(static_cast<int>(i) == chosen ? 1 : 0);
}

template <size_t N>
int QVWUserSettings::Chosen(const std::array<QVRadioButton*, N>& group)
{
    for (size_t i = 0; i < N; ++i)
        if (group[i]->GetValue())
            return static_cast<int>(i);
    return -1;
}

void QVWUserSettings::BuildGeneralPage(bool navigatorLoaded)
{
    std::string fontSize = Slot(5), variant = Slot(7), lookup = Slot(554);
    if (fontSize.empty())
        fontSize = "1";
    if (variant.empty())
        variant = "0";
    AddTab(Text(30201));
    AddToPage(0, new QVLabel(this, QVCharPoint(3, 1.5f), Text(30202)));
    AddToPage(0, new QVGroupFrame(this, QVCharRect(3, 2.5f, 22, 8.5f)));
    const char* fontCaptions[] = {"-20%", Text(30203), "+20%"};
    const float fontRows[] = {3.5f, 5, 6.5f};
    for (int i = 0; i < 3; ++i) {
        font_[i] = new QVRadioButton(this, QVCharRect(4, fontRows[i], 13, fontRows[i] + 1), fontCaptions[i],
                                     fontSize[0] == '0' + i ? 1 : 0);
        font_[i]->SetId(SmallId + i);
        AddToPage(0, font_[i]);
    }
    AddToPage(0, new QVLabel(this, QVCharPoint(26, 1.5f), Text(30204)));
    AddToPage(0, new QVGroupFrame(this, QVCharRect(26, 2.5f, 47, 8.5f)));
    for (int i = 0; i < 2; ++i) {
        const float row = i == 0 ? 3.5f : 5;
        variant_[i] = new QVRadioButton(this, QVCharRect(27, row, 38, row + 1), Text(30205 + i), variant[0] == '0' + i);
        variant_[i]->SetId(Variant0Id + i);
        AddToPage(0, variant_[i]);
    }
    navigator_ = new QVCheckBox(this, QVCharRect(27, 7, 38, 8), Text(30234), 0);
    AddToPage(0, navigator_);
    if (!navigatorLoaded)
        navigator_->Disable();
    lookup_ = new QVCheckBox(this, QVCharRect(3, 9.5f, 14, 10.5f), Text(30216), lookup[0] == 'S');
    AddToPage(0, lookup_);
    searchOption_ = new QVCheckBox(this, QVCharRect(3, 10.5f, 14, 11.5f), Text(30231), Slot(557)[0] == 'S');
    AddToPage(0, searchOption_);
    const std::string mode = Slot(556);
    AddToPage(0, new QVLabel(this, QVCharPoint(26, 9), Text(30232)));
    searchMode_ = new QVListButton(this, QVCharRect(26, 10.5f, 47, 23.5f),
                                   {Text(29), Text(30), Text(31), Text(32), Text(30233)},
                                   mode[0] >= '1' && mode[0] <= '4' ? mode[0] - '1' : 4);
    AddToPage(0, searchMode_);
}

void QVWUserSettings::BuildAppearancePage()
{
    QVAppearance stored;
    stored.CopyFrom(Appearance);
    stored.Load();
    const bool version2 = stored.IsVersion2Schema();
    const int schema = stored.GetColorSchema();
    const bool flatSchema = schema == FlatSchema;
    navigator_->SetValue(stored.IsNavigatorEnabled() ? 1 : 0);
    AddTab(Text(30236));
    flat_ = new QVCheckBox(this, QVCharRect(3, 2.2f, 23, 3.2f), Text(30237), flatSchema && !version2);
    flat_->SetId(FlatId);
    AddToPage(1, flat_);
    if (version2)
        flat_->Disable();
    AddToPage(1, new QVSeparatorLine(this, QVCharRect(3, 4, 51, 4), false));
    AddToPage(1, new QVLabel(this, QVCharPoint(3, 5), Text(30218)));
    AddToPage(1, new QVGroupFrame(this, QVCharRect(3, 6, 27, 13)));
    const int chosen = version2 || flatSchema ? 0 : schema;
    for (int i = 0; i < SchemaButtons; ++i) {
        char caption[64];
        if (i == 0)
            std::snprintf(caption, sizeof caption, "%s", Text(30219));
        else
            std::snprintf(caption, sizeof caption, Text(30220), i);
        schema_[i] = new QVRadioButton(this, QVCharRect(4, 7 + i, 15, 8 + i), caption, i == chosen);
        schema_[i]->SetId(SchemaId + i);
        AddToPage(1, schema_[i]);
        if (version2 || flatSchema)
            schema_[i]->Disable();
        AddToPage(1, new QVImage(this, QVCharRect(16.3f, 7 + i, 24.3f, 8 + i), 7120 + i));
    }
    AddToPage(1, new QVLabel(this, QVCharPoint(28, 5), Text(30221)));
    AddToPage(1, new QVGroupFrame(this, QVCharRect(28, 6, 47, 11)));
    bold_ = new QVCheckBox(this, QVCharRect(29, 7, 41, 8), Text(30222), stored.IsBold());
    fixed_ = new QVCheckBox(this, QVCharRect(29, 8, 39, 9), Text(30223), stored.IsFixed());
    version2_ = new QVCheckBox(this, QVCharRect(29, 11.5f, 50, 12.5f), Text(30224), version2);
    version2_->SetId(Version2Id);
    for (QVCheckBox* box : {bold_, fixed_, version2_})
        AddToPage(1, box);
    if (version2 || flatSchema) {
        bold_->Disable();
        fixed_->Disable();
    }
    if (flatSchema)
        version2_->Disable();
    AttachPagePanel(1, flat_);
    BuildWindowPage(schema);
    pdfViewer_->SetSelected(stored.GetPdfViewerType());
}

void QVWUserSettings::BuildWindowPage(int storedSchema)
{
    const std::string size = Slot(590);
    AddTab(Text(storedSchema == FlatSchema ? 30235 : 30230));
    keepSize_ = new QVCheckBox(this, QVCharRect(3, 2, 62, 3), Text(30225), !size.empty() && size[0] == '1');
    AddToPage(2, keepSize_);
    AddToPage(2, new QVLabel(this, QVCharPoint(3, 4), Text(30226)));
    AddToPage(2, new QVGroupFrame(this, QVCharRect(3, 5, 48, 10)));
    const int ids[] = {OwnSizeId, MediumSizeId, LargeSizeId};
    for (int i = 0; i < 3; ++i) {
        size_[i] = new QVRadioButton(this, QVCharRect(4, 6 + i, 15, 7 + i), Text(30227 + i), i == 0);
        size_[i]->SetId(ids[i]);
        AddToPage(2, size_[i]);
    }
    for (int i = 0; i < 3; ++i)
        if (size.size() > static_cast<size_t>(i + 1) && size[i + 1] == '1')
            Choose(size_, i);
    AddToPage(2, new QVLabel(this, QVCharPoint(3, 10), Text(30238)));
    pdfViewer_ = new QVListButton(this, QVCharRect(3, 11.5f, 30, 16), {Text(39), Text(40), Text(41)}, 0);
    AddToPage(2, pdfViewer_);
    AttachPagePanel(2, keepSize_);
}

void QVWUserSettings::ResetForm()
{
    QVWindow::ResetForm();
}

void QVWUserSettings::Version2Changed()
{
    const bool on = version2_->GetValue() != 0;
    for (QVRadioButton* button : schema_)
        Switch(button, !on);
    Switch(bold_, !on);
    Switch(fixed_, !on);
    if (on)
        flat_->SetValue(0);
    Switch(flat_, !on);
}

void QVWUserSettings::FlatChanged()
{
    const bool on = flat_->GetValue() != 0;
    for (QVRadioButton* button : schema_)
        Switch(button, !on);
    for (QVCheckBox* box : {bold_, fixed_, version2_}) {
        if (on)
            box->SetValue(0);
        Switch(box, !on);
    }
}

bool QVWUserSettings::SaveAppearance()
{
    QVAppearance chosen;
    chosen.CopyFrom(Appearance);
    chosen.Reset();
    chosen.SetFlat(false);
    if (version2_->GetValue()) {
        chosen.SetVersion2Schema(true);
    } else if (flat_->GetValue()) {
        chosen.SetColorSchema(FlatSchema);
        chosen.SetFlat(true);
        chosen.SetBold(false);
        chosen.SetFixed(false);
    } else {
        chosen.SetBold(bold_->GetValue() != 0);
        chosen.SetFixed(fixed_->GetValue() != 0);
        const int schema = Chosen(schema_);
        chosen.SetColorSchema(schema >= 0 ? schema : Appearance.GetColorSchema());
    }
    chosen.SetNavigator(navigator_->GetValue() != 0);
    chosen.SetPdfViewerType(pdfViewer_->GetSelected() < 0 ? 0 : pdfViewer_->GetSelected());
    return chosen.Save();
}

std::string QVWUserSettings::WindowSizeText() const
{
    std::string text = "0000";
    if (keepSize_->GetValue())
        text[0] = '1';
    const int size = Chosen(size_);
    text[1 + (size < 0 ? 0 : size)] = '1';
    return text;
}

void QVWUserSettings::TakeWindowSizeNow(const std::string& text)
{
    StartupPreferences::Current().TakeWindowSetting(text);
}

void QVWUserSettings::Save()
{
    const int fontSize = Chosen(font_), variant = Chosen(variant_);
    const std::string fontText = fontSize < 0 ? "1" : std::to_string(fontSize);
    const std::string variantText = variant < 0 ? "0" : std::to_string(variant);
    const std::string lookupText = lookup_->GetValue() ? "S" : "N";
    const std::string searchText = searchOption_->GetValue() ? "S" : "N";
    ActiveRowsDefault = searchOption_->GetValue() ? 1 : 0;
    const int mode = searchMode_->GetSelected() < 0 ? 5 : searchMode_->GetSelected() + 1;
    if (mode <= 4)
        DefaultSearchMode = static_cast<short>(mode - 1);
    bool written = SaveAppearance();
    const std::string sizeText = WindowSizeText();
    TakeWindowSizeNow(sizeText);
    written = WriteSlot(590, sizeText) && written;
    written = WriteSlot(5, fontText) && written;
    written = WriteSlot(7, variantText) && written;
    written = WriteSlot(554, lookupText) && written;
    written = WriteSlot(557, searchText) && written;
    written = WriteSlot(556, std::to_string(mode)) && written;
    if (!written) {
        ShowMessage(this, Text(WriteFailed), Text(65303));
        return;
    }
    ShowMessage(this, Text(30213), Text(30214), Text(30215));
    Close();
}

void QVWUserSettings::DoCommand(int id, long argument)
{
    if (id >= SmallId && id <= LargeId) {
        Choose(font_, id - SmallId);
    } else if (id == Variant0Id || id == Variant1Id) {
        Choose(variant_, id - Variant0Id);
    } else if (id >= SchemaId && id < SchemaId + SchemaButtons) {
        Choose(schema_, id - SchemaId);
    } else if (id == OwnSizeId || id == MediumSizeId || id == LargeSizeId) {
        Choose(size_, (id - OwnSizeId) / 10);
    } else if (id == Version2Id) {
        Version2Changed();
    } else if (id == FlatId) {
        FlatChanged();
    } else if (id == QVButtonSalva::Command) {
        Save();
    } else if (id == 20005) {
        Close();
    } else {
        QVWindow::DoCommand(id, argument);
    }
}
