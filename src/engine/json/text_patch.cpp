/*
 * Makes and applies a patch of one edit, found by trimming what two texts share at both ends.
 * "abcXdef" to "abcYYdef" gives "@@ -4,1 +4,2 @@", "-X" and "+YY".
 */
#include "engine/json/text_patch.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/json/json.h"
#include "engine/values/encoding.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::engine {

std::string MakeTextPatch(std::string_view before, std::string_view after) {
    const auto head = static_cast<std::size_t>(std::ranges::mismatch(before, after).in1 - before.begin());
    before.remove_prefix(head);
    after.remove_prefix(head);
    // The shared start is already gone, so the two ends cannot overlap: "aa" to "aaa" leaves
    // nothing to remove and one "a" to add.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before.remove_suffix(1);
        after.remove_suffix(1);
    }
    return fmt::format("@@ -{0},{1} +{0},{2} @@\n-{3}\n+{4}\n", head + 1, before.size(), after.size(),
                       PercentEncode(before), PercentEncode(after));
}

std::string ApplyTextPatch(std::string text, std::string_view patch) {
    constexpr std::string_view kOpening = "@@ -";
    const std::vector<std::string> lines = Split(patch, '\n');
    // The patch ends in a line feed, so the fourth part is empty.
    if (lines.size() != 4 || !patch.starts_with(kOpening) || !lines[1].starts_with('-') || !lines[2].starts_with('+')) {
        throw JsonError("The text patch is malformed.");
    }
    const auto start = ParseInteger<std::size_t>(Split(lines[0].substr(kOpening.size()), ',').front()).value_or(0);
    const std::string removed = PercentDecode(lines[1].substr(1));
    // Zero also stands for an unreadable start. The order matters: start - 1 would wrap at zero,
    // and compare throws another exception beyond the end.
    if (start == 0 || start - 1 > text.size() || text.compare(start - 1, removed.size(), removed) != 0) {
        throw JsonError("The text patch does not fit the text.");
    }
    return text.replace(start - 1, removed.size(), PercentDecode(lines[2].substr(1)));
}

} // namespace quendrix::engine
