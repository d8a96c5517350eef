#pragma once
#include <string>

class QVDbase;
class CompanyParameters;

// The object a hand-over command opens must be on file before its window opens: the customers and
// suppliers (CLIFO) for the master, the navigator, the template entries and the document entry, the
// articles (ANAMAGA) for the article master and navigator, each with the company's code format.
class HandOverLookup {
public:
    // Whether the command is a hand-over of an article rather than of a customer or supplier.
    static bool IsArticle(long command);
    // Whether the code names a row of its table; a blank code, or one longer than the stored key,
    // names none.
    static bool Found(long command, const std::string& code, QVDbase* company, QVDbase* common,
                      const CompanyParameters& parameters);
};
