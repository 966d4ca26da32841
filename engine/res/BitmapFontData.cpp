/*
 * Turns the text of a bitmap-font description into glyph, page and kerning tables. The parser
 * takes one line at a time: splitLine() cuts it into a tag and fields, apply() picks the handler
 * for the tag, and FieldReader converts and range-checks the numbers. Checks that need the whole
 * file, such as glyphs against pages, run after the last line. The first error ends the parse and
 * no partial result is returned.
 */
#include "engine/res/BitmapFontData.h"

#include <charconv>
#include <map>

namespace eng {

namespace {

constexpr int64_t kMaxCodePoint = 0x10FFFF;
// Far more pages than any real font; bounds what a bad file can make us allocate.
constexpr int64_t kMaxPages = 256;

// Packs an ordered pair into one map key, first in the upper 32 bits, so (65, 86) and (86, 65)
// stay different. The cast must come before the shift, since shifting a 32-bit value by 32 is
// undefined.
uint64_t pairKey(uint32_t first, uint32_t second) { return (uint64_t(first) << 32) | second; }

// One line: its tag and its key=value pairs (quotes removed).
struct Line {
    // Tag and fields are views into the caller's text, so whatever outlives the parse is copied
    // into a std::string.
    std::string_view tag;
    std::map<std::string_view, std::string_view> fields;
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// For the line page id=0 file="a b.png" the tag is page and the fields are id with 0 and file with
// a b.png. A blank line succeeds with an empty tag, which apply() ignores. If a key appears twice,
// the later value wins.
bool splitLine(std::string_view text, Line& line) {
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < text.size() && isSpace(text[i])) ++i;
    };
    auto token = [&] {
        size_t start = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != '=') ++i;
        return text.substr(start, i - start);
    };
    skipSpaces();
    line.tag = token();
    for (skipSpaces(); i < text.size(); skipSpaces()) {
        std::string_view key = token();
        // A token ends at a space or '=', so the equals sign must follow the key directly: "id =5"
        // and "=5" are both malformed.
        if (key.empty() || i >= text.size() || text[i] != '=') return false;
        ++i;
        std::string_view value;
        // Quotes let a value contain spaces and '='. There is no escape character; the next quote
        // ends the value, and a missing one makes the line malformed.
        if (i < text.size() && text[i] == '"') {
            size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t start = i;
            while (i < text.size() && !isSpace(text[i])) ++i;
            value = text.substr(start, i - start);
        }
        line.fields[key] = value;
    }
    return true;
}

class FieldReader {
public:
    explicit FieldReader(const Line& line) : line_(line) {}

    // Whole-string integer within [lo, hi]; missing fields take `fallback` if given.
    bool integer(std::string_view key, int64_t& out, int64_t lo, int64_t hi,
                 std::optional<int64_t> fallback = std::nullopt) const {
        auto it = line_.fields.find(key);
        if (it == line_.fields.end()) {
            // The fallback covers only an absent field. One that is present but unreadable or out
            // of range still fails.
            if (!fallback) return false;
            out = *fallback;
            return true;
        }
        const char* end = it->second.data() + it->second.size();
        auto [ptr, ec] = std::from_chars(it->second.data(), end, out);
        // Requiring ptr == end rejects trailing characters: "12px" stops after 12 and fails. An
        // empty value or one too large for 64 bits sets ec. out may already hold a rejected
        // number, so callers use it only on success.
        return ec == std::errc() && ptr == end && out >= lo && out <= hi;
    }
    std::string_view text(std::string_view key) const {
        auto it = line_.fields.find(key);
        return it == line_.fields.end() ? std::string_view() : it->second;
    }

private:
    const Line& line_;
};

// Values are read as 64-bit and held to these limits, so the later casts to int lose nothing.
constexpr int64_t kIntMin = INT32_MIN;
constexpr int64_t kIntMax = INT32_MAX;

class Parser {
public:
    std::optional<BitmapFontData> run(std::string_view text, std::string* error) {
        // A UTF-8 byte order mark would otherwise become part of the first tag, and that line
        // would be skipped as unknown.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
        size_t lineNo = 0;
        while (!text.empty()) {
            ++lineNo;
            size_t end = text.find('\n');
            std::string_view raw = text.substr(0, end);
            // A last line without a newline takes all the remaining text, which also ends the
            // loop.
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            Line line;
            if (!splitLine(raw, line) || !apply(line)) {
                return fail(error, "malformed line " + std::to_string(lineNo));
            }
        }
        if (!sawCommon_) return fail(error, "no common line");
        if (font_.pages.empty()) return fail(error, "no page");
        // Page ids may come in any order, but gaps are refused: ids 0 and 2 alone leave an empty
        // name at index 1.
        for (const auto& file : font_.pages) {
            if (file.empty()) return fail(error, "page without a file");
        }
        // Checked only now because char lines may come before the page lines they refer to.
        for (const auto& entry : font_.glyphs) {
            if (size_t(entry.second.page) >= font_.pages.size())
                return fail(error, "glyph on a missing page");
        }
        // Moves the result out, so a Parser serves for one run only.
        return std::move(font_);
    }

private:
    bool apply(const Line& line) {
        FieldReader f(line);
        if (line.tag == "info") return info(f);
        if (line.tag == "common") return common(f);
        if (line.tag == "page") return page(f);
        if (line.tag == "char") return glyph(f);
        if (line.tag == "kerning") return kerning(f);
        return true;  // "chars", "kernings" and unknown tags carry nothing we need
    }

    bool info(const FieldReader& f) {
        // The lower limit is one above the smallest int so that the negated size still fits an
        // int.
        int64_t size = 0;
        // BMFont writes a negative size when it matched the cell height.
        if (!f.integer("size", size, kIntMin + 1, kIntMax, 0)) return false;
        font_.size = int(size < 0 ? -size : size);
        font_.face = std::string(f.text("face"));
        return true;
    }

    bool common(const FieldReader& f) {
        int64_t lineHeight = 0, base = 0;
        if (!f.integer("lineHeight", lineHeight, 1, kIntMax) || !f.integer("base", base, 0, kIntMax))
            return false;
        font_.lineHeight = int(lineHeight);
        font_.base = int(base);
        sawCommon_ = true;
        return true;
    }

    bool page(const FieldReader& f) {
        int64_t id = 0;
        if (!f.integer("id", id, 0, kMaxPages - 1)) return false;
        std::string_view file = f.text("file");
        if (file.empty()) return false;
        // The list grows to reach the id: if id 2 comes first, it gets three slots, two of them
        // still empty.
        if (font_.pages.size() <= size_t(id)) font_.pages.resize(size_t(id) + 1);
        font_.pages[size_t(id)] = std::string(file);
        return true;
    }

    bool glyph(const FieldReader& f) {
        int64_t id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0, pg = 0;
        bool ok = f.integer("id", id, 0, kMaxCodePoint) && f.integer("x", x, 0, kIntMax) &&
                  f.integer("y", y, 0, kIntMax) && f.integer("width", w, 0, kIntMax) &&
                  f.integer("height", h, 0, kIntMax) && f.integer("xoffset", xo, kIntMin, kIntMax, 0) &&
                  f.integer("yoffset", yo, kIntMin, kIntMax, 0) &&
                  f.integer("xadvance", adv, kIntMin, kIntMax, 0) &&
                  f.integer("page", pg, 0, kMaxPages - 1, 0);
        if (!ok) return false;
        BitmapGlyph g;
        g.id = uint32_t(id);
        g.rect = Rect(float(x), float(y), float(w), float(h));
        g.xOffset = float(xo);
        g.yOffset = float(yo);
        g.xAdvance = float(adv);
        g.page = int(pg);
        // A repeated glyph id replaces the earlier glyph.
        font_.glyphs[g.id] = g;
        return true;
    }

    bool kerning(const FieldReader& f) {
        int64_t first = 0, second = 0, amount = 0;
        if (!f.integer("first", first, 0, kMaxCodePoint) || !f.integer("second", second, 0, kMaxCodePoint) ||
            !f.integer("amount", amount, kIntMin, kIntMax)) {
            return false;
        }
        font_.kernings[pairKey(uint32_t(first), uint32_t(second))] = int(amount);
        return true;
    }

    static std::optional<BitmapFontData> fail(std::string* error, std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    }

    BitmapFontData font_;
    bool sawCommon_ = false;
};

}  // namespace

// The pointer refers to the map's own element and is valid only while that glyph stays in the map.
const BitmapGlyph* BitmapFontData::glyph(uint32_t codePoint) const {
    auto it = glyphs.find(codePoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

int BitmapFontData::kerning(uint32_t first, uint32_t second) const {
    auto it = kernings.find(pairKey(first, second));
    return it == kernings.end() ? 0 : it->second;
}

std::optional<BitmapFontData> BitmapFontData::parse(std::string_view text, std::string* error) {
    return Parser().run(text, error);
}

}  // namespace eng
