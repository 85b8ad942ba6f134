#include "engine/core/Json.h"

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

constexpr int MAX_DEPTH = 64;

/// Copying and printing a document recurse, so its depth is bounded before it is built.
bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            i += c == '\\';
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

/// Builds the document as the library's own parser would, but finds a repeated key through an index: the ordered
/// object looks for it member by member, which makes a large object quadratic.
class Builder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit Builder(size_t maxMembers) : membersLeft(maxMembers) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(size_t) { return Open(Json::object()); }
    bool start_array(size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& key) {
        if (membersLeft-- == 0) {
            error = "it holds too many members";
            return false;
        }
        Container& object = open.back();
        Members& members = object.value->get_ref<Json::object_t&>();
        const auto [at, isNew] = object.index.try_emplace(key, members.size());
        if (isNew) members.emplace_back(std::move(key), nullptr);
        member = &members[at->second].second;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& failure) {
        error = failure.what();
        return false;
    }

    Json root;
    std::string error;

private:
    using Members = Json::object_t::Container;

    struct Container {
        Json* value;
        std::unordered_map<std::string, size_t> index;  ///< Of an object: where each key is among its members.
    };

    /// Where the next value goes: the root, the end of the open array, or the member just named.
    Json* Place() {
        if (open.empty()) return &root;
        Json& container = *open.back().value;
        return container.is_array() ? &container.emplace_back() : member;
    }

    bool Put(Json value) {
        *Place() = std::move(value);
        return true;
    }

    bool Open(Json empty) {
        Json* place = Place();
        *place = std::move(empty);
        open.push_back({place, {}});
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    size_t membersLeft;
    std::vector<Container> open;
    Json* member = nullptr;
};

}  // namespace

Result<Json> ParseJson(std::string_view text, size_t maxMembers) {
    if (IsTooDeep(text)) return Failure{"JSON is nested too deeply"};
    Builder builder(maxMembers);
    try {
        if (!Json::sax_parse(text, &builder)) return Failure{builder.error};
    } catch (const Json::exception& error) {
        return Failure{error.what()};
    }
    return std::move(builder.root);
}

}  // namespace Engine
