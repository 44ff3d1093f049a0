#!/usr/bin/python3
"""Hostile stand-in for the federation's FTP server, started by the exchange tests on 127.0.0.1.

A few lines of FTP over plain sockets, enough for the program's upload: it greets, takes any login,
answers TYPE, PWD, CWD, EPSV, PASV, STOR and SIZE, and misbehaves as its fault says. It prints one
JSON line {"port": N} once it listens, then reads one JSON command a line on its standard input and
answers each with one JSON line; it stops when its standard input closes. Commands:

  {"commande": "panne", "panne": P, ...} -> {} the fault of the next connections:
        "aucune"               none: the file read whole, then answered
        "muet_apres_connexion" nothing answered once the login and the folder's name (PWD) are
                               answered, the connection done
        "donnees_sourdes"      the passive reply names a port whose connections are never answered
                               (a listening socket whose queue is already full, as a firewall that
                               drops them)
        "donnees_refusees"     the passive reply names a port where nothing listens
        "sans_reponse_finale"  the file is read whole, its connection closed, no final reply ever
        "sans_reponse_stor"    the data connection taken, STOR never answered
        "arret_lecture"        "octets" bytes of the file read, then nothing more read nor answered;
                               with "reprise", the reading goes on that many seconds after it stopped
        "reinitialisation"     "octets" bytes of the file read (without "octets", the whole file and
                               its end), then, after "pause" seconds when given (the program busy,
                               its system taking what comes), the data connection reset (a close
                               with no linger, the bytes its system holds dropped), then "226" all
                               the same; with "reponse_avant", the reply sent before the reset
        "relais"               the passive reply names a relay in the data path: it takes the whole
                               file and its end from the client, passes the first "octets" bytes
                               on to the server, whose connection it then ends normally, and dies
        "quit_muet"            the file read whole and answered, QUIT never answered
        "demi_fermeture"       the sending side of the data connection shut at once, the file read
                               whole all the same, then answered
      with, for any of them:
        "reponse"   the final reply in place of "226 Fichier reçu." (lines joined by "\\r\\n" for a
                    reply of several lines)
        "avec_150"  true: the final reply sent with the "150" in one piece, nothing answered after
        "taille"    the reply to SIZE in place of "213 N" (N: the bytes the server kept of the last
                    file, those read before its end or its reset)
        "debit"     the bytes read a second from the data connection (as fast as they come when 0 or
                    absent), whose receive buffer is then a few kilobytes so that the client's system
                    sees the pace (as it is when "octets" is given)
        "tampon"    that buffer's size in bytes instead (0: the system's own; -1 or absent: as said)
  {"commande": "recu"}   -> {"octets": N, "port": P, "fin_lecture": T, "lus": L, "fin": F,
        "quit": Q} the bytes of the last file read to its end (-1 when none), the port of the last
        passive reply (0 when none), when the last bytes of the file were read or the reading
        stopped, in milliseconds of the system's monotonic clock (-1 before), the bytes read on the
        last data connection, how the client ended it: "normale" (end of file), "reinitialisee"
        (reset), "" (not yet), and whether the client said QUIT
"""

import json
import socket
import struct
import sys
import threading
import time

from ports import port_sourd

ETAT = {"panne": {"panne": "aucune"}, "octets": -1, "port": 0, "fin_lecture": -1, "lus": 0, "fin": "",
        "quit": False}
VERROU = threading.Lock()
SANS_LINGER = struct.pack("ii", 1, 0)


def port_libre():
    libre = socket.socket()
    libre.bind(("127.0.0.1", 0))
    port = libre.getsockname()[1]
    libre.close()
    return port


def relais(port_serveur, octets):
    """A relay on a port of its own, toward the server's data port: see the fault "relais"."""
    ecoute = socket.socket()
    ecoute.bind(("127.0.0.1", 0))
    ecoute.listen(1)

    def relayer():
        client, _ = ecoute.accept()
        ecoute.close()
        serveur = socket.create_connection(("127.0.0.1", port_serveur))
        passes = 0
        while True:
            morceau = client.recv(65536)
            if not morceau:
                break
            if serveur is not None:
                part = morceau[:octets - passes]
                serveur.sendall(part)
                passes += len(part)
                if passes >= octets:
                    serveur.close()
                    serveur = None
        if serveur is not None:
            serveur.close()
        client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, SANS_LINGER)
        client.close()

    threading.Thread(target=relayer, daemon=True).start()
    return ecoute.getsockname()[1]


class Session:
    def __init__(self, connexion, panne):
        self.connexion = connexion
        self.fichier = connexion.makefile("rb")
        self.panne = panne["panne"]
        self.debit = panne.get("debit", 0)
        self.arret = panne.get("octets", -1) if self.panne in ("arret_lecture", "reinitialisation") else -1
        self.relayes = panne.get("octets", -1) if self.panne == "relais" else -1
        self.reprise = panne.get("reprise", -1)
        self.pause = panne.get("pause", 0)
        self.reponse = panne.get("reponse", "226 Fichier reçu.")
        self.reponse_avant = panne.get("reponse_avant", False)
        self.avec_150 = panne.get("avec_150", False)
        self.taille = panne.get("taille", "")
        self.tampon = panne.get("tampon", -1)
        if self.tampon < 0:
            self.tampon = 4096 if self.debit or self.arret >= 0 else 0
        self.donnees = None  # the passive listening socket
        self.garde = -1  # the bytes kept of the last file

    def dire(self, ligne):
        try:
            self.connexion.sendall((ligne + "\r\n").encode("utf-8"))
        except OSError:
            pass  # the client gone

    def port_passif(self):
        if self.panne == "donnees_sourdes":
            port = port_sourd()
        elif self.panne == "donnees_refusees":
            port = port_libre()
        else:
            self.donnees = socket.socket()
            if self.tampon:
                # Set before listening: the connection taken inherits it, its window with it.
                self.donnees.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, self.tampon)
            self.donnees.bind(("127.0.0.1", 0))
            self.donnees.listen(1)
            port = self.donnees.getsockname()[1]
            if self.panne == "relais":
                port = relais(port, self.relayes)
        with VERROU:
            ETAT["port"] = port
        return port

    def stor(self):
        if self.donnees is None:
            self.dire("425 Pas de connexion de données.")
            return
        canal, _ = self.donnees.accept()
        if self.panne == "sans_reponse_stor":
            threading.Event().wait()
        if self.panne == "demi_fermeture":
            canal.shutdown(socket.SHUT_WR)
        if self.avec_150:
            self.dire("150 Envoyez le fichier.\r\n" + self.reponse)
        else:
            self.dire("150 Envoyez le fichier.")
        octets = self.lire(canal, self.arret)
        self.garde = octets
        if self.panne == "reinitialisation":
            time.sleep(self.pause)
            if self.reponse_avant and not self.avec_150:
                self.dire(self.reponse)
            canal.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, SANS_LINGER)
        elif self.arret >= 0 and self.reprise < 0:
            threading.Event().wait()
        elif self.arret >= 0:
            time.sleep(self.reprise)
            octets += self.lire(canal, -1)
            self.garde = octets
        canal.close()
        with VERROU:
            if ETAT["fin"] == "normale":
                ETAT["octets"] = octets
        if self.panne == "sans_reponse_finale":
            threading.Event().wait()
        if not self.avec_150 and not (self.panne == "reinitialisation" and self.reponse_avant):
            self.dire(self.reponse)

    def lire(self, canal, arret):
        """The file's bytes, at the pace asked, up to the stop asked (-1: none), or to the client's end
        of the connection, which it records."""
        octets = 0
        debut = time.monotonic()
        while arret < 0 or octets < arret:
            taille = 65536 if arret < 0 else min(65536, arret - octets)
            if self.debit:
                taille = min(taille, max(1, self.debit // 20))
            try:
                morceau = canal.recv(taille)
            except ConnectionResetError:
                morceau = None
            with VERROU:
                if not morceau:
                    ETAT["fin"] = "normale" if morceau == b"" else "reinitialisee"
                    break
                ETAT["lus"] += len(morceau)
            octets += len(morceau)
            with VERROU:
                ETAT["fin_lecture"] = round(time.monotonic() * 1000)
            if self.debit:
                time.sleep(max(0.0, debut + octets / self.debit - time.monotonic()))
        return octets

    def size(self):
        if self.taille:
            self.dire(self.taille)
        elif self.garde < 0:
            self.dire("550 Fichier introuvable.")
        else:
            self.dire("213 %d" % self.garde)

    def servir(self):
        try:
            self.dialoguer()
        except ConnectionResetError:
            pass  # the client reset the connection, its reply unread
        self.connexion.close()

    def dialoguer(self):
        self.dire("220 Serveur de la fédération.")
        connecte = False
        for brute in self.fichier:
            ligne = brute.decode("utf-8", "replace").strip()
            commande, _, argument = ligne.partition(" ")
            commande = commande.upper()
            if connecte and self.panne == "muet_apres_connexion":
                continue
            if commande == "USER":
                self.dire("331 Mot de passe ?")
            elif commande == "PASS":
                self.dire("230 Bienvenue.")
            elif commande == "PWD":
                self.dire('257 "/"')
                connecte = True
            elif commande in ("TYPE", "CWD"):
                self.dire("200 D'accord.")
            elif commande == "EPSV":
                self.dire("229 Passif (|||%d|)" % self.port_passif())
            elif commande == "PASV":
                port = self.port_passif()
                self.dire("227 Passif (127,0,0,1,%d,%d)" % (port // 256, port % 256))
            elif commande == "STOR":
                self.stor()
            elif commande == "SIZE":
                self.size()
            elif commande == "QUIT":
                with VERROU:
                    ETAT["quit"] = True
                if self.panne == "quit_muet":
                    continue
                self.dire("221 Au revoir.")
                break
            else:
                self.dire("502 Commande non prise en charge.")


def accepter(ecoute):
    while True:
        connexion, _ = ecoute.accept()
        with VERROU:
            panne = dict(ETAT["panne"])
            ETAT["octets"] = -1
            ETAT["port"] = 0
            ETAT["fin_lecture"] = -1
            ETAT["lus"] = 0
            ETAT["fin"] = ""
            ETAT["quit"] = False
        threading.Thread(target=Session(connexion, panne).servir, daemon=True).start()


def commande(ordre):
    genre = ordre.get("commande")
    if genre == "panne":
        with VERROU:
            ETAT["panne"] = ordre
        return {}
    if genre == "recu":
        with VERROU:
            return {cle: ETAT[cle] for cle in ("octets", "port", "fin_lecture", "lus", "fin", "quit")}
    return {"erreur": "commande inconnue : %s" % genre}


def main():
    ecoute = socket.socket()
    ecoute.bind(("127.0.0.1", 0))
    ecoute.listen(8)
    threading.Thread(target=accepter, args=(ecoute,), daemon=True).start()
    print(json.dumps({"port": ecoute.getsockname()[1]}), flush=True)
    for ligne in sys.stdin:
        if ligne.strip():
            print(json.dumps(commande(json.loads(ligne))), flush=True)


if __name__ == "__main__":
    main()
