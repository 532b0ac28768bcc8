// The sheet's undo history: steps recorded as the entries they changed.
#include "engine/SheetHistory.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "sheet/Fields.h"
#include "sheet/MemberTable.h"

namespace png {

namespace {

// ---- Packed texts: a length, then the bytes; any byte may occur in a text ----------------------

void AppendNumber(std::string& out, std::size_t n) {
    // Seven bits a byte, the high bit set on every byte but the last.
    while (n >= 0x80) {
        out.push_back(static_cast<char>((n & 0x7f) | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<char>(n));
}

std::size_t TakeNumber(std::string_view& in) {
    std::size_t n = 0;
    for (int shift = 0; !in.empty(); shift += 7) {
        const auto byte = static_cast<unsigned char>(in.front());
        in.remove_prefix(1);
        n |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) break;
    }
    return n;
}

void AppendText(std::string& out, std::string_view text) {
    AppendNumber(out, text.size());
    out.append(text);
}

std::string_view TakeText(std::string_view& in) {
    const std::size_t size = TakeNumber(in);
    assert(size <= in.size());
    const std::string_view text = in.substr(0, size);
    in.remove_prefix(text.size());
    return text;
}

// ---- The state a step covers, as a list of texts ------------------------------------------------

// Each kind of value the state holds, as a text and back. A member of another kind has no
// overload here, and does not build until it has one.
std::string TextOf(bool on) { return on ? "1" : "0"; }
void SetFromText(std::string_view text, bool& on) { on = text == "1"; }

std::string TextOf(std::int16_t n) { return std::to_string(n); }
std::string TextOf(std::uint64_t n) { return std::to_string(n); }
template <typename Int>
requires std::is_same_v<Int, std::int16_t> || std::is_same_v<Int, std::uint64_t>
void SetFromText(std::string_view text, Int& n) {
    n = Int{};
    std::from_chars(text.data(), text.data() + text.size(), n);
}

const std::string& TextOf(const std::string& text) { return text; }
void SetFromText(std::string_view text, std::string& value) { value = text; }

std::string TextOf(const std::vector<std::string>& items) {
    std::string packed;
    for (const std::string& item : items) AppendText(packed, item);
    return packed;
}
void SetFromText(std::string_view packed, std::vector<std::string>& items) {
    items.clear();
    while (!packed.empty()) items.emplace_back(TakeText(packed));
}

template <std::size_t kCount>
std::string TextOf(const std::array<bool, kCount>& flags) {
    std::string text(kCount, '0');
    for (std::size_t i = 0; i < kCount; ++i) {
        if (flags[i]) text[i] = '1';
    }
    return text;
}
template <std::size_t kCount>
void SetFromText(std::string_view text, std::array<bool, kCount>& flags) {
    for (std::size_t i = 0; i < kCount; ++i) flags[i] = i < text.size() && text[i] == '1';
}

// What a step leaves as it is: the armour code of the last row inserted and whether "<<   Reset"
// shows belong to the roster's buttons.
constexpr auto kLeftOut = std::tuple{&FormVariables::ArmourCode, &ControlStates::ResetVisible};

template <typename Member>
constexpr bool IsLeftOut(Member member) {
    return std::apply(
        [&](auto... left_out) { return (detail::SameMember(member, left_out) || ...); }, kLeftOut);
}

// Calls `visit` on every value that a step covers in `part` (the snapshot, or a part of it), in a
// fixed order: each text of the sheet, field by field, then, member by member, the parts that have
// a member table, but the members left out. A const `part` hands out const values.
template <typename Part, typename Visit>
void ForEachEntry(Part& part, Visit& visit) {
    using Plain = std::remove_const_t<Part>;
    if constexpr (std::is_same_v<Plain, CharacterSheet>) {
        // The field table reaches the texts through a writable sheet; a const walk only reads them.
        auto& sheet = const_cast<CharacterSheet&>(part);
        for (const FieldRow& row : kFields) {
            for (std::string& text : row.Texts(sheet)) {
                if constexpr (std::is_const_v<Part>) {
                    visit(std::as_const(text));
                } else {
                    visit(text);
                }
            }
        }
    } else if constexpr (HasMemberTable<Plain>) {
        ForEachMember<Plain>([&](auto member) {
            if (!IsLeftOut(member)) ForEachEntry(part.*member, visit);
        });
    } else {
        visit(part);
    }
}

// How many entries ForEachEntry visits in a `Part`.
template <typename Part>
constexpr std::size_t EntryCount() {
    if constexpr (std::is_same_v<Part, CharacterSheet>) {
        std::size_t entries = 0;
        for (const FieldRow& row : kFields) entries += static_cast<std::size_t>(row.Count);
        return entries;
    } else if constexpr (HasMemberTable<Part>) {
        std::size_t entries = 0;
        ForEachMember<Part>([&](auto member) {
            using Member = std::remove_cvref_t<decltype(std::declval<Part&>().*member)>;
            if (!IsLeftOut(member)) entries += EntryCount<Member>();
        });
        return entries;
    } else {
        return 1;
    }
}

constexpr std::size_t kEntryCount = EntryCount<SheetSnapshot>();

// Every entry that a step covers, as its text, in the order of ForEachEntry.
std::vector<std::string> Entries(const SheetSnapshot& snapshot) {
    std::vector<std::string> entries;
    entries.reserve(kEntryCount);
    auto add = [&](const auto& value) { entries.push_back(TextOf(value)); };
    ForEachEntry(snapshot, add);
    return entries;
}

// Sets what `entries` hold (in the order of Entries) into `snapshot`; the rest stays as it is.
void SetEntries(const std::vector<std::string>& entries, SheetSnapshot& snapshot) {
    auto next = entries.begin();
    auto set = [&](auto& value) { SetFromText(*next++, value); };
    ForEachEntry(snapshot, set);
}

}  // namespace

SheetHistory::SheetHistory(std::size_t budget_bytes) : budget_(budget_bytes) {}

bool SheetHistory::Record(const SheetSnapshot& before, const SheetSnapshot& after) {
    const std::vector<std::string> old_entries = Entries(before);
    const std::vector<std::string> new_entries = Entries(after);
    Step step;
    for (std::size_t i = 0; i < old_entries.size(); ++i) {
        if (old_entries[i] == new_entries[i]) continue;
        AppendNumber(step.changes, i);
        AppendText(step.changes, old_entries[i]);
        AppendText(step.changes, new_entries[i]);
    }
    if (step.changes.empty()) return false;
    step.changes.shrink_to_fit();

    for (const Step& dropped : redo_) bytes_ -= BytesOf(dropped);
    redo_.clear();
    bytes_ += BytesOf(step);
    undo_.push_back(std::move(step));
    while (bytes_ > budget_ && undo_.size() > 1) {
        bytes_ -= BytesOf(undo_.front());
        undo_.pop_front();
    }
    return true;
}

bool SheetHistory::Undo(Engine& engine) {
    if (undo_.empty()) return false;
    if (!Apply(undo_.back(), /*forward=*/false, engine)) return Forget();
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return true;
}

bool SheetHistory::Redo(Engine& engine) {
    if (redo_.empty()) return false;
    if (!Apply(redo_.back(), /*forward=*/true, engine)) return Forget();
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

std::size_t SheetHistory::Bytes() const { return sizeof(*this) + bytes_; }

bool SheetHistory::Apply(const Step& step, bool forward, Engine& engine) {
    SheetSnapshot snapshot = engine.Snapshot();
    std::vector<std::string> entries = Entries(snapshot);
    for (std::string_view changes = step.changes; !changes.empty();) {
        const std::size_t entry = TakeNumber(changes);
        const std::string_view before = TakeText(changes);
        const std::string_view after = TakeText(changes);
        // Only the recorded steps change what a step covers, so the entry holds the other text;
        // where it does not, the sheet was changed past the history, and the step is not applied.
        if (entry >= entries.size() || entries[entry] != (forward ? before : after)) return false;
        entries[entry] = forward ? after : before;
    }
    SetEntries(entries, snapshot);
    engine.Restore(snapshot);
    return true;
}

bool SheetHistory::Forget() {
    undo_.clear();
    redo_.clear();
    bytes_ = 0;
    return false;
}

std::size_t SheetHistory::BytesOf(const Step& step) {
    // A short record sits inside the string itself; a longer one on the heap, with its terminator.
    std::string empty;
    const std::size_t heap =
        step.changes.capacity() > empty.capacity() ? step.changes.capacity() + 1 : 0;
    return sizeof(Step) + heap;
}

}  // namespace png
