#pragma once

// Company options read by the code-table record classes of documents and parties. The application
// sets them when a company is opened; until then they hold the defaults below.

// VAT codes marked reverse charge may be read with a zero rate by the document programs that ask
// for it (company option 10266 'S').
extern bool ZeroReverseChargeRates;
// The carrier search lists the carriers by their supplier's name (the carrier-search-by-name
// setting).
extern bool CarrierSearchByName;
// Documents are filed in folders (company option 10156 'S'); the folder a new document type
// proposes is the option's DATA text, at most 10 characters without trailing blanks.
extern bool DocumentFolders;
extern char DocumentFolderCode[11];
