// The sheet's undo history: steps recorded as the entries they changed.
#include "engine/SheetHistory.h"

#include <cassert>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include "sheet/Fields.h"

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

std::string Flag(bool on) { return on ? "1" : "0"; }
bool FlagOf(std::string_view text) { return text == "1"; }

template <typename Int>
std::string Whole(Int n) {
    return std::to_string(n);
}

template <typename Int>
Int WholeOf(std::string_view text) {
    Int n{};
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// Every entry that a step covers, in a fixed order: each text of the sheet, then the form
// variables, the control states and the random source's place. ArmourCode and ResetVisible
// belong to the roster's buttons and are left out. A member added to FormVariables or
// ControlStates needs its entry here and in SetEntries.
std::vector<std::string> Entries(const SheetSnapshot& snapshot) {
    std::vector<std::string> entries;
    CharacterSheet sheet = snapshot.sheet;
    for (const FieldRow& row : kFields) {
        for (const std::string& text : row.Texts(sheet)) entries.push_back(text);
    }
    const FormVariables& v = snapshot.vars;
    entries.push_back(Whole(v.RollThreshold));
    entries.push_back(v.RaceCode);
    entries.push_back(v.ProfessionCode);
    entries.push_back(Whole(v.RealmStat));
    entries.push_back(Whole(v.Weapon1Stat));
    entries.push_back(Whole(v.Weapon2Stat));
    const ControlStates& c = snapshot.controls;
    entries.push_back(Flag(c.LevelButtonsEnabled));
    entries.push_back(Flag(c.ProfessionListEnabled));
    std::string items;
    for (const std::string& item : c.ProfessionItems) AppendText(items, item);
    entries.push_back(std::move(items));
    entries.push_back(c.ProfessionSelected);
    std::string options;
    for (const bool enabled : c.OptionEnabled) options += Flag(enabled);
    entries.push_back(std::move(options));
    entries.push_back(c.ThresholdText);
    entries.push_back(c.RaceSelected);
    entries.push_back(Whole(snapshot.random_place));
    return entries;
}

// Sets what `entries` hold (in the order of Entries) into `snapshot`; the rest stays as it is.
void SetEntries(const std::vector<std::string>& entries, SheetSnapshot& snapshot) {
    auto next = entries.begin();
    for (const FieldRow& row : kFields) {
        for (std::string& text : row.Texts(snapshot.sheet)) text = *next++;
    }
    FormVariables& v = snapshot.vars;
    v.RollThreshold = WholeOf<std::int16_t>(*next++);
    v.RaceCode = *next++;
    v.ProfessionCode = *next++;
    v.RealmStat = WholeOf<std::int16_t>(*next++);
    v.Weapon1Stat = WholeOf<std::int16_t>(*next++);
    v.Weapon2Stat = WholeOf<std::int16_t>(*next++);
    ControlStates& c = snapshot.controls;
    c.LevelButtonsEnabled = FlagOf(*next++);
    c.ProfessionListEnabled = FlagOf(*next++);
    c.ProfessionItems.clear();
    for (std::string_view items = *next++; !items.empty();) {
        c.ProfessionItems.emplace_back(TakeText(items));
    }
    c.ProfessionSelected = *next++;
    const std::string& options = *next++;
    for (std::size_t i = 0; i < c.OptionEnabled.size(); ++i) {
        c.OptionEnabled[i] = i < options.size() && options[i] == '1';
    }
    c.ThresholdText = *next++;
    c.RaceSelected = *next++;
    snapshot.random_place = WholeOf<std::uint64_t>(*next++);
    assert(next == entries.end());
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
    Apply(undo_.back(), /*forward=*/false, engine);
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return true;
}

bool SheetHistory::Redo(Engine& engine) {
    if (redo_.empty()) return false;
    Apply(redo_.back(), /*forward=*/true, engine);
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return true;
}

std::size_t SheetHistory::Bytes() const { return sizeof(*this) + bytes_; }

void SheetHistory::Apply(const Step& step, bool forward, Engine& engine) {
    SheetSnapshot snapshot = engine.Snapshot();
    std::vector<std::string> entries = Entries(snapshot);
    for (std::string_view changes = step.changes; !changes.empty();) {
        const std::size_t entry = TakeNumber(changes);
        const std::string_view before = TakeText(changes);
        const std::string_view after = TakeText(changes);
        // Only the recorded steps change what a step covers, so the entry holds the other text.
        assert(entries.at(entry) == (forward ? before : after));
        entries.at(entry) = forward ? after : before;
    }
    SetEntries(entries, snapshot);
    engine.Restore(snapshot);
}

std::size_t SheetHistory::BytesOf(const Step& step) {
    // A short record sits inside the string itself; a longer one on the heap, with its terminator.
    std::string empty;
    const std::size_t heap =
        step.changes.capacity() > empty.capacity() ? step.changes.capacity() + 1 : 0;
    return sizeof(Step) + heap;
}

}  // namespace png
