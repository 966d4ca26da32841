/*
 * Gives bounds-checked access to a row's keys and cells, and converts cell text to numbers in two
 * ways. The csvTo functions are lenient and return a value whatever the text, while the csvIs
 * functions tell whether the whole trimmed cell is a number. "12a" therefore converts to 12 but
 * fails csvIsInt.
 */
#include "src/data/CsvTable.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The cell without the blanks around it.
std::string_view trimmed(const std::string& text) {
    // The result is a view into text, so it must not outlive that string.
    size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return std::string_view(text).substr(begin, end - begin);
}

const std::string& emptyText() {
    // Static, so the reference handed out for a cell past the row's end stays valid.
    static const std::string empty;
    return empty;
}

}  // namespace

const std::string& csvKey(const CsvRow& row, size_t k) { return k < row.size() ? row[k].first : emptyText(); }
const std::string& csvCell(const CsvRow& row, size_t k) {
    return k < row.size() ? row[k].second : emptyText();
}

int csvToInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // The cap is one above INT_MAX so that -2147483648 is still reached exactly; a positive
        // "3000000000" is brought down to 2147483647 after the loop.
        value = value * 10 + (text[i] - '0');
        // Saturate early so a long digit run cannot overflow the accumulator.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float csvToFloat(const std::string& text) {
    // c_str() stops at an embedded NUL, which ends the number like any other
    // character that is not part of it.
    const float value = std::strtof(text.c_str(), nullptr);
    // A number too large for a float, such as "1e99", comes back from strtof as infinity and so
    // gives 0.
    return std::isfinite(value) ? value : 0.0f;
}

bool csvIsInt(const std::string& text) {
    std::string_view t = trimmed(text);
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) t.remove_prefix(1);
    // Catches a blank cell and a lone sign.
    if (t.empty()) return false;
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

bool csvIsFloat(const std::string& text) {
    // Copied because strtof needs a terminated string, which a view does not provide.
    const std::string t(trimmed(text));
    if (t.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(t.c_str(), &end);
    return end == t.c_str() + t.size() && std::isfinite(value);
}
