#pragma once
#include "framework/QVWindow.h"

#include <memory>
#include <string>

class QVButton;
class QVCheckBox;
class QVObjQVREPORT;
class QVTextField;

// The report registry: a code, a description, an active flag and a layout file per report (table
// QVREPORT), the layouts in the registry's report folder. A new report gets its layout from the
// empty one under a name drawn from counter 90000; Esplodi opens the layout in the designer,
// Esegui shows the report, Cancella removes the layout files and keeps the row.
class QVWReportDefinitions : public QVWindow {
public:
    static constexpr int CodeId = 1;

    QVWReportDefinitions();
    ~QVWReportDefinitions() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    QVTextField* CodeField() const { return code_; }
    QVTextField* DescriptionField() const { return description_; }
    QVCheckBox* ActiveBox() const { return active_; }
    QVButton* SaveButton() const { return salva_; }
    QVButton* DeleteButton() const { return cancella_; }
    QVButton* EditButton() const { return esplodi_; }
    QVButton* ShowButton() const { return esegui_; }
    QVObjQVREPORT& Record() const { return *record_; }

private:
    void Load(long argument);
    void Save();
    void Delete();
    void Edit();
    void ShowReport();
    void TemplateMissing();

    std::unique_ptr<QVObjQVREPORT> record_;
    std::string titleText_;
    bool existing_ = false;
    bool layoutPresent_ = false;
    QVTextField* code_ = nullptr;
    QVTextField* description_ = nullptr;
    QVCheckBox* active_ = nullptr;
    QVButton* esplodi_ = nullptr;
    QVButton* esegui_ = nullptr;
    QVButton* salva_ = nullptr;
    QVButton* cancella_ = nullptr;
};
