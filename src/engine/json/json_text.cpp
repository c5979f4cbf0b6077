/*
 * Reads JSON text into Json values and writes them back. Parse lets the library's event parser
 * drive a Builder, which keeps the unfinished containers on a stack and hands each one to its
 * parent when it closes. Writer goes the other way, recursing through a value and appending to one
 * string. Limits on depth and on the number of values are enforced while reading, before the tree
 * grows beyond them.
 */
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

/// Builds a value from the parser's events, whose names are the library's.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    // The budget covers containers as well as plain values, but not member names: {"a":[1,2]} uses
    // four.
    explicit Builder(std::size_t maxValues) : _valuesLeft(maxValues) {}

    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    // The parser sends whole numbers without a minus sign here, negative ones to number_integer,
    // and those too large for 64 bits to number_float.
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(Json::Object()); }
    bool start_array(std::size_t /*size*/) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The name waits in its own container until the value is complete, so names inside a nested
    // value cannot overwrite it.
    bool key(string_t& name) override {
        _open.back().nextName = std::move(name);
        return true;
    }

    // Throwing leaves sax_parse at once, so Parse has no failure result to look at.
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        // The library's message quotes the text, which may hold a token and would end up in the log.
        throw JsonError(fmt::format("The text is not valid JSON at byte {}.", position));
    }

private:
    struct Container {
        Json value;
        std::string nextName;
    };

    bool Open(Json container) {
        Count();
        // Exactly kMaxDepth containers may be open at once. The bound also limits how deep Writer
        // and the functions of json_diff.cpp recurse on a parsed document.
        if (_open.size() == Json::kMaxDepth) {
            throw JsonError("The JSON text is nested too deeply.");
        }
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // The value is moved out before pop_back destroys its container. Only then is the parent
        // on top of the stack, where Place looks for it.
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Place(std::move(finished));
    }

    bool Add(Json value) {
        Count();
        return Place(std::move(value));
    }

    // Called before a value is placed: with a limit of 3, the fourth value throws.
    void Count() {
        if (_valuesLeft == 0) {
            throw JsonError("The JSON text holds too many values.");
        }
        --_valuesLeft;
    }

    bool Place(Json value) {
        // Nothing is open either for a document that is a single plain value or when the outermost
        // container has just closed.
        if (_open.empty()) {
            _result = std::move(value);
        } else if (Container& parent = _open.back(); parent.value.IsArray()) {
            parent.value.AsArray().push_back(std::move(value));
        } else {
            parent.value.Set(std::move(parent.nextName), std::move(value));
        }
        return true;
    }

    std::vector<Container> _open;
    Json _result;
    std::size_t _valuesLeft;
};

class Writer {
public:
    explicit Writer(int indent) : _indent(indent) {}

    // Moves the text out, so a Writer serves for one value.
    std::string TextOf(const Json& value) {
        Write(value, 0);
        return std::move(_text);
    }

private:
    void Write(const Json& value, int depth) {
        if (value.IsObject()) {
            WriteAll('{', value.AsObject(), '}', depth);
        } else if (value.IsArray()) {
            WriteAll('[', value.AsArray(), ']', depth);
        } else if (value.IsString()) {
            // Integers are asked for before numbers in general, so WriteReal gets only the reals
            // and its ".0" never lands on an integer.
            WriteString(value.AsString());
        } else if (value.IsInteger()) {
            // The sign picks the conversion, so both -1 and 18446744073709551615 are written
            // exactly. The double serves only for the sign, where its rounding does no harm.
            _text += value.AsDouble() < 0 ? std::to_string(value.AsInt64()) : std::to_string(value.AsUInt64());
        } else if (value.IsNumber()) {
            WriteReal(value.AsDouble());
        } else if (value.IsBool()) {
            _text += value.AsBool() ? "true" : "false";
        } else {
            _text += "null";
        }
    }

    void Write(const Json::Object::Entry& member, int depth) {
        WriteString(member.first);
        _text += _indent > 0 ? ": " : ":";
        Write(member.second, depth);
    }

    template <class Items>
    void WriteAll(char open, const Items& items, char close, int depth) {
        _text += open;
        std::string_view separator;
        for (const auto& item : items) {
            // The exchange yields nothing for the first item and a comma for each later one.
            _text += std::exchange(separator, ",");
            BreakLine(depth + 1);
            Write(item, depth + 1);
        }
        // An empty container stays "[]" or "{}" even in indented text.
        if (!items.empty()) {
            BreakLine(depth);
        }
        _text += close;
    }

    void BreakLine(int depth) {
        if (_indent > 0) {
            _text.append("\n").append(static_cast<std::size_t>(depth) * _indent, ' ');
        }
    }

    /// Malformed UTF-8 is replaced, so that whatever is written can be read again.
    void WriteString(const std::string& text) {
        // Characters outside ASCII are written as they are, not as escapes. The library's default
        // error handler would throw on a malformed byte.
        _text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteReal(double value) {
        // JSON has no literal for infinity or NaN, so they are written as strings.
        if (!std::isfinite(value)) {
            WriteString(FormatGeneral(value));
            return;
        }
        // The format gives the shortest digits that read back as the same double. 5 becomes "5.0",
        // so that it is read as a real again, and 1e20 becomes "1E+20".
        const std::string digits = ReplaceAll(fmt::format("{}", value), "e", "E");
        _text += digits.find_first_of(".E") == std::string::npos ? digits + ".0" : digits;
    }

    int _indent;
    std::string _text;
};

} // namespace

Json Json::Parse(std::string_view text, std::size_t maxValues) {
    // The parser takes a NUL for the end of its input and would accept anything after it.
    if (text.find('\0') != std::string_view::npos) {
        throw JsonError("The JSON text holds a NUL character.");
    }
    Builder builder(maxValues);
    // The returned flag can be ignored: the events either return true or throw, and binary does
    // not occur in JSON text.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeResult();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    return Writer(0).TextOf(*this);
}

std::string Json::ToIndentedString(int indent) const {
    return Writer(indent).TextOf(*this);
}

// The conversions in serializer.cpp build on this form: a string comes without quotes, and the
// real 2.0 comes as "2", which reads as an integer.
std::string Json::ToPlainText() const {
    if (IsNull()) {
        throw JsonError("The JSON value is null.");
    }
    if (IsBool()) {
        return AsBool() ? "True" : "False";
    }
    if (IsString()) {
        return AsString();
    }
    std::string text = ToString();
    if (IsNumber() && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    return text;
}

} // namespace quendrix::engine
