// Benchmarks of the engine alone: each user action as the window calls it, with no window.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/SheetHistory.h"
#include "rules/race/RaceTable.h"

namespace png {
namespace {

// A race open to all six professions, with 3 background points.
const std::string kRace = "Dunedain";
constexpr int kLevel = 10;

const std::array<std::string, 6> kProfessions = {"Guerriero", "Scout",    "Ranger",
                                                 "Mago",      "Animista", "Bardo"};

// Options of the whole character: a stat raise ("+2 AG"), "+5 Armi", "+5 BO/BD".
constexpr std::array<int, 3> kOptions = {1, 7, 11};
constexpr int kRaiseAgility = 1;

// A loaded window at level 10, as the user leaves it before a character.
Engine MakeLoaded(RandomSource& random) {
    Engine engine(random);
    engine.LoadWindow();
    while (engine.sheet().Level != std::to_string(kLevel)) engine.LevelUp();
    return engine;
}

// Actions that need a state the action itself destroys (a profession click needs a fresh race
// choice) run over a batch of engines prepared outside the timing: each is a copy of
// `prepared`, then `prepare` runs on it. The timer is paused once per batch, so its cost is spread
// over kBatch actions; BM_BatchOverhead shows what it adds.
constexpr std::size_t kBatch = 64;

template <typename Prepare, typename Act>
void RunBatched(benchmark::State& state, const Engine& prepared, Prepare prepare, Act act) {
    std::vector<std::optional<Engine>> batch(kBatch);
    std::size_t next = kBatch;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            for (auto& engine : batch) {
                engine.emplace(prepared);
                prepare(*engine);
            }
            next = 0;
            state.ResumeTiming();
        }
        act(*batch[next]);
        benchmark::DoNotOptimize(batch[next]->sheet());
        ++next;
    }
}

// A finished character at level 10 ("Dunedain", "Guerriero"), its options not yet taken.
Engine MakeCharacter(RandomSource& random) {
    Engine engine = MakeLoaded(random);
    engine.ChooseRace(kRace);
    engine.ChooseProfession("Guerriero");
    return engine;
}

void Nothing(Engine&) {}

// The sheet's undo history after 1,000 steps of a game master's evening, as deep as it keeps: each
// character a race choice, a level step, a profession, every background point spent, a
// roll-threshold click, "Inserisci" (no step). Reports how much the heap grew for the history,
// which must stay within 8 MiB (`within_budget` 1); the time is the whole session's, steps
// recorded included.
void BM_SheetHistory_1000(benchmark::State& state) {
    constexpr std::size_t kSteps = SheetHistory::kDefaultDepth;
    constexpr double kBudgetKiB = 8 * 1024;
    std::size_t heap_growth = 0;
    for (auto _ : state) {
        MersenneRandomSource random;
        Engine engine = MakeLoaded(random);
        const std::size_t heap_before = mallinfo2().uordblks;
        SheetHistory history;
        std::size_t steps = 0;
        const auto take = [&](auto&& action) {
            if (steps < kSteps && history.Take(engine, action)) ++steps;
        };
        for (std::size_t character = 0; steps < kSteps; ++character) {
            take([&] { engine.ChooseRace(std::string(kRaceNames[character % kRaceCount])); });
            take([&] { character % 2 == 0 ? engine.LevelUp() : engine.LevelDown(); });
            take([&] { engine.ChooseProfession(engine.controls().ProfessionItems.front()); });
            for (int option = 0; option < kOptionCount; ++option) {
                take([&] { engine.TakeBackgroundOption(option); });
            }
            take([&] { engine.StepRollThreshold(); });
            if (character % 50 == 0) engine.SetRosterText(engine.roster().substr(0, 200));
            engine.AppendRosterRow();
        }
        // The roster grew too; it is cut back often enough to stay small beside the history.
        heap_growth = mallinfo2().uordblks - heap_before;
        benchmark::DoNotOptimize(history.UndoCount());
    }
    const double growth_kib = static_cast<double>(heap_growth) / 1024;
    state.counters["heap_growth_KiB"] = growth_kib;
    state.counters["bytes_per_step"] = static_cast<double>(heap_growth) / kSteps;
    state.counters["within_budget"] = growth_kib <= kBudgetKiB ? 1 : 0;
}
// First: the CSV report takes its columns from the first benchmark and refuses counters that a
// later one brings.
BENCHMARK(BM_SheetHistory_1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BatchOverhead(benchmark::State& state) {
    MersenneRandomSource random;
    RunBatched(state, MakeLoaded(random), Nothing, Nothing);
}
BENCHMARK(BM_BatchOverhead);

// One race choice, cycling through the 28 races of the list.
void BM_ChooseRace(benchmark::State& state) {
    MersenneRandomSource random;
    Engine engine = MakeLoaded(random);
    std::vector<std::string> races(kRaceNames.begin(), kRaceNames.end());
    std::size_t i = 0;
    for (auto _ : state) {
        engine.ChooseRace(races[i]);
        benchmark::DoNotOptimize(engine.sheet());
        if (++i == races.size()) i = 0;
    }
}
BENCHMARK(BM_ChooseRace);

// One profession click at level 10, each on a fresh race choice made outside the timing.
void BM_ChooseProfession(benchmark::State& state) {
    MersenneRandomSource random;
    const std::string& profession = kProfessions[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(profession);
    RunBatched(
        state, MakeLoaded(random), [](Engine& engine) { engine.ChooseRace(kRace); },
        [&profession](Engine& engine) { engine.ChooseProfession(profession); });
}
BENCHMARK(BM_ChooseProfession)->DenseRange(0, 5);

// One background option, the heaviest kind: "+2 AG", whose bonus change reaches every figure
// that depends on "AG". Each on a copy of the same finished character.
void BM_TakeBackgroundOption(benchmark::State& state) {
    MersenneRandomSource random;
    RunBatched(state, MakeCharacter(random), Nothing,
               [](Engine& engine) { engine.TakeBackgroundOption(kRaiseAgility); });
}
BENCHMARK(BM_TakeBackgroundOption);

// "Inserisci" on a roster holding only its header, each on a copy of the same finished character.
void BM_AppendRosterRow_Empty(benchmark::State& state) {
    MersenneRandomSource random;
    RunBatched(state, MakeCharacter(random), Nothing,
               [](Engine& engine) { engine.AppendRosterRow(); });
}
BENCHMARK(BM_AppendRosterRow_Empty);

// "Inserisci" on a roster of 10,000 rows. The roster grows by one row per click; every 1,000
// clicks it is put back to 10,000 rows outside the timing, as a text whose capacity is its
// length, so the first click after each restore pays a reallocation of the whole roster (ten
// times as often as doubling growth would in real use).
void BM_AppendRosterRow_10000(benchmark::State& state) {
    constexpr int kRows = 10000;
    constexpr int kRestoreEvery = 1000;
    MersenneRandomSource random;
    Engine engine = MakeCharacter(random);
    for (int i = 0; i < kRows; ++i) engine.AppendRosterRow();
    const std::string full = engine.roster();
    int clicks = 0;
    for (auto _ : state) {
        if (clicks == kRestoreEvery) {
            state.PauseTiming();
            engine.SetRosterText(std::string(full));
            clicks = 0;
            state.ResumeTiming();
        }
        engine.AppendRosterRow();
        benchmark::DoNotOptimize(engine.roster().data());
        ++clicks;
    }
}
BENCHMARK(BM_AppendRosterRow_10000);

// A whole character: race, profession (the six in turn), three options, "Inserisci". The roster
// is put back to its header every 1,000 characters, outside the timing.
void BM_WholeCharacter(benchmark::State& state) {
    constexpr int kResetEvery = 1000;
    MersenneRandomSource random;
    Engine engine = MakeLoaded(random);
    const std::string header = engine.roster();
    std::size_t profession = 0;
    int characters = 0;
    for (auto _ : state) {
        if (characters == kResetEvery) {
            state.PauseTiming();
            engine.SetRosterText(header);
            characters = 0;
            state.ResumeTiming();
        }
        engine.ChooseRace(kRace);
        engine.ChooseProfession(kProfessions[profession]);
        for (const int option : kOptions) engine.TakeBackgroundOption(option);
        engine.AppendRosterRow();
        benchmark::DoNotOptimize(engine.roster().data());
        if (++profession == kProfessions.size()) profession = 0;
        ++characters;
    }
}
BENCHMARK(BM_WholeCharacter);

// Taking back one step and taking it again: a profession click, the heaviest step to restore.
void BM_SheetUndoRedo(benchmark::State& state) {
    MersenneRandomSource random;
    Engine engine = MakeLoaded(random);
    SheetHistory history;
    history.Take(engine, [&] { engine.ChooseRace(kRace); });
    history.Take(engine, [&] { engine.ChooseProfession("Bardo"); });
    for (auto _ : state) {
        history.Undo(engine);
        history.Redo(engine);
        benchmark::DoNotOptimize(engine.sheet());
    }
}
BENCHMARK(BM_SheetUndoRedo);

}  // namespace
}  // namespace png

BENCHMARK_MAIN();
