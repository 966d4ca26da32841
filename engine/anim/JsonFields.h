// Typed field access for the animation readers. The first wrong field is
// remembered as the error ("bones[2].z: not an integer"); later reads then
// return their defaults, so a reader can walk the whole document and check
// ok() once at the end.
#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class JsonFields {
public:
    using Value = rapidjson::Value;

    // Parses a whole document; false with a message on bad JSON.
    static bool parseDocument(std::string_view bytes, rapidjson::Document& doc, std::string& error);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Records `what` about the field at `where` (only the first one counts).
    void fail(const std::string& where, const std::string& what);

    // Each reads obj[key]; absent gives the default, a wrong type fails.
    // `where` names obj in messages. Numbers must be finite.
    float number(const Value& obj, const char* key, float def, const std::string& where);
    std::optional<float> optionalNumber(const Value& obj, const char* key, const std::string& where);
    int integer(const Value& obj, const char* key, int def, const std::string& where);
    bool boolean(const Value& obj, const char* key, bool def, const std::string& where);
    std::string string(const Value& obj, const char* key, const std::string& def, const std::string& where);
    // A present array (null and a fail when missing and `required`).
    const Value* array(const Value& obj, const char* key, bool required, const std::string& where);
    // A present object member (null when absent; a fail when not an object).
    const Value* object(const Value& obj, const char* key, const std::string& where);
    // [x, y, ...] of exactly `n` finite numbers into `out`; false when absent
    // or wrong (wrong also fails).
    bool numbers(const Value& obj, const char* key, float* out, int n, const std::string& where);

private:
    std::string error_;
};

}  // namespace eng
