#include "foundation/json/json.h"

#include <string>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "foundation/json/lenient_number.h"

namespace quendrix::foundation {
namespace {

enum class Token {
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
};

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

/// Works on UTF-16, in which the two \u escapes of a surrogate pair join by themselves.
class Parser {
public:
    // Bytes that are not valid UTF-8 become U+FFFD here instead of raising an error.
    explicit Parser(std::string_view json)
        : _json(icu::UnicodeString::fromUTF8({json.data(), static_cast<int>(json.size())})) {}

    engine::Json ParseValue() { return ParseByToken(NextToken()); }

private:
    bool AtEnd() const { return _position == _json.length(); }

    char16_t Peek() const {
        if (AtEnd()) {
            throw engine::JsonError("The JSON text ends too early.");
        }
        return _json[_position];
    }

    char16_t Take() {
        const char16_t c = Peek();
        ++_position;
        return c;
    }

    void Skip() { _position += AtEnd() ? 0 : 1; }

    void SkipWhiteSpace() {
        // The first peek is unguarded: a text cut off in the middle of a container must fail, not read as null.
        for (bool isBlank = u_isUWhiteSpace(Peek()); isBlank; isBlank = !AtEnd() && u_isUWhiteSpace(Peek())) {
            Skip();
        }
    }

    std::string NextWord() {
        const int start = _position;
        while (!AtEnd() && !Json::IsWordBreak(Peek())) {
            Skip();
        }
        return ToUtf8(_json.tempSubStringBetween(start, _position));
    }

    Token Consumed(Token token) {
        Skip();
        return token;
    }

    // Closing brackets, commas and keywords are consumed here. Opening brackets, colons, quotes
    // and the first character of a number stay under the cursor, and whoever handles the token
    // must step over them; otherwise the same token would come back again.
    Token NextToken() {
        SkipWhiteSpace();
        // Reached when white space ran to the end: "[1 " gives None and makes the array null,
        // whereas "[1" throws in SkipWhiteSpace.
        if (AtEnd()) {
            return Token::None;
        }
        switch (const char16_t c = Peek()) {
            case '{': return Token::CurlyOpen;
            case '}': return Consumed(Token::CurlyClose);
            case '[': return Token::SquaredOpen;
            case ']': return Consumed(Token::SquaredClose);
            case ',': return Consumed(Token::Comma);
            case ':': return Token::Colon;
            case '"': return Token::String;
            default: return c == '-' || (c >= '0' && c <= '9') ? Token::Number : NextKeyword();
        }
    }

    Token NextKeyword() {
        const std::string word = NextWord();
        if (word == "true") {
            return Token::True;
        }
        if (word == "false") {
            return Token::False;
        }
        return word == "null" ? Token::Null : Token::None;
    }

    // Makes "[,1,,2]" an array of two elements, and "[1 2]" as well.
    Token NextTokenAfterCommas() {
        Token token = NextToken();
        while (token == Token::Comma) {
            token = NextToken();
        }
        return token;
    }

    engine::Json ParseByToken(Token token) {
        // Counts containers as well as what they hold, but not member names: "[1,[2]]" comes to 4.
        // Counting before the value is read stops an oversized text early.
        if (++_values > engine::Json::kMaxReplyValues) {
            throw engine::JsonError("The JSON text holds too many values.");
        }
        switch (token) {
            case Token::CurlyOpen:
            case Token::SquaredOpen: return ParseContainer(token);
            case Token::String: return ParseString();
            case Token::Number: return ReadLenientNumber(NextWord());
            case Token::True: return true;
            case Token::False: return false;
            default: return nullptr;
        }
    }

    engine::Json ParseContainer(Token opening) {
        // Bounds the recursion and with it the use of the stack. The depth goes down again even
        // when the container turned out null, so siblings do not add up.
        if (++_depth > engine::Json::kMaxDepth) {
            throw engine::JsonError("The JSON text is nested too deeply.");
        }
        Skip();
        engine::Json container = opening == Token::CurlyOpen ? ParseMembers() : ParseElements();
        --_depth;
        return container;
    }

    engine::Json ParseMembers() {
        engine::Json::Object members;
        for (Token token = NextTokenAfterCommas(); token != Token::CurlyClose; token = NextTokenAfterCommas()) {
            if (token == Token::None) {
                return nullptr;
            }
            std::string name = ParseString();
            // An object such as {"a" 1} is null as a whole, whereas an unknown word after the
            // colon makes just that member null.
            if (NextToken() != Token::Colon) {
                return nullptr;
            }
            Skip();
            members.Set(std::move(name), ParseValue());
        }
        return members;
    }

    engine::Json ParseElements() {
        engine::Json::Array elements;
        for (Token token = NextTokenAfterCommas(); token != Token::SquaredClose; token = NextTokenAfterCommas()) {
            // Nothing here consumes a colon, so reading on would never end.
            if (token == Token::None || token == Token::Colon) {
                return nullptr;
            }
            elements.push_back(ParseByToken(token));
        }
        return elements;
    }

    // Expects the cursor on the opening quote. A string that is never closed runs to the end of
    // the text and is kept; inside a container, the search for the next token then throws.
    std::string ParseString() {
        icu::UnicodeString text;
        Skip();
        while (!AtEnd()) {
            const char16_t c = Take();
            if (c == '"') {
                break;
            }
            if (c != '\\') {
                text.append(c);
            } else if (!AtEnd()) {
                AppendEscape(text);
            }
        }
        return ToUtf8(text);
    }

    /// An unknown escape is dropped.
    void AppendEscape(icu::UnicodeString& text) {
        // The two strings are matched by index and must stay in step: 'n' is at 5 in the first,
        // and 5 in the second is the line feed.
        constexpr std::u16string_view kLetters = u"\"\\/bfnrt";
        constexpr std::u16string_view kMeanings = u"\"\\/\b\f\n\r\t";
        const char16_t letter = Take();
        if (letter == 'u') {
            text.append(TakeCodeUnit());
        } else if (const std::size_t index = kLetters.find(letter); index != std::u16string_view::npos) {
            text.append(kMeanings[index]);
        }
    }

    char16_t TakeCodeUnit() {
        int code = 0;
        for (int i = 0; i < 4; ++i) {
            const char16_t c = Take();
            // u_digit also accepts digits of other scripts, such as full-width ones, so anything
            // outside ASCII is ruled out first. "0041" builds up as 0, 0, 4 and 4 * 16 + 1 = 65,
            // the letter A.
            const int digit = c < 128 ? u_digit(c, 16) : -1;
            if (digit < 0) {
                throw engine::JsonError("A \\u escape needs four hexadecimal digits.");
            }
            code = code * 16 + digit;
        }
        return static_cast<char16_t>(code);
    }

    icu::UnicodeString _json;
    int _position = 0;
    int _depth = 0;
    std::size_t _values = 0;
};

} // namespace

engine::Json Json::Deserialize(std::string_view json) {
    return Parser(json).ParseValue();
}

bool Json::IsWordBreak(char16_t c) {
    return u_isUWhiteSpace(c) || std::u16string_view(u"{}[],:\"").find(c) != std::u16string_view::npos;
}

} // namespace quendrix::foundation
