#include "platform/Horloge.h"

#include <QRandomGenerator>

namespace {

std::function<QDateTime()> g_horloge;
QRandomGenerator g_hasard(1);

} // namespace

QDateTime maintenant() {
    return g_horloge ? g_horloge() : QDateTime::currentDateTime();
}

void fixerHorloge(std::function<QDateTime()> horloge) {
    g_horloge = std::move(horloge);
}

void initialiserHasard(quint32 graine) {
    g_hasard.seed(graine);
}

int hasard(int borne) {
    return borne <= 0 ? 0 : static_cast<int>(g_hasard.bounded(borne));
}
