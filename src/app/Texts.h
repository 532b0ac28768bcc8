// Every sentence that the window says, in Italian, in one place: its messages and questions with
// their answers, and the hints that its tooltips and screen readers give. The names on the
// controls (captions, button texts, what a screen reader calls a control) stand in the layout's
// rows (Layout.cpp); printing's own messages are in printing/window/PrintMessages.cpp.
//
// A hint that names a key takes the key from Keys.h; a hint that states a rule's figure (an
// amount, a threshold, which figures a bonus feeds) is checked against the rules by
// tests/app/HintFactsTest.cpp, which fails when one of them drifts from the other. A text that
// names something only known at run time (a key, a level) is a function returning the QString.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "app/Keys.h"
#include "app/LevelRepeat.h"
#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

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

// What the option buttons' hints add about taking a choice back.
inline QString UndoTip() {
    return QStringLiteral("%1 annulla l'ultima scelta fatta sulla scheda, %2 la ripete")
        .arg(QLatin1StringView(kUndoKey), QLatin1StringView(kRedoKeys[0]));
}

// What "<<   Reset" does, and how to take it back: its tooltip and screen-reader description.
inline QString ResetHint() {
    return QStringLiteral(
               "Riporta l'elenco alla sola intestazione. %1 nel riquadro dell'elenco lo riporta "
               "com'era, righe e modifiche a mano comprese")
        .arg(QLatin1StringView(kUndoKey));
}

// The controls' hints: what a screen reader adds about a control's use.
inline constexpr const char* kRaceListHint = "Le frecce e Spazio scelgono la razza";
inline constexpr const char* kProfessionListHint = "Le frecce e Spazio scelgono la professione";
inline constexpr const char* kRosterBoxHint =
    "Tab inserisce una tabulazione, Ctrl+Tab passa al controllo seguente";
inline constexpr const char* kLevelDownHint = "Diminuisce il livello";
inline constexpr const char* kLevelUpHint = "Aumenta il livello, anche con Invio";
inline constexpr const char* kInsertHint = "Aggiunge il personaggio all'elenco";
inline constexpr const char* kPrintHint = "Stampa l'elenco";

// The frame whose caption names its two figures in short.
inline constexpr const char* kPowerFrameTip =
    "Punti magia (a sinistra) e liste di incantesimi conosciute (a destra)";

// What a click on the roll-threshold label does; the label's description is its figure.
inline constexpr const char* kThresholdTip =
    "Soglia di tiro: FR, AG, CO, IN, IT e PR si ritirano finché non la raggiungono. Un clic la "
    "alza di 2 (dopo 102 torna a 20); vale dalla prossima razza scelta";

// The roster box's legend (its tooltip): a first line, then one line per column of the roster's
// header, named as the header names it, and a line of the armour codes.
inline constexpr const char* kRosterLegendTitle =
    "Elenco dei PNG: una riga per personaggio, le colonne separate da tabulazioni.";
// What each column of the roster holds, in the header's order.
inline constexpr auto kRosterColumnTexts = std::to_array<const char*>({
    "razza e professione",
    "livello",
    "bonus offensivo della prima / della seconda arma (57* dopo \"Arma +15\")",
    "bonus difensivo / bonus di AG",
    "punti ferita (Resistenza Fisica)",
    "armatura scelta per il personaggio e il suo movimento e manovra",
    "Incantesimi Base / Incantesimi Diretti",
    "Percezione / Nascondersi",
    "punti magia / liste di incantesimi (6 + 2 dopo \"Add. +2\")",
    "bonus di FR / Cavalcare",
    "tiri resistenza contro Essenza, Flusso, veleni e malattie",
});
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
};
// clang-format off
inline constexpr auto kFigureHintTable = std::to_array<FigureHintRow>({
    // field               i  hint
    {Field::kStat,             0, "FR, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria del Guerriero, che la porta ad almeno 90"},
    {Field::kStat,             1, "AG, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria dello Scout, che la porta ad almeno 90"},
    {Field::kStat,             2, "CO, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria del Ranger, che la porta ad almeno 90"},
    {Field::kStat,             3, "IN, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). Governa il regno dell'Essenza; è la caratteristica primaria del Mago, che la porta ad almeno 90"},
    {Field::kStat,             4, "IT, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). Governa il regno del Flusso; è la caratteristica primaria dell'Animista, che la porta ad almeno 90"},
    {Field::kStat,             5, "PR, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria del Bardo, che la porta ad almeno 90"},
    {Field::kStat,             6, "AS, caratteristica tirata alla scelta della razza (da 1 a 101). Non ha bonus, la soglia di tiro non la riguarda e non entra in nessun altro valore"},
    {Field::kStatBonus,        0, "Bonus di FR, dal valore di FR e dalla razza. Entra nel movimento e manovra in corazza di maglia e di piastre e nel bonus offensivo delle armi segnate (FR)"},
    {Field::kStatBonus,        1, "Bonus di AG, dal valore di AG e dalla razza. Entra nel movimento e manovra senza armatura, in cuoio grezzo e in cuoio rinforzato, in Arrampicarsi, Nuotare, Incantesimi Diretti, Bonus Difensivo e nel bonus offensivo delle armi segnate (AG)"},
    {Field::kStatBonus,        2, "Bonus di CO, dal valore di CO e dalla razza. Entra in Resistenza Fisica, TR Veleni e TR Malattie"},
    {Field::kStatBonus,        3, "Bonus di IN, dal valore di IN e dalla razza. Entra in Seguire tracce, Scassinare, Lettura Rune e TR Essenza"},
    {Field::kStatBonus,        4, "Bonus di IT, dal valore di IT e dalla razza. Entra in Cavalcare, Disattivare trappole, Uso Oggetti Magici, Percezione e TR Flusso"},
    {Field::kStatBonus,        5, "Bonus di PR, dal valore di PR e dalla razza. Entra in Nascondersi e Leadership"},
    {Field::kSpecial,          0, "Incantesimi Base (IB): bonus per lanciare gli incantesimi base. Cresce con il livello per Mago e Animista (2 a livello) e per il Bardo (1 a livello); \"+5 BO/BD\" aggiunge 5"},
    {Field::kSpecial,          1, "Leadership: capacità di guidare e farsi seguire; comprende il bonus di PR"},
    {Field::kSpecial,          2, "Bonus Difensivo (BD): quanto il personaggio è difficile da colpire; comprende il bonus di AG"},
    {Field::kSpecial,          3, "Tiro resistenza (TR) contro gli incantesimi del regno dell'Essenza: il bonus con cui il personaggio vi resiste. Comprende il bonus di IN"},
    {Field::kSpecial,          4, "Tiro resistenza (TR) contro gli incantesimi del regno del Flusso: il bonus con cui il personaggio vi resiste. Comprende il bonus di IT"},
    {Field::kSpecial,          5, "Tiro resistenza (TR) contro i veleni: il bonus con cui il personaggio vi resiste. Comprende il bonus di CO"},
    {Field::kSpecial,          6, "Tiro resistenza (TR) contro le malattie: il bonus con cui il personaggio vi resiste. Comprende il bonus di CO"},
    {Field::kPowerPoints,      0, "Punti magia (PM): da 0 a 4 per livello secondo la caratteristica del regno (1 da 75, 2 da 95, 3 da 100, 4 a 102), moltiplicati per il livello. Dopo \"Add. +2\" sono seguiti da \" + 2\""},
    {Field::kSpellLists,       0, "Liste di incantesimi che il personaggio conosce"},
    {Field::kGeneralSkill,     0, "Bonus per arrampicarsi; comprende il bonus di AG"},
    {Field::kGeneralSkill,     1, "Bonus per cavalcare; comprende il bonus di IT"},
    {Field::kGeneralSkill,     2, "Bonus per nuotare; comprende il bonus di AG"},
    {Field::kGeneralSkill,     3, "Bonus per seguire le tracce; comprende il bonus di IN"},
    {Field::kSubterfugeSkill,  0, "Bonus per cogliere un avversario alle spalle; non prende il bonus di nessuna caratteristica"},
    {Field::kSubterfugeSkill,  1, "Bonus per nascondersi; comprende il bonus di PR"},
    {Field::kSubterfugeSkill,  2, "Bonus per scassinare serrature; comprende il bonus di IN"},
    {Field::kSubterfugeSkill,  3, "Bonus per disattivare trappole; comprende il bonus di IT"},
    {Field::kOffense,          0, "Bonus offensivo (BO) della prima arma; comprende il bonus della caratteristica tra parentesi (AG o FR). Dopo \"Arma +15\" porta un asterisco: 57*"},
    {Field::kOffense,          1, "Bonus offensivo (BO) della seconda arma; comprende il bonus della caratteristica tra parentesi (AG o FR)"},
    {Field::kVariousSkill,     0, "Bonus di percezione; comprende il bonus di IT"},
    {Field::kVariousSkill,     1, "Punti ferita (PF): i dadi da 10 tirati con la professione (al massimo 15), più il bonus di CO e 5; il Guerriero aggiunge 2 a livello"},
    {Field::kVariousSkill,     2, "Abilità secondaria propria della razza, con il suo nome a sinistra; vuota per le razze che non ne hanno"},
    {Field::kVariousSkill,     3, "Abilità secondaria propria della razza, con il suo nome a sinistra; vuota per le razze che non ne hanno"},
    {Field::kManoeuvre,        0, "Movimento e manovra (MM) senza armatura; comprende il bonus di AG"},
    {Field::kManoeuvre,        1, "Movimento e manovra (MM) in cuoio grezzo; comprende il bonus di AG e la penalità dell'armatura, -15"},
    {Field::kManoeuvre,        2, "Movimento e manovra (MM) in cuoio rinforzato; comprende il bonus di AG e la penalità dell'armatura, -30"},
    {Field::kManoeuvre,        3, "Movimento e manovra (MM) in corazza di maglia; comprende il bonus di FR e la penalità dell'armatura, -45"},
    {Field::kManoeuvre,        4, "Movimento e manovra (MM) in corazza di piastre; comprende il bonus di FR e la penalità dell'armatura, -60"},
    {Field::kMagicalSkill,     0, "Bonus per leggere le rune; comprende il bonus di IN"},
    {Field::kMagicalSkill,     1, "Bonus per usare oggetti magici; comprende il bonus di IT"},
    {Field::kMagicalSkill,     2, "Incantesimi Diretti (ID): bonus per gli incantesimi scagliati contro un bersaglio; comprende il bonus di AG"},
    {Field::kLevel,            0, "Livello del personaggio: \"-\" e \"+\" (o Invio) lo cambiano finché non si sceglie la professione; resta per il personaggio seguente"},
    {Field::kRealmName,        0, "Regno della magia: Essenza (governato da IN) o Flusso (governato da IT); lo stabilisce la professione"},
    {Field::kBackgroundPoints, 0, "Punti di background ancora da spendere: ogni opzione qui sotto costa un punto e si prende una volta sola"},
});
// clang-format on

// What option button `index` does (its caption at the end of the line): the button's tooltip and
// its screen-reader description, before UndoTip.
// clang-format off
inline constexpr auto kOptionHints = std::to_array<const char*>({
    "Spende un punto per aumentare FR di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono",  // 0 "+2 FR"
    "Spende un punto per aumentare AG di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono",  // 1 "+2 AG"
    "Spende un punto per aumentare CO di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono",  // 2 "+2 CO"
    "Spende un punto per aumentare IN di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono",  // 3 "+2 IN"
    "Spende un punto per aumentare IT di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono",  // 4 "+2 IT"
    "Spende un punto per aumentare PR di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono",  // 5 "+2 PR"
    "Spende un punto per aggiungere 10 a Movimento e Manovra in ogni armatura",  // 6 "+10 Movimento"
    "Spende un punto per aggiungere 5 al bonus offensivo di entrambe le armi",  // 7 "+5 Armi"
    "Spende un punto per aggiungere 5 a ogni abilità generica",  // 8 "+5 Generiche"
    "Spende un punto per aggiungere 5 a ogni abilità di sotterfugio",  // 9 "+5 Sotterfugio"
    "Spende un punto per aggiungere 5 a ogni abilità magica",  // 10 "+5 Magiche"
    "Spende un punto per aggiungere 5 ai bonus offensivi, al bonus difensivo, agli incantesimi base e a quelli diretti",  // 11 "+5 BO/BD"
    "Spende un punto per aggiungere 10 a Percezione e a Seguire tracce",  // 12 "+10 Perc./Tracce"
    "Spende un punto per aggiungere alla Resistenza Fisica metà dei punti ferita tirati con i dadi",  // 13 "+3 PF/Grado"
    "Spende un punto per aggiungere 10 a Leadership",  // 14 "+10 Leadership"
    "Spende un punto per aggiungere una lista di incantesimi",  // 15 "+1 Lista Inc."
    "Spende un punto per aggiungere 10 a ciascuno dei quattro tiri resistenza",  // 16 "+10 TR"
    "Spende un punto per aggiungere \" + 2\" ai punti magia",  // 17 "Add. +2"
    "Spende un punto per aggiungere 15 al bonus offensivo della prima arma, segnato con *",  // 18 "Arma +15"
});
// clang-format on
static_assert(kOptionHints.size() == kOptionCount, "one hint per option button");

}  // namespace png::app
