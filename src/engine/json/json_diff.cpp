/*
 * Compares two JSON trees to make a delta, and applies such a delta to a tree. DiffJson and
 * PatchJson choose by the kind of value and recurse through the helpers for objects and arrays, so
 * a delta nests as the documents do. Array deltas rest on a longest common subsequence: what lies
 * outside it is removed, added or, where two objects meet, compared in turn. The functions that
 * build a delta and those that recognise one share its shapes, so they have to change together.
 */
#include "engine/json/json_diff.h"

#include <map>
#include <set>

#include "engine/json/text_patch.h"
#include "engine/values/number_text.h"
#include "engine/values/strings.h"

namespace quendrix::engine {
namespace {

/// Texts up to this many characters are replaced whole.
constexpr std::size_t kShortText = 50;
/// The third element of a delta.
constexpr int kRemoved = 0;
constexpr int kEditedText = 2;
constexpr std::string_view kArrayMark = "_t";

using Positions = std::pair<std::size_t, std::size_t>;

// The count form gives an array of exactly one element, which is how IsAddition tells an addition.
Json Added(const Json& value) {
    return Json::Array(1, value);
}

Json Removed(const Json& value) {
    return Json::Array{value, 0, kRemoved};
}

bool IsAddition(const Json& delta) {
    return delta.IsArray() && delta.AsArray().size() == 1;
}

// The size is checked before the third element is read. [5, 0, 0] carries the mark 0, while a
// replacement [5, 0] carries none.
bool IsMarked(const Json& delta, int mark) {
    return delta.IsArray() && delta.AsArray().size() == 3 && delta.AsArray()[2] == Json(mark);
}

/// The positions, in both arrays, of the elements of a longest common subsequence.
std::vector<Positions> CommonElements(const Json::Array& left, const Json::Array& right) {
    // length[l][r] is the length of the longest common subsequence of left from l on and right
    // from r on. The extra row and column stay 0 and stand for an empty rest. Time and memory grow
    // with the product of the two sizes.
    std::vector<std::vector<int>> length(left.size() + 1, std::vector<int>(right.size() + 1));
    for (std::size_t l = left.size(); l-- > 0;) {
        for (std::size_t r = right.size(); r-- > 0;) {
            length[l][r] =
                left[l] == right[r] ? length[l + 1][r + 1] + 1 : std::max(length[l + 1][r], length[l][r + 1]);
        }
    }
    std::vector<Positions> common;
    // Filling the table from the end lets this walk go forwards, so the pairs come out ascending
    // in both positions. For [1,2,3] and [2,3,4] it skips the 1, then yields (1,0) and (2,1).
    for (std::size_t l = 0, r = 0; l < left.size() && r < right.size();) {
        if (left[l] == right[r]) {
            common.emplace_back(l++, r++);
        } else if (length[l + 1][r] >= length[l][r + 1]) {
            ++l;
        } else {
            ++r;
        }
    }
    return common;
}

Json DiffArrays(const Json::Array& left, const Json::Array& right) {
    Json delta = Json::Object{{std::string(kArrayMark), "a"}};
    std::vector<Positions> anchors = CommonElements(left, right);
    // A pair just past both ends closes the last gap, so the elements after the last common one
    // need no loop of their own.
    anchors.emplace_back(left.size(), right.size());

    std::size_t l = 0;
    std::size_t r = 0;
    for (const auto& [leftEnd, rightEnd] : anchors) {
        // Records that stand in the same gap are most likely one record, edited.
        for (; l < leftEnd && r < rightEnd && left[l].IsObject() && right[r].IsObject(); ++l, ++r) {
            // The two always differ, so value() has something to return: an equal pair within a
            // gap would have made the common subsequence longer.
            delta.Set(std::to_string(r), DiffJson(left[l], right[r]).value());
        }
        for (; l < leftEnd; ++l) {
            // With [1,2,3] and [2,3,4] this writes "_0": [1,0,0], and the loop below writes "2":
            // [4] for the last gap.
            delta.Set("_" + std::to_string(l), Removed(left[l]));
        }
        for (; r < rightEnd; ++r) {
            delta.Set(std::to_string(r), Added(right[r]));
        }
        // Steps over the common element itself, which leaves no trace in the delta.
        ++l;
        ++r;
    }
    return delta;
}

Json DiffObjects(const Json::Object& left, const Json::Object& right) {
    Json delta = Json::Object();
    for (const auto& [name, before] : left) {
        // An absent member is not the same as a null one: 5 against no member gives [5,0,0], 5
        // against null gives [5,null].
        const Json* after = right.Find(name);
        if (after == nullptr) {
            delta.Set(name, Removed(before));
        } else if (std::optional<Json> change = DiffJson(before, *after)) {
            delta.Set(name, std::move(*change));
        }
    }
    for (const auto& [name, after] : right) {
        if (!left.Contains(name)) {
            delta.Set(name, Added(after));
        }
    }
    return delta;
}

// The limit is exclusive. PatchArray passes the size for an element that must exist, and the size
// plus one for an insertion, which may also append.
std::size_t PositionBelow(std::size_t limit, std::size_t position) {
    if (position >= limit) {
        throw JsonError("The delta names a position outside the array.");
    }
    return position;
}

/// Removals name old positions, additions and changes new ones, so the order of the three matters.
void PatchArray(Json::Array& elements, const Json::Object& delta) {
    // Descending, so that erasing one element does not shift those still to be erased. Taking 1
    // and 3 out of [a,b,c,d] erases d first, then b.
    std::set<std::size_t, std::greater<>> removals;
    // Ascending by number, not by text, so 2 comes before 10 and everything below a new position
    // is in place when its turn comes.
    std::map<std::size_t, const Json*> edits;
    for (const auto& [name, change] : delta) {
        if (name == kArrayMark) {
            continue;
        }
        const bool isRemoval = name.starts_with('_');
        const auto position = ParseInteger<std::size_t>(name.substr(isRemoval ? 1 : 0));
        // The underscore and the removal mark have to appear together: "_3": [x] and "3": [x,0,0]
        // are both refused, as is a name that holds no position.
        if (!position || isRemoval != IsMarked(change, kRemoved)) {
            throw JsonError("The delta of an array is malformed.");
        }
        if (isRemoval) {
            removals.insert(*position);
        } else {
            edits[*position] = &change;
        }
    }

    for (const std::size_t position : removals) {
        elements.erase(std::next(elements.begin(), PositionBelow(elements.size(), position)));
    }
    for (const auto& [position, change] : edits) {
        if (IsAddition(*change)) {
            // Only makes room. The lines below then fill the new element, since PatchJson takes
            // the last element of [new].
            elements.emplace(std::next(elements.begin(), PositionBelow(elements.size() + 1, position)));
        }
        Json& element = elements[PositionBelow(elements.size(), position)];
        // Moving the element out and back lets a nested patch work on it without copying the
        // subtree.
        element = PatchJson(std::move(element), *change);
    }
}

void PatchObject(Json::Object& members, const Json::Object& delta) {
    for (const auto& [name, change] : delta) {
        if (IsMarked(change, kRemoved)) {
            members.Remove(name);
        } else {
            Json& member = members[name];
            member = PatchJson(std::move(member), change);
        }
    }
}

} // namespace

std::optional<Json> DiffJson(const Json& left, const Json& right) {
    if (left == right) {
        return std::nullopt;
    }
    if (left.IsObject() && right.IsObject()) {
        return DiffObjects(left.AsObject(), right.AsObject());
    }
    if (left.IsArray() && right.IsArray()) {
        return DiffArrays(left.AsArray(), right.AsArray());
    }
    // The longer text decides, counted in characters and not bytes: 3 characters that become 60
    // give a patch, 50 that become 50 others are replaced whole.
    if (left.IsString() && right.IsString() &&
        std::max(Utf8Length(left.AsString()), Utf8Length(right.AsString())) > kShortText) {
        return Json::Array{MakeTextPatch(left.AsString(), right.AsString()), 0, kEditedText};
    }
    return Json::Array{left, right};
}

Json PatchJson(Json document, const Json& delta) {
    if (delta.IsObject()) {
        // A document may have a member named "_t" too, but its entry would be a delta, hence an
        // object or an array. Only a string marks an array.
        const Json* mark = delta.Find(kArrayMark);
        if (mark != nullptr && mark->IsString()) {
            PatchArray(document.AsArray(), delta.AsObject());
        } else {
            PatchObject(document.AsObject(), delta.AsObject());
        }
        return document;
    }
    const Json::Array& change = delta.AsArray();
    // Has to come before the size check, which would refuse its three elements.
    if (IsMarked(delta, kEditedText)) {
        return ApplyTextPatch(document.AsString(), change.front().AsString());
    }
    // Removals are dealt with by the container that holds the value, so [old,0,0] for the document
    // as a whole ends here and throws.
    if (change.size() != 1 && change.size() != 2) {
        throw JsonError("The delta is malformed.");
    }
    return change.back();
}

std::optional<std::string> DiffJsonText(std::string_view left, std::string_view right) {
    const std::optional<Json> delta = DiffJson(Json::Parse(left), Json::Parse(right));
    return delta ? std::optional(delta->ToString()) : std::nullopt;
}

std::string PatchJsonText(std::string_view document, std::string_view delta) {
    return PatchJson(Json::Parse(document), Json::Parse(delta)).ToString();
}

} // namespace quendrix::engine
