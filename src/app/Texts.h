// Every sentence that the window says, in Italian, in one place: its messages and questions with
// their answers, and the hints that its tooltips and screen readers give. The names on the
// controls (captions, button texts, what a screen reader calls a control) stand in the layout's
// rows (Layout.cpp); printing's own messages are in printing/window/PrintMessages.cpp.
//
// A hint that names a key takes the key from Keys.h; a hint that states a rule's figure (an
// amount, a threshold, a penalty) holds a placeholder for it, %1 and on, and names the fact that
// fills it, which Hints.cpp takes from the rules when the hint is built. A text that names
// something only known at run time (a key, a level) is a function returning the QString.
#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/Keys.h"
#include "app/LevelRepeat.h"
#include "engine/ControlStates.h"
#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"
#include "sheet/TableChecks.h"

namespace png::app {

// The two answers of every question the window asks.
inline constexpr const char* kGoOnAndClose = "Chiudi";
inline constexpr const char* kKeepAndCancel = "Annulla";

// The question before the roster is lost with the window (answered kGoOnAndClose or
// kKeepAndCancel).
inline constexpr const char* kDiscardRosterQuestion =
    "L'elenco dei PNG non è salvato da nessuna parte: chiudendo il programma andrà perso.";

// What the user is told when a click is taken back because a figure would pass what the sheet
// holds (kMaxLevel at most) at the character's level, with the highest level at which this
// character would take the choice, where there is one.
inline QString ProfessionLevelTooHigh(std::optional<int> highest) {
    const QString refused = QStringLiteral(
                                "Il livello è troppo alto per questa professione: alcuni valori "
                                "supererebbero %1, il massimo che la scheda può contenere. La "
                                "professione non è stata scelta")
                                .arg(kMaxLevel);
    if (!highest) {
        return refused + QStringLiteral(": abbassa il livello con \"-\" e sceglila di nuovo.");
    }
    return refused + QStringLiteral(
                         ". Per questo personaggio va bene fino al livello %1: abbassa il livello "
                         "con \"-\" e sceglila di nuovo.")
                         .arg(*highest);
}
inline QString OptionLevelTooHigh(std::optional<int> highest) {
    const QString refused =
        QStringLiteral(
            "Il livello è troppo alto per questa opzione: alcuni valori supererebbero %1, il "
            "massimo che la scheda può contenere. L'opzione non è stata presa e il punto non è "
            "stato speso.")
            .arg(kMaxLevel);
    if (!highest) return refused;
    return refused + QStringLiteral(
                         " Questo personaggio, con la stessa professione e le stesse opzioni, la "
                         "prenderebbe fino al livello %1: torna alla scelta della professione con "
                         "%2, abbassa il livello e sceglila di nuovo.")
                         .arg(*highest)
                         .arg(QLatin1StringView(kUndoKey));
}

// The level buttons' tooltips: the level's range, the hold, Enter, the Page keys, and how a hold
// is taken back.
inline QString LevelDownTip() {
    return QStringLiteral(
               "Un livello in meno (il livello va da 1 a %1). Tenuto premuto, con il mouse o con "
               "Spazio, continua sempre più veloce; %2 annulla tutta la pressione. Pagina giù "
               "toglie %3 livelli alla volta, Pagina su ne aggiunge %3")
        .arg(kMaxLevel)
        .arg(QLatin1StringView(kUndoKey))
        .arg(kLevelPage);
}
inline QString LevelUpTip() {
    return QStringLiteral(
               "Un livello in più (il livello va da 1 a %1), anche con Invio da qualunque punto "
               "della finestra. Tenuto premuto, con il mouse o con Spazio, continua sempre più "
               "veloce; %2 annulla tutta la pressione. Pagina su aggiunge %3 livelli alla volta, "
               "Pagina giù ne toglie %3")
        .arg(kMaxLevel)
        .arg(QLatin1StringView(kUndoKey))
        .arg(kLevelPage);
}

// What the option buttons' hints add about taking a choice back: the window's actions are taken
// back in the order they were made, the roster's among them.
inline QString UndoTip() {
    return QStringLiteral(
               "%1 annulla l'ultima azione (una scelta sulla scheda, una riga inserita "
               "nell'elenco o l'elenco riportato alla sola intestazione), %2 la ripete")
        .arg(QLatin1StringView(kUndoKey), QLatin1StringView(kRedoKeys[0]));
}

// What "<<   Reset" does, and how to take it back: its tooltip and screen-reader description.
inline QString ResetHint() {
    return QStringLiteral(
               "Riporta l'elenco alla sola intestazione. %1, ovunque sia il fuoco, lo riporta "
               "com'era, righe e modifiche a mano comprese")
        .arg(QLatin1StringView(kUndoKey));
}

// The controls' hints: what a screen reader adds about a control's use.
inline constexpr const char* kRaceListHint = "Le frecce e Spazio scelgono la razza";
inline constexpr const char* kProfessionListHint = "Le frecce e Spazio scelgono la professione";
inline constexpr const char* kRosterBoxHint =
    "Tab inserisce una tabulazione, Ctrl+Tab passa al controllo seguente";
// What the roster box's description adds: the key that reads its legend out.
inline QString LegendKeyHint() {
    return QStringLiteral("%1 legge la legenda delle colonne").arg(QLatin1StringView(kLegendKey));
}
inline constexpr const char* kLevelDownHint = "Diminuisce il livello";
inline constexpr const char* kLevelUpHint = "Aumenta il livello, anche con Invio";
inline constexpr const char* kInsertHint = "Aggiunge il personaggio all'elenco";
inline constexpr const char* kPrintHint = "Stampa l'elenco";

// The frame whose caption names its two figures in short.
inline constexpr const char* kPowerFrameTip =
    "Punti magia (a sinistra) e liste di incantesimi conosciute (a destra)";

// A figure of the rules that a hint states, filled in when the hint is built (Hints.cpp). kNone
// fills nothing: the rest of a hint's list of facts.
enum class Fact {
    kNone,
    kHighestStatRoll,          // a stat's highest roll
    kHighestAppearance,        // "AS"'s highest value
    kPrimeStatTarget,          // what a profession raises its prime stat to
    kRollThresholdStep,        // the threshold label's click: up by this much,
    kHighestRollThreshold,     // from this one
    kLowestRollThreshold,      // back to this one
    kOwnExtra,                 // what the totals add to the hint's own figure beside its bonus
    kOwnMagoLevelBonus,        // how many times the level the Mago adds to the hint's own figure
    kOwnBardoLevelBonus,       // the same for the Bardo
    kOwnGuerrieroLevelBonus,   // the same for the Guerriero
    kMostPowerPointsPerLevel,  // the power points a level at the highest realm stat
    kPowerPointSteps,          // "1 da 75, 2 da 95, ...": the points a level from each stat on
    kHitDieFaces,              // each hit-point die gives 1 to this
    kMaxHitDice,               // the most hit-point dice
    kOffenseDefenseCaption,    // the caption of "+5 BO/BD"
    kOffenseDefenseAmount,     // what it adds
    kPowerPointsMarkCaption,   // the caption of the option that marks the power points
    kPowerPointsMark,          // the mark it appends
    kWeaponMarkCaption,        // the caption of the option that marks the first weapon
};
inline constexpr std::size_t kMostFacts = 4;
using Facts = std::array<Fact, kMostFacts>;

// How many of `facts` fill a placeholder.
constexpr std::size_t FactCount(const Facts& facts) {
    std::size_t count = 0;
    for (const Fact fact : facts) count += fact != Fact::kNone ? 1 : 0;
    return count;
}
// The highest placeholder (%1 to %9) that `text` holds: the number of facts it needs.
constexpr std::size_t PlaceholderCount(std::string_view text) {
    std::size_t highest = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
            highest = std::max(highest, static_cast<std::size_t>(text[i + 1] - '0'));
        }
    }
    return highest;
}

// What a click on the roll-threshold label does; the label's description is its figure.
inline constexpr const char* kThresholdTip =
    "Soglia di tiro: FR, AG, CO, IN, IT e PR si ritirano finché non la raggiungono. Un clic la "
    "alza di %1 (dopo %2 torna a %3); vale dalla prossima razza scelta";
inline constexpr Facts kThresholdTipFacts = {Fact::kRollThresholdStep, Fact::kHighestRollThreshold,
                                             Fact::kLowestRollThreshold, Fact::kNone};
static_assert(PlaceholderCount(kThresholdTip) == FactCount(kThresholdTipFacts));

// The roster box's legend (its tooltip): a first line, then one line per column of the roster
// (what each holds stands beside its header cell, in the roster's own table), and a line of the
// armour codes.
inline constexpr const char* kRosterLegendTitle =
    "Elenco dei PNG: una riga per personaggio, le colonne separate da tabulazioni.";
// The armours that the roster's codes stand for, lightest first, after this title.
inline constexpr const char* kArmourCodesTitle = "Armature";
inline constexpr auto kArmourTexts = std::to_array<const char*>(
    {"nessuna", "cuoio grezzo", "cuoio rinforzato", "corazza di maglia", "corazza di piastre"});
static_assert(kArmourTexts.size() == kArmourCount);

// What each figure is, as the tooltip of its value box and of its caption.
struct FigureHintRow {
    Field field;
    int index;
    const char* hint;
    Facts facts;  // what fills the hint's placeholders, in order
};
// clang-format off
inline constexpr auto kFigureHintTable = std::to_array<FigureHintRow>({
    // field                entry                  hint                                                                                                   facts
    {Field::kStat,            kFR,                   "FR, caratteristica tirata alla scelta della razza (da 1 a %1, mai sotto la soglia di tiro). È la caratteristica primaria del Guerriero, che la porta ad almeno %2", {Fact::kHighestStatRoll, Fact::kPrimeStatTarget}},
    {Field::kStat,            kAG,                   "AG, caratteristica tirata alla scelta della razza (da 1 a %1, mai sotto la soglia di tiro). È la caratteristica primaria dello Scout, che la porta ad almeno %2", {Fact::kHighestStatRoll, Fact::kPrimeStatTarget}},
    {Field::kStat,            kCO,                   "CO, caratteristica tirata alla scelta della razza (da 1 a %1, mai sotto la soglia di tiro). È la caratteristica primaria del Ranger, che la porta ad almeno %2", {Fact::kHighestStatRoll, Fact::kPrimeStatTarget}},
    {Field::kStat,            kIN,                   "IN, caratteristica tirata alla scelta della razza (da 1 a %1, mai sotto la soglia di tiro). Governa il regno dell'Essenza; è la caratteristica primaria del Mago, che la porta ad almeno %2", {Fact::kHighestStatRoll, Fact::kPrimeStatTarget}},
    {Field::kStat,            kIT,                   "IT, caratteristica tirata alla scelta della razza (da 1 a %1, mai sotto la soglia di tiro). Governa il regno del Flusso; è la caratteristica primaria dell'Animista, che la porta ad almeno %2", {Fact::kHighestStatRoll, Fact::kPrimeStatTarget}},
    {Field::kStat,            kPR,                   "PR, caratteristica tirata alla scelta della razza (da 1 a %1, mai sotto la soglia di tiro). È la caratteristica primaria del Bardo, che la porta ad almeno %2", {Fact::kHighestStatRoll, Fact::kPrimeStatTarget}},
    {Field::kStat,            kAS,                   "AS, caratteristica tirata alla scelta della razza (da 1 a %1). Non ha bonus, la soglia di tiro non la riguarda e non entra in nessun altro valore", {Fact::kHighestAppearance}},
    {Field::kStatBonus,       kFR,                   "Bonus di FR, dal valore di FR e dalla razza. Entra nel movimento e manovra in corazza di maglia e di piastre e nel bonus offensivo delle armi segnate (FR)", {}},
    {Field::kStatBonus,       kAG,                   "Bonus di AG, dal valore di AG e dalla razza. Entra nel movimento e manovra senza armatura, in cuoio grezzo e in cuoio rinforzato, in Arrampicarsi, Nuotare, Incantesimi Diretti, Bonus Difensivo e nel bonus offensivo delle armi segnate (AG)", {}},
    {Field::kStatBonus,       kCO,                   "Bonus di CO, dal valore di CO e dalla razza. Entra in Resistenza Fisica, TR Veleni e TR Malattie", {}},
    {Field::kStatBonus,       kIN,                   "Bonus di IN, dal valore di IN e dalla razza. Entra in Seguire tracce, Scassinare, Lettura Rune e TR Essenza", {}},
    {Field::kStatBonus,       kIT,                   "Bonus di IT, dal valore di IT e dalla razza. Entra in Cavalcare, Disattivare trappole, Uso Oggetti Magici, Percezione e TR Flusso", {}},
    {Field::kStatBonus,       kPR,                   "Bonus di PR, dal valore di PR e dalla razza. Entra in Nascondersi e Leadership", {}},
    {Field::kSpecial,         kBaseSpells,           "Incantesimi Base (IB): bonus per lanciare gli incantesimi base. Cresce con il livello per Mago e Animista (%1 a livello) e per il Bardo (%2 a livello); \"%3\" aggiunge %4", {Fact::kOwnMagoLevelBonus, Fact::kOwnBardoLevelBonus, Fact::kOffenseDefenseCaption, Fact::kOffenseDefenseAmount}},
    {Field::kSpecial,         kLeadership,           "Leadership: capacità di guidare e farsi seguire; comprende il bonus di PR", {}},
    {Field::kSpecial,         kDefensiveBonus,       "Bonus Difensivo (BD): quanto il personaggio è difficile da colpire; comprende il bonus di AG", {}},
    {Field::kSpecial,         kEssenceResistance,    "Tiro resistenza (TR) contro gli incantesimi del regno dell'Essenza: il bonus con cui il personaggio vi resiste. Comprende il bonus di IN", {}},
    {Field::kSpecial,         kChannelingResistance, "Tiro resistenza (TR) contro gli incantesimi del regno del Flusso: il bonus con cui il personaggio vi resiste. Comprende il bonus di IT", {}},
    {Field::kSpecial,         kPoisonResistance,     "Tiro resistenza (TR) contro i veleni: il bonus con cui il personaggio vi resiste. Comprende il bonus di CO", {}},
    {Field::kSpecial,         kDiseaseResistance,    "Tiro resistenza (TR) contro le malattie: il bonus con cui il personaggio vi resiste. Comprende il bonus di CO", {}},
    {Field::kPowerPoints,     0,                     "Punti magia (PM): da 0 a %1 per livello secondo la caratteristica del regno (%2), moltiplicati per il livello. Dopo \"%3\" sono seguiti da \"%4\"", {Fact::kMostPowerPointsPerLevel, Fact::kPowerPointSteps, Fact::kPowerPointsMarkCaption, Fact::kPowerPointsMark}},
    {Field::kSpellLists,      0,                     "Liste di incantesimi che il personaggio conosce", {}},
    {Field::kGeneralSkill,    kClimbing,             "Bonus per arrampicarsi; comprende il bonus di AG", {}},
    {Field::kGeneralSkill,    kRiding,               "Bonus per cavalcare; comprende il bonus di IT", {}},
    {Field::kGeneralSkill,    kSwimming,             "Bonus per nuotare; comprende il bonus di AG", {}},
    {Field::kGeneralSkill,    kTracking,             "Bonus per seguire le tracce; comprende il bonus di IN", {}},
    {Field::kSubterfugeSkill, kAmbush,               "Bonus per cogliere un avversario alle spalle; non prende il bonus di nessuna caratteristica", {}},
    {Field::kSubterfugeSkill, kHiding,               "Bonus per nascondersi; comprende il bonus di PR", {}},
    {Field::kSubterfugeSkill, kLockPicking,          "Bonus per scassinare serrature; comprende il bonus di IN", {}},
    {Field::kSubterfugeSkill, kDisarmingTraps,       "Bonus per disattivare trappole; comprende il bonus di IT", {}},
    {Field::kOffense,         kFirstWeapon,          "Bonus offensivo (BO) della prima arma; comprende il bonus della caratteristica tra parentesi (AG o FR). Dopo \"%1\" porta un asterisco: 57*", {Fact::kWeaponMarkCaption}},
    {Field::kOffense,         kSecondWeapon,         "Bonus offensivo (BO) della seconda arma; comprende il bonus della caratteristica tra parentesi (AG o FR)", {}},
    {Field::kVariousSkill,    kPerception,           "Bonus di percezione; comprende il bonus di IT", {}},
    {Field::kVariousSkill,    kHitPoints,            "Punti ferita (PF): i dadi da %1 tirati con la professione (al massimo %2), più il bonus di CO e %3; il Guerriero aggiunge %4 a livello", {Fact::kHitDieFaces, Fact::kMaxHitDice, Fact::kOwnExtra, Fact::kOwnGuerrieroLevelBonus}},
    {Field::kVariousSkill,    kFirstSecondarySkill,  "Abilità secondaria propria della razza, con il suo nome a sinistra; vuota per le razze che non ne hanno", {}},
    {Field::kVariousSkill,    kSecondSecondarySkill, "Abilità secondaria propria della razza, con il suo nome a sinistra; vuota per le razze che non ne hanno", {}},
    {Field::kManoeuvre,       kNoArmour,             "Movimento e manovra (MM) senza armatura; comprende il bonus di AG", {}},
    {Field::kManoeuvre,       kSoftLeather,          "Movimento e manovra (MM) in cuoio grezzo; comprende il bonus di AG e la penalità dell'armatura, %1", {Fact::kOwnExtra}},
    {Field::kManoeuvre,       kRigidLeather,         "Movimento e manovra (MM) in cuoio rinforzato; comprende il bonus di AG e la penalità dell'armatura, %1", {Fact::kOwnExtra}},
    {Field::kManoeuvre,       kChain,                "Movimento e manovra (MM) in corazza di maglia; comprende il bonus di FR e la penalità dell'armatura, %1", {Fact::kOwnExtra}},
    {Field::kManoeuvre,       kPlate,                "Movimento e manovra (MM) in corazza di piastre; comprende il bonus di FR e la penalità dell'armatura, %1", {Fact::kOwnExtra}},
    {Field::kMagicalSkill,    kRuneReading,          "Bonus per leggere le rune; comprende il bonus di IN", {}},
    {Field::kMagicalSkill,    kMagicItems,           "Bonus per usare oggetti magici; comprende il bonus di IT", {}},
    {Field::kMagicalSkill,    kDirectedSpells,       "Incantesimi Diretti (ID): bonus per gli incantesimi scagliati contro un bersaglio; comprende il bonus di AG", {}},
    {Field::kLevel,           0,                     "Livello del personaggio: \"-\" e \"+\" (o Invio) lo cambiano finché non si sceglie la professione; resta per il personaggio seguente", {}},
    {Field::kRealmName,       0,                     "Regno della magia: Essenza (governato da IN) o Flusso (governato da IT); lo stabilisce la professione", {}},
    {Field::kBackgroundPoints,0,                     "Punti di background ancora da spendere: ogni opzione qui sotto costa un punto e si prende una volta sola", {}},
});
// clang-format on
static_assert(std::ranges::all_of(kFigureHintTable,
                                  [](const FigureHintRow& row) {
                                      return PlaceholderCount(row.hint) == FactCount(row.facts);
                                  }),
              "each placeholder of a figure's hint has its fact, and each fact its placeholder");

// A figure of an option's own rule that its hint states.
enum class OptionFact {
    kNone,
    kStatName,     // the stat it raises
    kAmount,       // what it adds to each figure it changes
    kStatCap,      // the highest value a raise leaves a stat at
    kFigureCount,  // how many figures it adds to
    kMark,         // the mark it appends
};
inline constexpr std::size_t kMostOptionFacts = 3;
using OptionHintFacts = std::array<OptionFact, kMostOptionFacts>;

// What an option does, its caption at the end of the line: its button's tooltip and its
// screen-reader description, before UndoTip. Each names the option's caption or mark, so that a
// hint at another option's row shows (OptionHintsNameTheirOwnOption).
struct OptionHintRow {
    Option key;
    const char* hint;
    OptionHintFacts facts;  // what fills the hint's placeholders, in order
};
// clang-format off
inline constexpr auto kOptionHints = std::to_array<OptionHintRow>({
    // key                         hint                                                                                                                       facts
    {Option::kRaiseFR,              "Spende un punto per aumentare %1 di %2 (al massimo %3), con il suo bonus e i valori che ne dipendono", {OptionFact::kStatName, OptionFact::kAmount, OptionFact::kStatCap}},
    {Option::kRaiseAG,              "Spende un punto per aumentare %1 di %2 (al massimo %3), con il suo bonus e i valori che ne dipendono", {OptionFact::kStatName, OptionFact::kAmount, OptionFact::kStatCap}},
    {Option::kRaiseCO,              "Spende un punto per aumentare %1 di %2 (al massimo %3), con il suo bonus e i valori che ne dipendono", {OptionFact::kStatName, OptionFact::kAmount, OptionFact::kStatCap}},
    {Option::kRaiseIN,              "Spende un punto per aumentare %1 di %2 (al massimo %3), con il suo bonus e i valori che ne dipendono", {OptionFact::kStatName, OptionFact::kAmount, OptionFact::kStatCap}},
    {Option::kRaiseIT,              "Spende un punto per aumentare %1 di %2 (al massimo %3), con il suo bonus e i valori che ne dipendono", {OptionFact::kStatName, OptionFact::kAmount, OptionFact::kStatCap}},
    {Option::kRaisePR,              "Spende un punto per aumentare %1 di %2 (al massimo %3), con il suo bonus e i valori che ne dipendono", {OptionFact::kStatName, OptionFact::kAmount, OptionFact::kStatCap}},
    {Option::kManoeuvre10,          "Spende un punto per aggiungere %1 a Movimento e Manovra in ogni armatura", {OptionFact::kAmount}},
    {Option::kWeapons5,             "Spende un punto per aggiungere %1 al bonus offensivo di entrambe le armi", {OptionFact::kAmount}},
    {Option::kGeneral5,             "Spende un punto per aggiungere %1 a ogni abilità generica", {OptionFact::kAmount}},
    {Option::kSubterfuge5,          "Spende un punto per aggiungere %1 a ogni abilità di sotterfugio", {OptionFact::kAmount}},
    {Option::kMagical5,             "Spende un punto per aggiungere %1 a ogni abilità magica", {OptionFact::kAmount}},
    {Option::kOffenseDefense5,      "Spende un punto per aggiungere %1 ai bonus offensivi (BO), al bonus difensivo (BD), agli incantesimi base e a quelli diretti", {OptionFact::kAmount}},
    {Option::kPerceptionTracking10, "Spende un punto per aggiungere %1 a Percezione e a Seguire tracce", {OptionFact::kAmount}},
    {Option::kHitPointsPerLevel,    "Spende un punto per aggiungere alla Resistenza Fisica metà dei punti ferita (PF) tirati con i dadi", {}},
    {Option::kLeadership10,         "Spende un punto per aggiungere %1 a Leadership", {OptionFact::kAmount}},
    {Option::kSpellList,            "Spende un punto per aggiungere %1 lista di incantesimi", {OptionFact::kAmount}},
    {Option::kResistances10,        "Spende un punto per aggiungere %1 a ciascuno dei %2 tiri resistenza (TR)", {OptionFact::kAmount, OptionFact::kFigureCount}},
    {Option::kPowerPointsAdd2,      "Spende un punto per aggiungere \"%1\" ai punti magia", {OptionFact::kMark}},
    {Option::kWeapon15,             "Spende un punto per aggiungere %1 al bonus offensivo della prima arma, segnato con %2", {OptionFact::kAmount, OptionFact::kMark}},
});
// clang-format on
static_assert(kOptionHints.size() == kOptionCount, "one hint per option button");
static_assert(RowsAtTheirKeys(kOptionHints, &OptionHintRow::key),
              "each option's hint stands at the place of its key");
static_assert(std::ranges::all_of(kOptionHints,
                                  [](const OptionHintRow& row) {
                                      std::size_t facts = 0;
                                      for (const OptionFact fact : row.facts) {
                                          facts += fact != OptionFact::kNone ? 1 : 0;
                                      }
                                      return PlaceholderCount(row.hint) == facts;
                                  }),
              "each placeholder of an option's hint has its fact, and each fact its placeholder");

// What a screen reader says of each action's outcome, where the user is (the window's announcer):
// short, the figures as the sheet shows them, each named as a screen reader names its value box
// (FigureSaid). Composed from the engine's state; Texts.cpp.

// A figure named as its value box is: "FR 84", "Arma 1° (FR) 57*", "Regno Essenza".
QString FigureSaid(const CharacterSheet& sheet, FigureRef figure);
// A race chosen: its name and the seven stats, "Nano: FR 84, AG 93, CO 86, IN 99, IT 94, PR 65,
// AS 32".
QString RaceSaid(const CharacterSheet& sheet, const std::string& race);
// The race's secondary skills, said on request (kSecondarySkillsKey).
QString SecondarySkillsSaid(const CharacterSheet& sheet);
// Where "-" or "+" left the level: "Livello 4".
QString LevelSaid(const CharacterSheet& sheet);
// A profession chosen: what a game master looks at first, the hit points, the weapons, the power
// points and realm, and the background points to spend.
QString ProfessionSaid(const CharacterSheet& sheet, const std::string& profession);
// Background `option` taken, from `before` to `after`: its caption, the figures it changed (the
// first few) and the points left, "+2 FR: FR 86, restano 3 punti".
QString OptionSaid(const CharacterSheet& before, const CharacterSheet& after, Option option);
// What `option`'s button adds to its description: whether it is free or taken, and the points
// left.
QString OptionStateSaid(const ControlStates& controls, const CharacterSheet& sheet, Option option);
// The roll threshold: "Soglia di tiro 62".
QString ThresholdSaid(const std::string& threshold);
// The step named `step` (a race, a profession, an option's caption, LevelStepName,
// InsertStepName, kResetStepName...) taken back (`undone`) or made again: "Annullato: +2 FR"; when
// not `done`, that there was nothing to take back or make again.
QString UndoSaid(bool done, const QString& step, bool undone);
// A hold of "-" or "+" as a step: "livello da 2 a 140".
QString LevelStepName(const std::string& from, const std::string& to);
// "Inserisci" done, `roster` the roster after it: "Riga 3 inserita nell'elenco".
QString InsertSaid(const std::string& roster);
// "Inserisci" as a step taken back or made again: "riga 3 inserita".
QString InsertStepName(const std::string& roster);
// "<<   Reset" done.
inline constexpr const char* kResetSaid = "Elenco riportato alla sola intestazione";
// "<<   Reset" as a step taken back or made again.
inline constexpr const char* kResetStepName = "reset dell'elenco";
// A line of the roster box, `line`, read as its columns, each with its name in the header:
// "Riga 2: Nano Guerriero, Lvl. 3°, BO 79 / 39, ...". `row` counts the characters' rows, from 1;
// 0 for the header.
QString RosterLineSaid(const QString& line, int row);

}  // namespace png::app
