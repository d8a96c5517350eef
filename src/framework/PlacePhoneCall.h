#pragma once

// The "Telefona" button's call: the number and the name are offered to the customisation hooks
// (object code 413) first; unless a hook declines, the desktop's telephony takes the call as a
// "tel:" link. Only the digits, "+", "*" and "#" of the number go into the link, so that a number
// typed with blanks, points or other text can change nothing but the number dialled. Reports
// nothing itself: false when no call was handed on (declined, or no digit to dial).
bool PlacePhoneCall(const char* number, const char* name, const char* comment);
