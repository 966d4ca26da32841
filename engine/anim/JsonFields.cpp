/*
 * Turns JSON text into a rapidjson document and reads typed members out of it. Each reader looks
 * its key up with FindMember, checks the type before fetching the value, and reports a mismatch
 * through fail(), which all readers of one JsonFields share. A bad field does not stop the walk,
 * so the caller has to look at ok() before using the results. The obj passed in must already be a
 * JSON object, as FindMember requires.
 */
#include "engine/anim/JsonFields.h"

#include <rapidjson/error/en.h>

#include <cmath>

namespace eng {

namespace {
// Builds the path for messages: "bones[2]" and "z" give "bones[2].z", while an empty where gives
// just "z".
std::string field(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}
// IsNumber must come first, since GetDouble may only be called on a number.
bool finiteNumber(const rapidjson::Value& v) { return v.IsNumber() && std::isfinite(v.GetDouble()); }
}  // namespace

bool JsonFields::parseDocument(std::string_view bytes, rapidjson::Document& doc, std::string& error) {
    // Iterative parsing: no nesting, however deep, can exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
    if (!doc.HasParseError()) return true;
    error = std::string("not JSON: ") + rapidjson::GetParseError_En(doc.GetParseError()) + " at byte " +
            std::to_string(doc.GetErrorOffset());
    return false;
}

void JsonFields::fail(const std::string& where, const std::string& what) {
    // Later errors are dropped, so the message names the earliest problem in reading order.
    if (error_.empty()) error_ = where + ": " + what;
}

float JsonFields::number(const Value& obj, const char* key, float def, const std::string& where) {
    return optionalNumber(obj, key, where).value_or(def);
}

std::optional<float> JsonFields::optionalNumber(const Value& obj, const char* key, const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return std::nullopt;
    // A wrong type becomes NaN, so the single test below covers it too. That test is negated
    // because any comparison with NaN is false; 1e39 also fails there, before the cast to float.
    const double d = finiteNumber(it->value) ? it->value.GetDouble() : NAN;
    if (!(std::fabs(d) <= 3.0e38)) {  // also rejects NaN and values beyond float
        fail(field(where, key), "not a finite number");
        return std::nullopt;
    }
    return float(d);
}

int JsonFields::integer(const Value& obj, const char* key, int def, const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return def;
    // A number written as 2.0 is refused as well, because rapidjson stores it as a double.
    if (!it->value.IsInt()) {
        fail(field(where, key), "not an integer");
        return def;
    }
    return it->value.GetInt();
}

bool JsonFields::boolean(const Value& obj, const char* key, bool def, const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return def;
    if (!it->value.IsBool()) {
        fail(field(where, key), "not true or false");
        return def;
    }
    return it->value.GetBool();
}

std::string JsonFields::string(const Value& obj, const char* key, const std::string& def,
                               const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return def;
    if (!it->value.IsString()) {
        fail(field(where, key), "not a string");
        return def;
    }
    return {it->value.GetString(), it->value.GetStringLength()};
}

const JsonFields::Value* JsonFields::array(const Value& obj, const char* key, bool required,
                                           const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) {
        if (required) fail(field(where, key), "missing");
        return nullptr;
    }
    if (!it->value.IsArray()) {
        fail(field(where, key), "not a list");
        return nullptr;
    }
    // Points into the document, so it is valid only while that document lives unchanged.
    return &it->value;
}

const JsonFields::Value* JsonFields::object(const Value& obj, const char* key, const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return nullptr;
    if (!it->value.IsObject()) {
        fail(field(where, key), "not an object");
        return nullptr;
    }
    return &it->value;
}

bool JsonFields::numbers(const Value& obj, const char* key, float* out, int n, const std::string& where) {
    const Value* list = array(obj, key, false, where);
    if (!list) return false;
    if (int(list->Size()) != n) {
        fail(field(where, key), "wrong number of values");
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const Value& v = (*list)[rapidjson::SizeType(i)];
        if (!finiteNumber(v) || std::fabs(v.GetDouble()) > 3.0e38) {
            fail(field(where, key), "not a list of finite numbers");
            return false;
        }
        // Values are stored as they are checked: [1, "a"] with n = 2 sets out[0] and then fails,
        // so out is complete only on true.
        out[i] = float(v.GetDouble());
    }
    return true;
}

}  // namespace eng
