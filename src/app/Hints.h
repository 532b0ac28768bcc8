// The hints that state a rule's figure, built from their texts (Texts.h) with the figures the
// engine reads from the rules' tables: a rule changed changes its hint.
#pragma once

#include <QString>

#include "app/Texts.h"
#include "sheet/CharacterSheet.h"
#include "sheet/Fields.h"

namespace png::app {

// `text` with each placeholder %1, %2... filled by the fact at that place of `facts`; the facts
// about "its own figure" are about `figure`.
QString FilledHint(const char* text, const Facts& facts, FigureRef figure);

// What `option`'s button does: its hint in kOptionHints with the option's own figures filled in.
QString OptionHint(Option option);

// What a click on the roll-threshold label does: kThresholdTip with the threshold's figures.
QString ThresholdTip();

}  // namespace png::app
