#pragma once
#include "QVObjQuery.h"
#include <memory>
#include <string>
#include <vector>

class CView;
class QVObject;
class QVWindow;

// The user fields of a program window: a tab page of labels, frames and input fields described by
// the user layout file "<name>.USR" (or "<name><user code>.USR") in the program folder. Fields that
// name a column of one of the window's tables are bound to it and saved with the record; every
// event (show, save, delete, reset, field exit) is offered to the customisation hooks.
//
// Limits: at most 60 input fields and 150 controls on the page (later ones are not built; each
// limit is reported once), a caption of at most 11 characters (cut), no user page on a window that
// already has 10. A column name is accepted only when it has
// at most 10 letters, digits and underscores and is a column of the window's table; any other
// name is refused with a message and the field stays free.
class QVUserFields {
public:
    static constexpr int MaxFields = QVObjQuery::ValueCount;
    static constexpr int FirstId = -5000;
    static constexpr int MaxCaption = 11;
    static constexpr int MaxColumnName = 10;

    struct Field {
        CView* control = nullptr;
        char type = 'T';
        int length = 0;
        int table = -1;  // 1 to 9 when bound to a column
        std::string column;
        bool bound = false;  // bound to a checked column of a record object
    };

    // Reads the layout file of the window; null when there is none. Errors are reported after
    // reading; the controls built stay.
    static std::unique_ptr<QVUserFields> Load(QVWindow& window, const std::string& name);
    ~QVUserFields();
    // The user fields of a window, or null.
    static QVUserFields* Of(const CView* window);

    // Binds the fields of a table number as extra columns of the record object's table at the
    // index; returns false when a column was refused (the message was shown).
    bool AddColumns(QVObject* record, int tableNumber, int tableIndex);
    // Before the window writes its record.
    void StoreValues();
    // After the window has read its record.
    void ShowValues(const std::string& key);
    void NotifySaved() { Raise(-2); }
    void NotifyDeleted() { Raise(-3); }
    void NotifyReset() { Raise(-4); }
    // The field exit of a user field (ids -5000 to -4941); false for another id.
    bool FieldExit(int id);
    // "Cerca+" on a user field: the field's event with the search flag set.
    void SearchRequest(int id);

    int GetCount() const { return static_cast<int>(fields_.size()); }
    const Field& GetField(int index) const { return fields_[static_cast<size_t>(index)]; }
    // The record the hooks receive, named after the layout.
    const QVObjQuery& GetRecord() const { return record_; }
    int GetPage() const { return page_; }

private:
    QVUserFields(QVWindow& window, const std::string& name);
    bool ReadLayout(const std::string& path);
    bool AddLine(const std::string& line);
    bool AddField(const std::string& line, bool boundLine);
    void Raise(int event);
    void ReadControl(int index, QVObjQuery& record) const;
    void ShowControl(int index);
    bool Offer();
    // Whether the user page takes one more control; the first refusal is reported.
    bool PageHasRoom();
    void Report(int message, const std::string& detail) const;

    QVWindow& window_;
    std::string name_;
    std::string shownName_;
    std::vector<Field> fields_;
    QVObjQuery record_;
    QVObjQuery before_;
    int page_ = -1;
    bool panelSet_ = false;
    bool tooManyReported_ = false;
    bool pageFullReported_ = false;
};
