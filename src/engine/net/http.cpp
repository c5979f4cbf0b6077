/*
 * Turns form fields into a request body and back, builds requests and replies, and brings calls to
 * their end. Post encodes the form on the spot, so later changes to the form don't reach the
 * request. A reply and a cancellation both end a call through Finish, which lets the first outcome
 * stand.
 */
#include "engine/net/http.h"

#include <fmt/format.h>

#include "engine/values/encoding.h"
#include "engine/values/strings.h"

namespace quendrix::engine {

HttpForm HttpForm::Decode(std::string_view body) {
    HttpForm form;
    for (const std::string& field : Split(body, '&')) {
        if (!field.empty()) {
            // Splits at the first equals sign, so "a=b=c" gives the value "b=c". A field without
            // one has an empty value, and the empty piece in "a=1&&b=2" is skipped.
            const std::size_t equals = field.find('=');
            form.AddField(PercentDecode(field.substr(0, equals)),
                          equals == std::string::npos ? "" : PercentDecode(field.substr(equals + 1)));
        }
    }
    return form;
}

std::string HttpForm::Encode() const {
    std::vector<std::string> fields;
    for (const auto& [name, value] : _fields) {
        fields.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    }
    return Join(fields, "&");
}

std::optional<std::string> HttpForm::Find(std::string_view name) const {
    const auto field = std::ranges::find(_fields, name, &HttpFields::value_type::first);
    return field != _fields.end() ? std::optional(field->second) : std::nullopt;
}

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds) {
    return {.url = std::move(url), .timeoutSeconds = timeoutSeconds};
}

HttpRequest HttpRequest::Post(std::string url, const HttpForm& form, float timeoutSeconds) {
    return {.method = Method::Post,
            .url = std::move(url),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
            .body = form.Encode(),
            .timeoutSeconds = timeoutSeconds};
}

std::string HttpRequest::Path() const {
    const std::string address = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = address.find("://");
    const std::size_t path = address.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? "/" : address.substr(path);
}

HttpResponse HttpResponse::Failure(TransportError error, std::string detail) {
    return {.transportError = error, .transportDetail = std::move(detail)};
}

std::string HttpResponse::Error() const {
    if (transportError != TransportError::None) {
        return transportDetail;
    }
    return Succeeded() ? "" : fmt::format("HTTP status {}", status);
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    const auto header =
        std::ranges::find_if(headers, [name](const auto& field) { return EqualsIgnoreCase(field.first, name); });
    return header != headers.end() ? std::optional(header->second) : std::nullopt;
}

void HttpCall::Cancel() {
    // Dropped before Finish, which would otherwise call it with the failure.
    _onDone = nullptr;
    Finish(HttpResponse::Failure(TransportError::Cancelled, "The request was cancelled"));
}

void HttpCall::Finish(HttpResponse response) {
    // Set before the callback runs, so a Cancel or Finish from inside it returns here and leaves
    // the response it is reading untouched.
    if (std::exchange(_isDone, true)) {
        return;
    }
    _response = std::move(response);
    _progress = 1;
    // Taken out first: the callback often owns the call, and must not keep it alive for ever.
    if (const Callback onDone = std::exchange(_onDone, nullptr)) {
        onDone(_response);
    }
}

} // namespace quendrix::engine
