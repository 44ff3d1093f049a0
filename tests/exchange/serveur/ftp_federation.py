#!/usr/bin/python3
"""Stand-in for the federation's FTP server, started by the exchange tests on 127.0.0.1.

Needs Debian's python3-pyftpdlib (hence /usr/bin/python3). One account: the user and password
given by VOREN_FEDERATION_UTILISATEURFTP and VOREN_FEDERATION_MOTDEPASSEFTP, else the program's
default; it logs into a fresh folder. It prints one JSON line {"port": N} once it listens, then reads
one JSON command a line on its standard input and answers each with one JSON line; it stops when its
standard input closes. Commands:

  {"commande": "recus"}    -> {"dossier": D, "recus": [name, ...], "incomplets": [name, ...],
                               "passif": true/false (the client asked PASV or EPSV),
                               "actif": true/false (the client asked PORT or EPRT)}
  {"commande": "oublier"}  empties the folder and the records, removes the fault
  {"commande": "panne", "panne": P, ...} one fault until the next: "login" (every login refused),
        "stor" (every STOR refused), "quota" (every STOR refused as over the account's quota),
        "refus" (every STOR refused with the reply "reponse"), "lent" (the data channel reads "octets" bytes a second),
        "coupure" (both connections closed once "octets" bytes were read, a kilobyte a read, while the
        client still hands over any file of more than about 40 KB), "aucune"
"""

import json
import os
import shutil
import socket
import sys
import tempfile
import threading

from pyftpdlib.authorizers import AuthenticationFailed, DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, PassiveDTP, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer

COMPTE = "kzw-pastorela"
UTILISATEUR = os.environ.get("VOREN_FEDERATION_UTILISATEURFTP", COMPTE)
MOT_DE_PASSE = os.environ.get("VOREN_FEDERATION_MOTDEPASSEFTP", COMPTE)


class Etat:
    def __init__(self):
        self.verrou = threading.Lock()
        self.dossier = tempfile.mkdtemp(prefix="voren-ftp-")
        self.oublier()

    def oublier(self):
        with self.verrou:
            for nom in os.listdir(self.dossier):
                os.remove(os.path.join(self.dossier, nom))
            self.recus, self.incomplets = [], []
            self.passif = self.actif = False
            self.panne = {"panne": "aucune"}


ETAT = Etat()


def panne():
    with ETAT.verrou:
        return dict(ETAT.panne)


class Autorisation(DummyAuthorizer):
    def validate_authentication(self, utilisateur, mot_de_passe, gestionnaire):
        if panne()["panne"] == "login":
            raise AuthenticationFailed("Connexion refusée.")
        super().validate_authentication(utilisateur, mot_de_passe, gestionnaire)


class CanalDonnees(ThrottledDTPHandler):
    def __init__(self, sock, canal_commandes):
        p = panne()
        self.read_limit = p.get("octets", 0) if p["panne"] == "lent" else 0
        self.coupure = p.get("octets", 0) if p["panne"] == "coupure" else 0
        super().__init__(sock, canal_commandes)
        if self.coupure:
            # A kilobyte a read: the close leaves part of any larger file unread, and so resets the
            # data connection, however fast the file came.
            self.ac_in_buffer_size = 1024

    def handle_read_event(self):
        super().handle_read_event()
        if self.coupure and self.tot_bytes_received >= self.coupure and not self._closed:
            canal = self.cmd_channel
            self.close()
            canal.close()


class EcouteDonnees(PassiveDTP):
    def listen(self, attente):
        if panne()["panne"] == "coupure":
            # A small receive buffer, set before listening (the connection taken inherits it, its
            # window with it): with the client's own small send buffer, the systems hold about 40 KB
            # at most, so that a larger file is still being handed over when the cut comes, however
            # busy the machine.
            self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        super().listen(attente)


class Gestionnaire(FTPHandler):
    dtp_handler = CanalDonnees
    passive_dtp = EcouteDonnees

    def ftp_PASV(self, ligne):
        with ETAT.verrou:
            ETAT.passif = True
        return super().ftp_PASV(ligne)

    def ftp_EPSV(self, ligne):
        with ETAT.verrou:
            ETAT.passif = True
        return super().ftp_EPSV(ligne)

    def ftp_PORT(self, ligne):
        with ETAT.verrou:
            ETAT.actif = True
        return super().ftp_PORT(ligne)

    def ftp_EPRT(self, ligne):
        with ETAT.verrou:
            ETAT.actif = True
        return super().ftp_EPRT(ligne)

    def ftp_STOR(self, fichier, mode="w"):
        if panne()["panne"] == "stor":
            self.respond("553 Stockage refusé.")
            return
        if panne()["panne"] == "quota":
            self.respond("552 quota dépassé")
            return
        if panne()["panne"] == "refus":
            self.respond(panne()["reponse"])
            return
        return super().ftp_STOR(fichier, mode)

    def on_file_received(self, fichier):
        with ETAT.verrou:
            ETAT.recus.append(os.path.basename(fichier))

    def on_incomplete_file_received(self, fichier):
        with ETAT.verrou:
            ETAT.incomplets.append(os.path.basename(fichier))
        os.remove(fichier)


def commande(ordre):
    genre = ordre.get("commande")
    if genre == "recus":
        with ETAT.verrou:
            return {"dossier": ETAT.dossier, "recus": ETAT.recus, "incomplets": ETAT.incomplets,
                    "passif": ETAT.passif, "actif": ETAT.actif}
    if genre == "oublier":
        ETAT.oublier()
        return {}
    if genre == "panne":
        with ETAT.verrou:
            ETAT.panne = ordre
        return {}
    return {"erreur": "commande inconnue : %s" % genre}


def main():
    autorisation = Autorisation()
    autorisation.add_user(UTILISATEUR, MOT_DE_PASSE, ETAT.dossier, perm="elradfmw")
    Gestionnaire.authorizer = autorisation
    Gestionnaire.passive_ports = None
    serveur = FTPServer(("127.0.0.1", 0), Gestionnaire)
    threading.Thread(target=serveur.serve_forever, kwargs={"handle_exit": False}, daemon=True).start()
    print(json.dumps({"port": serveur.address[1]}), flush=True)
    for ligne in sys.stdin:
        if ligne.strip():
            print(json.dumps(commande(json.loads(ligne))), flush=True)
    serveur.close_all()
    shutil.rmtree(ETAT.dossier, ignore_errors=True)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
