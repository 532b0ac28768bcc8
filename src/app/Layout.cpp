// The main window's layout tables and the names of the labels that show the sheet's fields.
#include "app/Layout.h"

#include <algorithm>
#include <cmath>

#include "sheet/CharacterSheet.h"

namespace png::app {

namespace {

constexpr int kTwipsPerPixel = 15;

int EdgeToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

}  // namespace

QRect ToPixels(const TwipRect& r) {
    const int left = EdgeToPixels(r.x);
    const int top = EdgeToPixels(r.y);
    return QRect(left, top, EdgeToPixels(r.x + r.w) - left, EdgeToPixels(r.y + r.h) - top);
}

std::string LabelName(Field field, int index) {
    const FieldRow& row = RowOf(field);
    std::string name(row.Name);
    if (row.Indexed) name += "_" + std::to_string(index);
    return name;
}

// The frame whose caption names its two figures in short.
constexpr const char* kPowerFrameTip =
    "Punti magia (a sinistra) e liste di incantesimi conosciute (a destra)";

// clang-format off
constexpr auto kFrameTable = std::to_array<FrameRow>({
    // n   x     y     w     h      caption                    tooltip
    { 1, {3960,    0, 1695, 2175}, "Caratteristiche",         ""                 },
    { 2, {3480, 3960, 2175, 1575}, "Movimento e Manovra",     ""                 },
    { 3, {3480, 3000, 2175,  855}, "Bonus Offensivi",         ""                 },
    { 4, {5760, 2160, 2175, 1335}, "Abilità Generiche",       "Abilità Generiche"},
    { 5, {1200, 3000, 2175, 1335}, "Abilità di Sotterfugio",  ""                 },
    { 6, {1200, 4440, 2175, 1095}, "Abilità Magiche",         ""                 },
    { 7, {5760, 3600, 2175,  855}, "Bonus e Abilità Varie",   ""                 },
    { 8, {5760,    0, 2175, 2055}, "",                        ""                 },
    { 9, { 120, 4320,  975,  615}, "Livello",                 ""                 },
    {10, {5760, 4560, 2172,  975}, "Abilità Secondarie",      ""                 },
    {11, {8040,    0, 1455, 5172}, " Background",             ""                 },
    {12, {3960, 2280, 1695,  615}, "P.Magia - Liste Inc.",    kPowerFrameTip     },
    {13, { 120, 4920,  975,  615}, "Regno",                   ""                 },
});

using F = Field;
constexpr std::optional<Field> kFixed;  // a caption with a fixed text
constexpr auto kFigureTable = std::to_array<FigureRow>({
    // fr  y       caption                 caption field          cap w cap h  field                 i  box x box w box h  what
    { 1, Row(0), "FR",                    kFixed,                 375, 255, F::kStat,             0,  480, 375, 255, "FR"},
    { 1, Row(1), "AG",                    kFixed,                 375, 255, F::kStat,             1,  480, 375, 255, "AG"},
    { 1, Row(2), "CO",                    kFixed,                 375, 255, F::kStat,             2,  480, 375, 255, "CO"},
    { 1, Row(3), "IN",                    kFixed,                 375, 255, F::kStat,             3,  480, 375, 255, "IN"},
    { 1, Row(4), "IT",                    kFixed,                 375, 255, F::kStat,             4,  480, 375, 255, "IT"},
    { 1, Row(5), "PR",                    kFixed,                 375, 255, F::kStat,             5,  480, 375, 255, "PR"},
    { 1, Row(6), "AS",                    kFixed,                 375, 255, F::kStat,             6,  480, 375, 255, "AS"},
    { 1, Row(0), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        0, 1080, 495, 255, "Bonus FR"},
    { 1, Row(1), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        1, 1080, 495, 255, "Bonus AG"},
    { 1, Row(2), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        2, 1080, 495, 255, "Bonus CO"},
    { 1, Row(3), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        3, 1080, 495, 255, "Bonus IN"},
    { 1, Row(4), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        4, 1080, 495, 255, "Bonus IT"},
    { 1, Row(5), nullptr,                 kFixed,                   0,   0, F::kStatBonus,        5, 1080, 495, 255, "Bonus PR"},
    { 8, Row(0), "Incantesimi Base",      kFixed,                1332, 252, F::kSpecial,          0, 1560, 495, 255, "Incantesimi Base"},
    { 8, Row(1), "Leadership",            kFixed,                1215, 255, F::kSpecial,          1, 1560, 495, 255, "Leadership"},
    { 8, Row(2), "Bonus Difensivo",       kFixed,                1215, 255, F::kSpecial,          2, 1560, 495, 255, "Bonus Difensivo"},
    { 8, Row(3), "TR Essenza",            kFixed,                1215, 255, F::kSpecial,          3, 1560, 495, 255, "TR Essenza"},
    { 8, Row(4), "TR Flusso",             kFixed,                1215, 255, F::kSpecial,          4, 1560, 495, 255, "TR Flusso"},
    { 8, Row(5), "TR Veleni",             kFixed,                1215, 255, F::kSpecial,          5, 1560, 495, 255, "TR Veleni"},
    { 8, Row(6), "TR Malattie",           kFixed,                1215, 255, F::kSpecial,          6, 1560, 495, 255, "TR Malattie"},
    {12, Row(0), nullptr,                 kFixed,                   0,   0, F::kPowerPoints,      0,  120, 615, 255, "Punti Magia"},
    {12, Row(0), nullptr,                 kFixed,                   0,   0, F::kSpellLists,       0,  960, 615, 255, "Liste Incantesimi"},
    { 4, Row(0), "Arrampicarsi",          kFixed,                 975, 255, F::kGeneralSkill,     0, 1560, 495, 255, "Arrampicarsi"},
    { 4, Row(1), "Cavalcare",             kFixed,                 975, 255, F::kGeneralSkill,     1, 1560, 495, 255, "Cavalcare"},
    { 4, Row(2), "Nuotare",               kFixed,                 975, 255, F::kGeneralSkill,     2, 1560, 495, 255, "Nuotare"},
    { 4, Row(3), "Seguire tracce",        kFixed,                1095, 255, F::kGeneralSkill,     3, 1560, 495, 255, "Seguire tracce"},
    { 5, Row(0), "Cogliere alle spalle",  kFixed,                1572, 252, F::kSubterfugeSkill,  0, 1560, 492, 252, "Cogliere alle spalle"},
    { 5, Row(1), "Nascondersi",           kFixed,                1335, 255, F::kSubterfugeSkill,  1, 1560, 495, 255, "Nascondersi"},
    { 5, Row(2), "Scassinare",            kFixed,                1335, 255, F::kSubterfugeSkill,  2, 1560, 495, 255, "Scassinare"},
    { 5, Row(3), "Disattivare trappole",  kFixed,                1575, 255, F::kSubterfugeSkill,  3, 1560, 495, 255, "Disattivare trappole"},
    { 3, Row(0), nullptr,                 F::kWeaponCaption,     1335, 255, F::kOffense,          0, 1560, 495, 255, kWeaponNames[0]},
    { 3, Row(1), nullptr,                 F::kWeaponCaption,     1335, 255, F::kOffense,          1, 1560, 495, 255, kWeaponNames[1]},
    { 7, Row(0), "Percezione",            kFixed,                1335, 255, F::kVariousSkill,     0, 1560, 495, 255, "Percezione"},
    { 7, Row(1), "Resistenza Fisica",     kFixed,                1335, 255, F::kVariousSkill,     1, 1560, 495, 255, "Resistenza Fisica"},
    { 2, Row(0), "Nesuna Armatura",       kFixed,                1455, 255, F::kManoeuvre,        0, 1560, 495, 255, "Nesuna Armatura"},
    { 2, Row(1), "Cuoio Grezzo",          kFixed,                1335, 255, F::kManoeuvre,        1, 1560, 495, 255, "Cuoio Grezzo"},
    { 2, Row(2), "Cuoio Rinforzato",      kFixed,                1335, 255, F::kManoeuvre,        2, 1560, 495, 255, "Cuoio Rinforzato"},
    { 2, Row(3), "Corazza di Maglia",     kFixed,                1335, 255, F::kManoeuvre,        3, 1560, 495, 255, "Corazza di Maglia"},
    { 2, Row(4), "Corazza di Piastre",    kFixed,                1335, 255, F::kManoeuvre,        4, 1560, 495, 255, "Corazza di Piastre"},
    { 6, Row(0), "Lettura Rune",          kFixed,                1335, 255, F::kMagicalSkill,     0, 1560, 495, 255, "Lettura Rune"},
    { 6, Row(1), "Uso Oggetti Magici",    kFixed,                1455, 255, F::kMagicalSkill,     1, 1560, 495, 255, "Uso Oggetti Magici"},
    { 6, Row(2), "Incantesimi Diretti",   kFixed,                1335, 255, F::kMagicalSkill,     2, 1560, 495, 255, "Incantesimi Diretti"},
    // The two secondary skills sit further apart than the other rows.
    {10, 240,    nullptr,                 F::kSecondarySkillName, 1335, 255, F::kVariousSkill,    2, 1560, 495, 255, "Abilità Secondaria 1"},
    {10, 600,    nullptr,                 F::kSecondarySkillName, 1335, 255, F::kVariousSkill,    3, 1560, 495, 255, "Abilità Secondaria 2"},
    { 9, Row(0), nullptr,                 kFixed,                   0,   0, F::kLevel,            0,  240, 495, 255, "Livello"},
    {13, Row(0), nullptr,                 kFixed,                   0,   0, F::kRealmName,        0,  120, 735, 255, "Regno"},
    {11, Row(0), "Punti",                 kFixed,                 615, 255, F::kBackgroundPoints, 0,  840, 495, 255, "Punti"},
});

// What each figure is, as the tooltip of its value box and of its caption.
struct FigureHintRow {
    Field field;
    int index;
    const char* hint;
};
constexpr auto kFigureHintTable = std::to_array<FigureHintRow>({
    // field               i  hint
    {F::kStat,             0, "FR, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria del Guerriero, che la porta ad almeno 90"},
    {F::kStat,             1, "AG, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria dello Scout, che la porta ad almeno 90"},
    {F::kStat,             2, "CO, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria del Ranger, che la porta ad almeno 90"},
    {F::kStat,             3, "IN, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). Governa il regno dell'Essenza; è la caratteristica primaria del Mago, che la porta ad almeno 90"},
    {F::kStat,             4, "IT, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). Governa il regno del Flusso; è la caratteristica primaria dell'Animista, che la porta ad almeno 90"},
    {F::kStat,             5, "PR, caratteristica tirata alla scelta della razza (da 1 a 102, mai sotto la soglia di tiro). È la caratteristica primaria del Bardo, che la porta ad almeno 90"},
    {F::kStat,             6, "AS, caratteristica tirata alla scelta della razza (da 1 a 101). Non ha bonus, la soglia di tiro non la riguarda e non entra in nessun altro valore"},
    {F::kStatBonus,        0, "Bonus di FR, dal valore di FR e dalla razza. Entra nel movimento e manovra in corazza di maglia e di piastre e nel bonus offensivo delle armi segnate (FR)"},
    {F::kStatBonus,        1, "Bonus di AG, dal valore di AG e dalla razza. Entra nel movimento e manovra senza armatura, in cuoio grezzo e in cuoio rinforzato, in Arrampicarsi, Nuotare, Incantesimi Diretti, Bonus Difensivo e nel bonus offensivo delle armi segnate (AG)"},
    {F::kStatBonus,        2, "Bonus di CO, dal valore di CO e dalla razza. Entra in Resistenza Fisica, TR Veleni e TR Malattie"},
    {F::kStatBonus,        3, "Bonus di IN, dal valore di IN e dalla razza. Entra in Seguire tracce, Scassinare, Lettura Rune e TR Essenza"},
    {F::kStatBonus,        4, "Bonus di IT, dal valore di IT e dalla razza. Entra in Cavalcare, Disattivare trappole, Uso Oggetti Magici, Percezione e TR Flusso"},
    {F::kStatBonus,        5, "Bonus di PR, dal valore di PR e dalla razza. Entra in Nascondersi e Leadership"},
    {F::kSpecial,          0, "Incantesimi Base (IB): bonus per lanciare gli incantesimi base. Cresce con il livello per Mago e Animista (2 a livello) e per il Bardo (1 a livello); \"+5 BO/BD\" aggiunge 5"},
    {F::kSpecial,          1, "Leadership: capacità di guidare e farsi seguire; comprende il bonus di PR"},
    {F::kSpecial,          2, "Bonus Difensivo (BD): quanto il personaggio è difficile da colpire; comprende il bonus di AG"},
    {F::kSpecial,          3, "Tiro resistenza (TR) contro gli incantesimi del regno dell'Essenza: il bonus con cui il personaggio vi resiste. Comprende il bonus di IN"},
    {F::kSpecial,          4, "Tiro resistenza (TR) contro gli incantesimi del regno del Flusso: il bonus con cui il personaggio vi resiste. Comprende il bonus di IT"},
    {F::kSpecial,          5, "Tiro resistenza (TR) contro i veleni: il bonus con cui il personaggio vi resiste. Comprende il bonus di CO"},
    {F::kSpecial,          6, "Tiro resistenza (TR) contro le malattie: il bonus con cui il personaggio vi resiste. Comprende il bonus di CO"},
    {F::kPowerPoints,      0, "Punti magia (PM): da 0 a 4 per livello secondo la caratteristica del regno (1 da 75, 2 da 95, 3 da 100, 4 a 102), moltiplicati per il livello. Dopo \"Add. +2\" sono seguiti da \" + 2\""},
    {F::kSpellLists,       0, "Liste di incantesimi che il personaggio conosce"},
    {F::kGeneralSkill,     0, "Bonus per arrampicarsi; comprende il bonus di AG"},
    {F::kGeneralSkill,     1, "Bonus per cavalcare; comprende il bonus di IT"},
    {F::kGeneralSkill,     2, "Bonus per nuotare; comprende il bonus di AG"},
    {F::kGeneralSkill,     3, "Bonus per seguire le tracce; comprende il bonus di IN"},
    {F::kSubterfugeSkill,  0, "Bonus per cogliere un avversario alle spalle; non prende il bonus di nessuna caratteristica"},
    {F::kSubterfugeSkill,  1, "Bonus per nascondersi; comprende il bonus di PR"},
    {F::kSubterfugeSkill,  2, "Bonus per scassinare serrature; comprende il bonus di IN"},
    {F::kSubterfugeSkill,  3, "Bonus per disattivare trappole; comprende il bonus di IT"},
    {F::kOffense,          0, "Bonus offensivo (BO) della prima arma; comprende il bonus della caratteristica tra parentesi (AG o FR). Dopo \"Arma +15\" porta un asterisco: 57*"},
    {F::kOffense,          1, "Bonus offensivo (BO) della seconda arma; comprende il bonus della caratteristica tra parentesi (AG o FR)"},
    {F::kVariousSkill,     0, "Bonus di percezione; comprende il bonus di IT"},
    {F::kVariousSkill,     1, "Punti ferita (PF): i dadi da 10 tirati con la professione (al massimo 15), più il bonus di CO e 5; il Guerriero aggiunge 2 a livello"},
    {F::kVariousSkill,     2, "Abilità secondaria propria della razza, con il suo nome a sinistra; vuota per le razze che non ne hanno"},
    {F::kVariousSkill,     3, "Abilità secondaria propria della razza, con il suo nome a sinistra; vuota per le razze che non ne hanno"},
    {F::kManoeuvre,        0, "Movimento e manovra (MM) senza armatura; comprende il bonus di AG"},
    {F::kManoeuvre,        1, "Movimento e manovra (MM) in cuoio grezzo; comprende il bonus di AG e la penalità dell'armatura, -15"},
    {F::kManoeuvre,        2, "Movimento e manovra (MM) in cuoio rinforzato; comprende il bonus di AG e la penalità dell'armatura, -30"},
    {F::kManoeuvre,        3, "Movimento e manovra (MM) in corazza di maglia; comprende il bonus di FR e la penalità dell'armatura, -45"},
    {F::kManoeuvre,        4, "Movimento e manovra (MM) in corazza di piastre; comprende il bonus di FR e la penalità dell'armatura, -60"},
    {F::kMagicalSkill,     0, "Bonus per leggere le rune; comprende il bonus di IN"},
    {F::kMagicalSkill,     1, "Bonus per usare oggetti magici; comprende il bonus di IT"},
    {F::kMagicalSkill,     2, "Incantesimi Diretti (ID): bonus per gli incantesimi scagliati contro un bersaglio; comprende il bonus di AG"},
    {F::kLevel,            0, "Livello del personaggio: \"-\" e \"+\" (o Invio) lo cambiano finché non si sceglie la professione; resta per il personaggio seguente"},
    {F::kRealmName,        0, "Regno della magia: Essenza (governato da IN) o Flusso (governato da IT); lo stabilisce la professione"},
    {F::kBackgroundPoints, 0, "Punti di background ancora da spendere: ogni opzione qui sotto costa un punto e si prende una volta sola"},
});

constexpr const FigureHintRow* FindFigureHint(Field field, int index) {
    for (const FigureHintRow& row : kFigureHintTable) {
        if (row.field == field && row.index == index) return &row;
    }
    return nullptr;
}

// What a click on the roll-threshold label does; the label's description is its figure.
constexpr const char* kThresholdTip =
    "Soglia di tiro: FR, AG, CO, IN, IT e PR si ritirano finché non la raggiungono. Un clic la "
    "alza di 2 (dopo 102 torna a 20); vale dalla prossima razza scelta";

// The roster box's legend: its columns, in the order of the header, and the armour codes.
constexpr const char* kRosterLegend =
    "Elenco dei PNG: una riga per personaggio, le colonne separate da tabulazioni.\n"
    "Razza Prof.: razza e professione\n"
    "Lvl.: livello\n"
    "BO: bonus offensivo della prima / della seconda arma (57* dopo \"Arma +15\")\n"
    "BD Ag: bonus difensivo / bonus di AG\n"
    "PF: punti ferita (Resistenza Fisica)\n"
    "TA:MM: armatura scelta per il personaggio e il suo movimento e manovra\n"
    "IB / ID: Incantesimi Base / Incantesimi Diretti\n"
    "Per/Nsc: Percezione / Nascondersi\n"
    "PM/Lst: punti magia / liste di incantesimi (6 + 2 dopo \"Add. +2\")\n"
    "Fr / Cav: bonus di FR / Cavalcare\n"
    "Es.Fl.Vl.Ml: tiri resistenza contro Essenza, Flusso, veleni e malattie\n"
    "Armature: NA nessuna, CG cuoio grezzo, CR cuoio rinforzato, CM corazza di maglia, "
    "CP corazza di piastre";

// What "<<   Reset" does, and how to take it back.
constexpr const char* kResetHint =
    "Riporta l'elenco alla sola intestazione. Ctrl+Z nel riquadro dell'elenco lo riporta com'era, "
    "righe e modifiche a mano comprese";

// The level buttons' hints: the level's range, the hold and Enter.
constexpr const char* kLevelDownTip =
    "Un livello in meno (il livello va da 1 a 32767). Tenuto premuto, con il mouse o con Spazio, "
    "continua sempre più veloce; Ctrl+Z annulla tutta la pressione";
constexpr const char* kLevelUpTip =
    "Un livello in più (il livello va da 1 a 32767), anche con Invio da qualunque punto della "
    "finestra. Tenuto premuto, con il mouse o con Spazio, continua sempre più veloce; Ctrl+Z "
    "annulla tutta la pressione";
static_assert(kMaxLevel == 32767, "the level buttons' hints name the highest level");

constexpr auto kControlTable = std::to_array<ControlRow>({
    // name       kind                   frame  x     y     w     h      text          tooltip        what              hint
    {"List1",    Kind::kList,            0, { 120,    0, 3732, 2892}, "",           "Razza",       "Razza",          "Le frecce e Spazio scelgono la razza"},
    {"List2",    Kind::kList,            0, { 120, 3000,  975, 1200}, "",           "Professione", "Professione",    "Le frecce e Spazio scelgono la professione"},
    {"RTBox1",   Kind::kRosterBox,       0, { 120, 5640, 9372,  732}, "",           kRosterLegend, "Elenco dei PNG", "Tab inserisce una tabulazione, Ctrl+Tab passa al controllo seguente"},
    {"Command2", Kind::kButton,          9, { 120,  240,  255,  255}, "-",          kLevelDownTip, "",               "Diminuisce il livello"},
    {"Command3", Kind::kButton,          9, { 600,  240,  255,  255}, "+",          kLevelUpTip,   "",               "Aumenta il livello, anche con Invio"},
    {"Command4", Kind::kButton,          0, {8040, 5280,  732,  312}, "Inserisci",  "",            "",               "Aggiunge il personaggio all'elenco"},
    {"Command5", Kind::kButton,          0, {8760, 5280,  732,  312}, "Stampa",     "",            "",               "Stampa l'elenco"},
    {"Command6", Kind::kButton,          0, {8640, 6120,  876,  312}, "<<   Reset", kResetHint,    "",               kResetHint},
    {"Label24",  Kind::kThresholdLabel,  1, {1320, 1920,  372,  252}, "",           kThresholdTip, "Soglia di tiro", ""},
    {"Label25",  Kind::kHotArea,         0, {8640, 6120,  972,  372}, "",           "",            "",               ""},
});

constexpr auto kOptionButtonTable = std::to_array<OptionButtonRow>({
    // x     y     w     h     hint, for the option of that index (its caption at the end)
    {{ 120,  600,  615,  372}, "Spende un punto per aumentare FR di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono"},  // 0 "+2 FR"
    {{ 720,  600,  615,  372}, "Spende un punto per aumentare AG di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono"},  // 1 "+2 AG"
    {{ 120,  960,  615,  372}, "Spende un punto per aumentare CO di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono"},  // 2 "+2 CO"
    {{ 720,  960,  615,  372}, "Spende un punto per aumentare IN di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono"},  // 3 "+2 IN"
    {{ 120, 1320,  615,  372}, "Spende un punto per aumentare IT di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono"},  // 4 "+2 IT"
    {{ 720, 1320,  615,  372}, "Spende un punto per aumentare PR di 2 (al massimo 102), con il suo bonus e i valori che ne dipendono"},  // 5 "+2 PR"
    {{ 120, 1680, 1215,  255}, "Spende un punto per aggiungere 10 a Movimento e Manovra in ogni armatura"},  // 6 "+10 Movimento"
    {{ 120, 1920, 1215,  255}, "Spende un punto per aggiungere 5 al bonus offensivo di entrambe le armi"},  // 7 "+5 Armi"
    {{ 120, 2160, 1215,  255}, "Spende un punto per aggiungere 5 a ogni abilità generica"},  // 8 "+5 Generiche"
    {{ 120, 2400, 1215,  255}, "Spende un punto per aggiungere 5 a ogni abilità di sotterfugio"},  // 9 "+5 Sotterfugio"
    {{ 120, 2640, 1215,  255}, "Spende un punto per aggiungere 5 a ogni abilità magica"},  // 10 "+5 Magiche"
    {{ 120, 2880, 1215,  255}, "Spende un punto per aggiungere 5 ai bonus offensivi, al bonus difensivo, agli incantesimi base e a quelli diretti"},  // 11 "+5 BO/BD"
    {{ 120, 3120, 1215,  495}, "Spende un punto per aggiungere 10 a Percezione e a Seguire tracce"},  // 12 "+10 Perc./Tracce"
    {{ 120, 3600, 1215,  255}, "Spende un punto per aggiungere alla Resistenza Fisica metà dei punti ferita tirati con i dadi"},  // 13 "+3 PF/Grado"
    {{ 120, 3840, 1215,  255}, "Spende un punto per aggiungere 10 a Leadership"},  // 14 "+10 Leadership"
    {{ 120, 4080, 1215,  255}, "Spende un punto per aggiungere una lista di incantesimi"},  // 15 "+1 Lista Inc."
    {{ 120, 4320, 1215,  255}, "Spende un punto per aggiungere 10 a ciascuno dei quattro tiri resistenza"},  // 16 "+10 TR"
    {{ 120, 4560,  615,  495}, "Spende un punto per aggiungere \" + 2\" ai punti magia"},  // 17 "Add. +2"
    {{ 720, 4560,  615,  495}, "Spende un punto per aggiungere 15 al bonus offensivo della prima arma, segnato con *"},  // 18 "Arma +15"
});
// clang-format on
static_assert(kFrameTable.size() == kFrameCount);
static_assert(kFigureTable.size() == kFigureRowCount);
static_assert(std::ranges::all_of(kFigureTable,
                                  [](const FigureRow& row) {
                                      return InRange({row.field, row.index});
                                  }),
              "every value box shows an entry of its field that is in use");
static_assert(std::ranges::all_of(kFigureTable,
                                  [](const FigureRow& row) {
                                      return FindFigureHint(row.field, row.index) != nullptr;
                                  }),
              "every value box has a hint");
static_assert(kFigureHintTable.size() == kFigureTable.size() &&
                  std::ranges::all_of(kFigureHintTable,
                                      [](const FigureHintRow& hint) {
                                          return std::ranges::count_if(
                                                     kFigureTable, [&](const FigureRow& row) {
                                                         return row.field == hint.field &&
                                                                row.index == hint.index;
                                                     }) == 1;
                                      }),
              "every hint belongs to exactly one value box");
static_assert(kControlTable.size() == kControlCount);
static_assert(kOptionButtonTable.size() == kOptionCount);

const std::array<FrameRow, kFrameCount> kFrames = kFrameTable;
const std::array<FigureRow, kFigureRowCount> kFigureRows = kFigureTable;
const std::array<ControlRow, kControlCount> kControls = kControlTable;
const std::array<OptionButtonRow, kOptionCount> kOptionButtons = kOptionButtonTable;

const char* FigureHint(Field field, int index) {
    const FigureHintRow* row = FindFigureHint(field, index);
    return row != nullptr ? row->hint : nullptr;
}

}  // namespace png::app
