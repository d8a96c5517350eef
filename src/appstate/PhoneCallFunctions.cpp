#include "PhoneCallFunctions.h"

PhoneCallFunctions& PhoneCallFunctions::Current() {
    static PhoneCallFunctions functions;
    return functions;
}

void PhoneCallFunctions::Reset() {
    Clear();
    windowOpen = false;
    functionsOpen = false;
}

void PhoneCallFunctions::Clear() { entries_.fill(Entry{}); }

PhoneCallFunctions::Entry& PhoneCallFunctions::At(int position) {
    if (position >= 0 && position < Capacity) return entries_[position];
    outside_ = Entry{};
    return outside_;
}

int PhoneCallFunctions::Find(int code) const {
    for (int i = 0; i < Capacity; ++i)
        if (entries_[i].window && entries_[i].code == code) return i;
    return -1;
}
