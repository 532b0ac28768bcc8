// Every text that printing shows the user, in Italian.
#include "app/printing/PrintMessages.h"

namespace png::app {

namespace {

// " sulla stampante "NAME"" where the printer is known.
QString OnPrinter(const QString& printer) {
    // Returns an empty string for an empty name, so the message's full stop follows its text
    // directly; a name such as Office gives ` sulla stampante "Office"`, inserted before that full
    // stop.
    return printer.isEmpty() ? QString() : QStringLiteral(" sulla stampante \"%1\"").arg(printer);
}

// Appended only to the three outcomes that MayStillPrint() names, where the document may have
// reached the queue anyway.
const QString kCheckQueue = QStringLiteral(" Controllare la coda di stampa prima di ristamparla.");

}  // namespace

// An empty result means there is nothing to report: kPrinted and any unlisted value give one. The
// printer name appears only in the refusal and the open, page and send failures; the other
// messages ignore it.
QString PrintOutcomeMessage(PrintOutcome outcome, const QString& printer) {
    switch (outcome) {
        case PrintOutcome::kPrinted:
            return {};
        case PrintOutcome::kNoPrinter:
            return QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista.");
        case PrintOutcome::kRefused:
            // Puts `printer` between the quotes as given, not through OnPrinter(), so the name is
            // part of the sentence itself.
            return QStringLiteral("Stampa non riuscita: la stampante \"%1\" non accetta lavori.")
                .arg(printer);
        case PrintOutcome::kCannotOpen:
            return QStringLiteral("Stampa non riuscita: impossibile aprire il documento%1.")
                .arg(OnPrinter(printer));
        case PrintOutcome::kCannotTurnPage:
            return QStringLiteral(
                       "Stampa non riuscita: impossibile passare alla pagina successiva%1.")
                .arg(OnPrinter(printer));
        case PrintOutcome::kCannotSend:
            return QStringLiteral("Stampa non riuscita: impossibile inviare il documento%1.")
                .arg(OnPrinter(printer));
        case PrintOutcome::kNotAnswering:
            return QStringLiteral(
                "Il servizio di stampa non risponde: la lista non è stata stampata.");
        case PrintOutcome::kNotAnsweringWhileSending:
            return QStringLiteral(
                       "Il servizio di stampa ha smesso di rispondere mentre riceveva "
                       "la lista: potrebbe stamparla comunque.") +
                   kCheckQueue;
        case PrintOutcome::kBroke:
            return QStringLiteral(
                "Il programma di stampa si è interrotto per un errore: la lista "
                "non è stata stampata.");
        case PrintOutcome::kBrokeWhileSending:
            return QStringLiteral(
                       "Il programma di stampa si è interrotto per un errore mentre "
                       "inviava la lista: potrebbe essere stampata comunque.") +
                   kCheckQueue;
        case PrintOutcome::kCannotStart:
            return QStringLiteral(
                "Impossibile avviare il programma di stampa: la lista non è "
                "stata stampata.");
        case PrintOutcome::kCancelled:
            return QStringLiteral("Stampa annullata: la lista non è stata inviata alla stampante.");
        case PrintOutcome::kWithdrawn:
            return QStringLiteral(
                "Stampa annullata: il lavoro è stato tolto dalla coda di stampa.");
        case PrintOutcome::kNotWithdrawn:
            return QStringLiteral(
                "Troppo tardi per annullare: la lista era già stata consegnata "
                "alla stampante.");
        case PrintOutcome::kCancelledWhileSending:
            return QStringLiteral(
                       "Stampa annullata mentre la lista veniva inviata: potrebbe "
                       "essere stampata comunque.") +
                   kCheckQueue;
    }
    // Reached only with a value that no case above matches.
    return {};
}

// True exactly for the outcomes where sending stopped partway; each of their messages ends with
// kCheckQueue, so callers can treat the job as possibly still queued.
bool MayStillPrint(PrintOutcome outcome) {
    return outcome == PrintOutcome::kNotAnsweringWhileSending ||
           outcome == PrintOutcome::kBrokeWhileSending ||
           outcome == PrintOutcome::kCancelledWhileSending;
}

// Label of the progress dialog's button that stops the print.
QString PrintProgressCancelText() { return QStringLiteral("Annulla"); }

QString PrintProgressPreparing() { return QStringLiteral("Preparazione della stampa…"); }

// Takes the counts as given; for example, done 2 and pages 5 give "pagina 2 di 5". Nothing checks
// that `done` stays within `pages`.
QString PrintProgressPage(int done, int pages) {
    return QStringLiteral("Stampa della lista: pagina %1 di %2").arg(done).arg(pages);
}

QString PrintProgressSending() { return QStringLiteral("Invio della lista alla stampante…"); }

// Asked when the window closes while a print runs; CloseDuringPrintGoOn() and
// CloseDuringPrintKeep() label its two answers.
QString CloseDuringPrintQuestion() {
    return QStringLiteral(
        "La lista è ancora in stampa: chiudendo il programma la stampa verrà "
        "interrotta.");
}

QString CloseDuringPrintGoOn() { return QStringLiteral("Chiudi"); }

// The same word as PrintProgressCancelText(), but here it cancels the closing, so the program
// stays open and the print goes on.
QString CloseDuringPrintKeep() { return QStringLiteral("Annulla"); }

}  // namespace png::app
