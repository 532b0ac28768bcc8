// Every text that printing shows the user, in Italian.
#include "app/printing/window/PrintMessages.h"

#include <QLocale>

namespace png::app {

namespace {

// " sulla stampante "NAME"" where the printer is known.
QString OnPrinter(const QString& printer) {
    return printer.isEmpty() ? QString() : QStringLiteral(" sulla stampante \"%1\"").arg(printer);
}

// " (lavoro N)" where the print service gave the job a number.
QString Job(int job) { return job > 0 ? QStringLiteral(" (lavoro %1)").arg(job) : QString(); }

const QString kCheckQueue = QStringLiteral(" Controllare la coda di stampa prima di ristamparla.");

}  // namespace

QString PrintOutcomeMessage(PrintOutcome outcome, const QString& printer, int job) {
    switch (outcome) {
        case PrintOutcome::kPrinted:
            return {};
        case PrintOutcome::kNoPrinter:
            return QStringLiteral("Nessuna stampante predefinita: impossibile stampare la lista.");
        case PrintOutcome::kRefused:
            return QStringLiteral("Stampa non riuscita: la stampante \"%1\" non accetta lavori.")
                .arg(printer);
        case PrintOutcome::kNoService:
            return QStringLiteral(
                "Il servizio di stampa non è raggiungibile: la lista non è stata stampata.");
        case PrintOutcome::kCannotRender:
            return QStringLiteral(
                "Stampa non riuscita: impossibile preparare le pagine della lista.");
        case PrintOutcome::kNotCreated:
            return QStringLiteral(
                       "Stampa non riuscita: il servizio di stampa ha rifiutato il "
                       "lavoro%1.")
                .arg(OnPrinter(printer));
        case PrintOutcome::kAbandoned:
            return QStringLiteral(
                       "Stampa non riuscita: il servizio di stampa non ha ricevuto "
                       "tutta la lista, e il lavoro %1 è stato tolto dalla coda.")
                .arg(job);
        case PrintOutcome::kIncomplete:
            return QStringLiteral(
                       "Stampa non riuscita: il servizio di stampa si è interrotto "
                       "mentre riceveva la lista, che non verrà stampata. Il lavoro %1 "
                       "è rimasto in coda senza documento.")
                .arg(job);
        case PrintOutcome::kUnconfirmed:
            return QStringLiteral(
                       "Il servizio di stampa ha ricevuto la lista%1 ma non ha "
                       "confermato: potrebbe stamparla comunque.")
                       .arg(Job(job)) +
                   kCheckQueue;
        case PrintOutcome::kLost:
            return QStringLiteral(
                       "Stampa non riuscita: il servizio di stampa ha perso il lavoro "
                       "%1, e la lista non è stata stampata.")
                .arg(job);
        case PrintOutcome::kNotAnswering:
            return QStringLiteral(
                "Il servizio di stampa non risponde: la lista non è stata stampata.");
        case PrintOutcome::kNotAnsweringWhileSending:
            return QStringLiteral(
                       "Il servizio di stampa ha smesso di rispondere mentre riceveva "
                       "la lista%1: potrebbe stamparla comunque.")
                       .arg(Job(job)) +
                   kCheckQueue;
        case PrintOutcome::kBroke:
            return QStringLiteral(
                "Il programma di stampa si è interrotto per un errore: la lista "
                "non è stata stampata.");
        case PrintOutcome::kBrokeWhileSending:
            return QStringLiteral(
                       "Il programma di stampa si è interrotto per un errore mentre "
                       "inviava la lista%1: potrebbe essere stampata comunque.")
                       .arg(Job(job)) +
                   kCheckQueue;
        case PrintOutcome::kCannotStart:
            return QStringLiteral(
                "Impossibile avviare il programma di stampa: la lista non è "
                "stata stampata.");
        case PrintOutcome::kCancelled:
            return QStringLiteral("Stampa annullata: la lista non è stata inviata alla stampante.");
        case PrintOutcome::kWithdrawn:
            return QStringLiteral(
                       "Stampa annullata: il lavoro %1 è stato tolto dalla coda di "
                       "stampa.")
                .arg(job);
        case PrintOutcome::kNotWithdrawn:
            return QStringLiteral(
                       "Troppo tardi per annullare: la lista era già stata consegnata "
                       "alla stampante%1.")
                .arg(Job(job));
        case PrintOutcome::kCancelledWhileSending:
            return QStringLiteral(
                       "Stampa annullata mentre la lista veniva inviata%1: potrebbe "
                       "essere stampata comunque.")
                       .arg(Job(job)) +
                   kCheckQueue;
    }
    return {};
}

bool MayStillPrint(PrintOutcome outcome) {
    return outcome == PrintOutcome::kUnconfirmed ||
           outcome == PrintOutcome::kNotAnsweringWhileSending ||
           outcome == PrintOutcome::kBrokeWhileSending ||
           outcome == PrintOutcome::kCancelledWhileSending;
}

QString PrintDeliveredNote(int pages, int job) {
    const QString count =
        pages == 1 ? QStringLiteral("1 pagina") : QStringLiteral("%1 pagine").arg(pages);
    return QStringLiteral("La lista è stata inviata alla stampante: %1%2.").arg(count, Job(job));
}

QString PrintProgressCancelText() { return QStringLiteral("Annulla"); }

QString PrintProgressPreparing() { return QStringLiteral("Preparazione della stampa…"); }

QString PrintProgressLayout(int done, int lines) {
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    return QStringLiteral("Impaginazione della lista: riga %1 di %2")
        .arg(italian.toString(done), italian.toString(lines));
}

QString PrintProgressPage(int done, int pages) {
    return QStringLiteral("Stampa della lista: pagina %1 di %2").arg(done).arg(pages);
}

QString PrintProgressSending() { return QStringLiteral("Invio della lista alla stampante…"); }

QString CloseDuringPrintQuestion() {
    return QStringLiteral(
        "La lista è ancora in stampa: chiudendo il programma la stampa verrà "
        "annullata.");
}

}  // namespace png::app
