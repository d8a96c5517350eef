#pragma once
#include "RowFormWindow.h"

#include <memory>
#include <string>

class QVButton;
class QVListBox;
class QVObjAGGRART;
class QVObjANAMAGA;
class QVTextField;

// The article aggregations: a code of five characters groups articles of the article master, each
// article in at most one aggregation. Leaving the code field lists the stored members; the article
// field with Aggiungi and Rimuovi edits the list; Salva replaces the stored rows of the code by the
// lines of the list and Cancella deletes them, each in one transaction that a failed write rolls
// back whole, keeping the list as the user left it.
class QVWTableAGGRART : public RowFormWindow {
public:
    static constexpr int CodeFieldId = 1;
    static constexpr int ArticleFieldId = 2;
    static constexpr int HookCode = 29;

    QVWTableAGGRART(bool numericCodes, int codeWidth);
    ~QVWTableAGGRART() override;

    void DoCommand(int id, long argument) override;
    void ResetForm() override;

    // A line of the member list begins with the article code in list form.
    bool IsArticleListed(const std::string& listCode) const;

    QVTextField* CodeField() const { return code_; }
    QVTextField* ArticleField() const { return article_; }
    QVTextField* ArticleDescription() const { return description_; }
    QVListBox* MemberList() const { return members_; }
    bool IsEditing() const { return editing_; }
    const std::string& BaseTitle() const { return baseTitle_; }

protected:
    void SaveRow() override;
    void DeleteRow() override;
    QVObject* StreamRecord() const override;
    bool HoldsShownRow() const override { return editing_; }

private:
    void BuildControls();
    void CodeExit(long argument);
    void LoadMembers(const std::string& code);
    bool ArticleCheck();
    void AddMember();
    void RemoveMember();
    bool ReplaceMembers(const std::string& code);
    // The article code in list form and in key form.
    std::string ListForm(const std::string& code) const;
    std::string KeyForm(const std::string& code) const;
    bool IsArticleEmpty(const std::string& code) const;

    bool numericCodes_;
    int codeWidth_;
    std::string baseTitle_;
    bool editing_ = false;
    std::unique_ptr<QVObjAGGRART> aggregations_;
    std::unique_ptr<QVObjANAMAGA> articles_;
    QVTextField* code_ = nullptr;
    QVTextField* article_ = nullptr;
    QVTextField* description_ = nullptr;
    QVListBox* members_ = nullptr;
};
