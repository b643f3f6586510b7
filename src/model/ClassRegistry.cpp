/*
 * Holds the fixed list of class names that list files may store, and maps a stored name to its
 * registered spelling by comparing ASCII letters without case.
 */
#include "model/ClassRegistry.h"

namespace {

bool sameIgnoringAsciiCase(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        // Only A to Z are folded, so "tnode" matches "TNode"; any other character, accented
        // letters included, must match exactly.
        const auto lower = [](char16_t c) { return c >= 'A' && c <= 'Z' ? char16_t(c + 32) : c; };
        if (lower(x) != lower(y))
            return false;
    }
    return true;
}

} // namespace

const QStringList& RegisteredClasses() {
    static const QStringList classes = {"TNode",  "TElement", "TMaterial", "TSection",
                                        "TCLoad", "TULoad",   "TLLoad",    "TTemp"};
    return classes;
}

// The first registered name that matches is returned; no two registered names differ by case
// alone.
QString FindClass(const QString& storedName) {
    for (const QString& name : RegisteredClasses())
        if (sameIgnoringAsciiCase(name, storedName))
            return name;
    return {};
}
