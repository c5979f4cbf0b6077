#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "engine/storage/database.h"
#include "engine/values/date_time.h"

namespace quendrix::standins {

/// Ends a request with an error status, and undoes what its handler has written.
class Refusal : public std::runtime_error {
public:
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorized = 401;
    static constexpr int kNotFound = 404;
    static constexpr int kTooLarge = 413;

    explicit Refusal(const std::string& reason, int status = kBadRequest) : runtime_error(reason), _status(status) {}

    int Status() const { return _status; }

private:
    int _status;
};

/// One request, as its handler sees it.
struct Call {
    /// Of a body, and of what a sealed field opens to.
    static constexpr std::size_t kMaxBytes = 4 << 20;

    /// These three refuse the request when the field is missing or is not of that kind.
    std::string Text(std::string_view field) const;
    std::int64_t Integer(std::string_view field) const;
    std::string Unsealed(std::string_view field) const;

    std::string Seal(std::string_view text) const;

    engine::HttpForm form;
    engine::Database& database;
    /// In UTC.
    engine::DateTime now;
    /// Whose token came with the request, and that token's payload key. Not set for an open operation.
    std::int64_t playerId = 0;
    std::string payloadKey;
};

} // namespace quendrix::standins
