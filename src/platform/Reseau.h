#pragma once

#include <functional>

// Whether the system reports a usable network connection: Qt's network information when the
// system gives it, otherwise any interface that is up, running and not the loopback. Tests replace
// the probe.
bool connexionReseauPresente();
// An empty function puts the system's probe back.
void fixerSondeReseau(std::function<bool()> sonde);
