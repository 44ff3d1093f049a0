#include "platform/Horloge.h"

#include <QRandomGenerator>

#include <chrono>

namespace {

std::function<QDateTime()> g_horloge;
std::function<quint32()> g_compteur;
QRandomGenerator g_hasard(1);

} // namespace

QDateTime maintenant() {
    return g_horloge ? g_horloge() : QDateTime::currentDateTime();
}

void fixerHorloge(std::function<QDateTime()> horloge) {
    g_horloge = std::move(horloge);
}

quint32 compteurMillisecondes() {
    // The monotonic clock's milliseconds since its reference, cut to 32 bits as the tick count is.
    using namespace std::chrono;
    return g_compteur ? g_compteur()
                      : quint32(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void fixerCompteurMillisecondes(std::function<quint32()> compteur) {
    g_compteur = std::move(compteur);
}

void initialiserHasard(quint32 graine) {
    g_hasard.seed(graine);
}

int hasard(int borne) {
    return borne <= 0 ? 0 : static_cast<int>(g_hasard.bounded(borne));
}
