#!/usr/bin/env python3
"""Stand-in for the federation's web server, started by the exchange tests on 127.0.0.1.

It prints one JSON line {"port": N} once it listens, then reads one JSON command a line on its
standard input and answers each with one JSON line on its standard output; it stops when its
standard input closes. Commands:

  {"commande": "journal"}                          -> {"journal": [request, ...]} in arrival order
  {"commande": "oublier"}                          empties the journal, the fixtures and the faults
  {"commande": "fixture", "route": R, "fichier": F} answers route R from fixtures/F (a path without
        a route of its own then answers that file as it is)
  {"commande": "panne", "route": R, "panne": P, ...} a fault on route R (any path, routed or not):
        "statut" (with "statut": code), "non_xml", "tronquee", "fermee",
        "attente" (with "secondes": s, then the normal answer), "sans_fin" (a body that never
        ends), "goutte" (a body of one byte every fifth of a second, for "secondes": s or for
        ever), "corps" (answers "corps", a Latin-1 text, whatever was asked), "aucune" (removes it)
  {"commande": "licencies", "nombre": N}           -> {"octets": size}; the licence page answers
        every club with N generated licensees of club 08950012 (a large answer, ISO-8859-1)
  {"commande": "sourd"}                            -> {"port": N}, a port of 127.0.0.1 that never
        takes a connection: the client's attempt waits for an answer until it gives up

Each request is recorded as: methode, chemin, requete (the raw query), parametres (query pairs in
order), entetes (pairs in order), corps (the raw body as Latin-1 text), champs (form fields of the
body in order), cookies (received), cookie_donne (the session cookie the answer set when the request had none of this
server's),
and under /mobile/pxml/ signature ("ok" or why it is wrong; other pages than the initialisation
also need a serie that an initialisation accepted).

A route is a function registered with @route(path) that gets the request record and answers
(status, body bytes); fixture(record, default) reads the fixture chosen for the route.
"""

import hashlib
import hmac
import json
import os
import re
import secrets
import socket
import sys
import threading
import time
from http.cookies import SimpleCookie
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path
from urllib.parse import parse_qsl, urlsplit

from ports import port_sourd

FIXTURES = Path(__file__).resolve().parent / "fixtures"
# The values the program sends unless its settings say otherwise; the tests may pass others.
MOT_DE_PASSE = os.environ.get("VOREN_FEDERATION_MOTDEPASSESERVICE", "QoMuW7TRk3")
IDENTIFIANT = os.environ.get("VOREN_FEDERATION_IDENTIFIANTAPPLICATION", "KQ774")
COOKIE = "VORENSESSION"

ROUTES = {}


def route(chemin):
    def enregistrer(fonction):
        ROUTES[chemin] = fonction
        return fonction
    return enregistrer


class Etat:
    def __init__(self):
        self.verrou = threading.Lock()
        self.journal = []
        self.fixtures = {}  # route -> fixture file
        self.generee = None  # the generated licence answer, when one was asked for
        self.pannes = {}  # route -> fault command
        self.series = set()  # the series an initialisation accepted
        self.cookies = set()  # the session cookies given

    def oublier(self):
        with self.verrou:
            self.journal, self.fixtures, self.pannes, self.generee = [], {}, {}, None
            self.series, self.cookies = set(), set()


ETAT = Etat()


def fixture(requete, defaut):
    with ETAT.verrou:
        nom = ETAT.fixtures.get(requete["chemin"], defaut)
    return (FIXTURES / nom).read_bytes()


def signature(requete, serie_acceptee):
    """Why the request's signature is wrong, or "ok"."""
    valeurs = dict(requete["parametres"])
    serie, tm, tmc = valeurs.get("serie", ""), valeurs.get("tm", ""), valeurs.get("tmc", "")
    if not re.fullmatch(r"[A-Z]{15}", serie):
        return "serie"
    if serie_acceptee and serie not in ETAT.series:
        return "serie inconnue"
    if not re.fullmatch(r"[0-9]{17}", tm):
        return "tm"
    cle = hashlib.md5(MOT_DE_PASSE.encode("cp1252")).hexdigest().lower().encode("ascii")
    if not hmac.compare_digest(tmc, hmac.new(cle, tm.encode("ascii"), hashlib.sha1).hexdigest()):
        return "tmc"
    if valeurs.get("id") != IDENTIFIANT:
        return "id"
    return "ok"


ROUTE_INITIALISATION = "/mobile/pxml/xml_initialisation.php"


@route(ROUTE_INITIALISATION)
def initialisation(requete):
    if requete["signature"] != "ok":
        return 200, (FIXTURES / "initialisation_refusee.xml").read_bytes()
    corps = fixture(requete, "initialisation_acceptee.xml")
    with ETAT.verrou:
        ETAT.series.add(dict(requete["parametres"])["serie"])
    return 200, corps


ROUTE_LICENCES = "/recherchelicence/recup_licence.php"
ROUTE_CLUBS = "/rechercheclub/recup_club.php"


@route(ROUTE_LICENCES)
def licences(requete):
    """The licensees of the club in the form field "club": the fixture chosen for the route, else
    licences_<club>.xml, else "erreur4" as the page answers a club it does not know."""
    with ETAT.verrou:
        choisie = ETAT.fixtures.get(requete["chemin"])
        generee = ETAT.generee
    if choisie:
        return 200, (FIXTURES / choisie).read_bytes()
    if generee is not None:
        return 200, generee
    champs = dict(requete["champs"])
    if "licence" in champs:
        return 200, licencie(champs["licence"])
    club = champs.get("club", "")
    fichier = FIXTURES / f"licences_{club}.xml"
    if re.fullmatch(r"[0-9A-Za-z]{1,8}", club) and fichier.is_file():
        return 200, fichier.read_bytes()
    return 200, b"erreur4"


def licencies_generes(nombre):
    """An answer of that many licensees, each with the seventeen values the page gives."""
    licencies = (
        f"<licence><idlicence>{400000 + n}</idlicence><nom>DUPONT-{n}</nom><prenom>J\xe9r\xf4me</prenom>"
        f"<nolicence>{9500000 + n}</nolicence><type>T</type><catsportive>S</catsportive><cat>V1</cat>"
        "<sexe>M</sexe><numclub>08950012</numclub><nomclub>A.S. Saint-Pierre</nomclub>"
        "<validation>01/09/2024</validation><point>1234</point><natio>F</natio><mutation></mutation>"
        "<echelon>N</echelon><place>123</place><mensuel>1240.5</mensuel></licence>"
        for n in range(nombre)
    )
    return ('<?xml version="1.0" encoding="ISO-8859-1"?>\n<liste>' + "".join(licencies) + "</liste>").encode(
        "latin-1")


def licencie(licence):
    """The one licensee of a licence number: licence_<licence>.xml, else a list without licensee."""
    fichier = FIXTURES / f"licence_{licence}.xml"
    if re.fullmatch(r"[0-9A-Za-z]{1,12}", licence) and fichier.is_file():
        return fichier.read_bytes()
    return (FIXTURES / "licences_sans_licencie.xml").read_bytes()


@route(ROUTE_CLUBS)
def clubs(requete):
    """The clubs found: the fixture chosen for the route, else clubs.xml, whatever was asked."""
    return 200, fixture(requete, "clubs.xml")


class Requete(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *arguments):
        pass

    def do_GET(self):
        self.traiter()

    def do_POST(self):
        self.traiter()

    def enregistrement(self):
        morceaux = urlsplit(self.path)
        longueur = int(self.headers.get("Content-Length") or 0)
        corps = self.rfile.read(longueur) if longueur else b""
        champs = []
        if "application/x-www-form-urlencoded" in (self.headers.get("Content-Type") or ""):
            champs = parse_qsl(corps.decode("ascii", "replace"), keep_blank_values=True, encoding="cp1252")
        cookies = SimpleCookie(self.headers.get("Cookie") or "")
        requete = {
            "methode": self.command,
            "chemin": morceaux.path,
            "requete": morceaux.query,
            "parametres": parse_qsl(morceaux.query, keep_blank_values=True),
            "entetes": list(self.headers.items()),
            "corps": corps.decode("latin-1"),
            "champs": champs,
            "cookies": {nom: morceau.value for nom, morceau in cookies.items()},
        }
        if requete["chemin"].startswith("/mobile/pxml/"):
            requete["signature"] = signature(requete, requete["chemin"] != ROUTE_INITIALISATION)
        return requete

    def traiter(self):
        self.requete = requete = self.enregistrement()
        with ETAT.verrou:
            ETAT.journal.append(requete)
            panne = dict(ETAT.pannes.get(requete["chemin"], {}))
        genre = panne.get("panne")
        if genre == "fermee":
            self.fermer()
            return
        if genre == "attente":
            time.sleep(float(panne.get("secondes", 60)))
        if genre == "statut":
            self.repondre(int(panne.get("statut", 500)), b"<html><body>Erreur</body></html>", "text/html")
            return
        if genre == "sans_fin":
            self.sans_fin()
            return
        if genre == "goutte":
            self.goutte(float(panne.get("secondes", 0)))
            return
        if genre == "corps":
            self.repondre(200, panne.get("corps", "").encode("latin-1"), "text/xml")
            return
        if genre == "non_xml":
            self.repondre(200, b"<html><body><p>Page d'erreur<br></body></html>", "text/html")
            return
        gestionnaire = ROUTES.get(requete["chemin"])
        with ETAT.verrou:
            statique = ETAT.fixtures.get(requete["chemin"])
        if gestionnaire is None and statique is None:
            self.repondre(404, b"<html><body>Introuvable</body></html>", "text/html")
            return
        statut, corps = gestionnaire(requete) if gestionnaire else (200, (FIXTURES / statique).read_bytes())
        if genre == "tronquee":
            self.repondre(statut, corps[: len(corps) // 2], "text/xml", longueur=len(corps))
            self.fermer()
            return
        self.repondre(statut, corps, "text/xml")

    def repondre(self, statut, corps, type_contenu, longueur=None):
        self.send_response(statut)
        self.send_header("Content-Type", type_contenu)
        self.send_header("Content-Length", str(len(corps) if longueur is None else longueur))
        with ETAT.verrou:
            connu = self.requete["cookies"].get(COOKIE) in ETAT.cookies
            if not connu:
                self.requete["cookie_donne"] = secrets.token_hex(8)
                ETAT.cookies.add(self.requete["cookie_donne"])
        if not connu:
            self.send_header("Set-Cookie", f"{COOKIE}={self.requete['cookie_donne']}; Path=/")
        self.end_headers()
        self.wfile.write(corps)
        self.wfile.flush()

    def sans_fin(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.end_headers()
        self.close_connection = True
        morceau = b"<liste>" + b" " * (1 << 20)
        try:
            while True:
                self.wfile.write(morceau)
        except OSError:
            pass

    def goutte(self, secondes):
        """Never silent for long, never done: a client gives up only at an overall deadline."""
        self.send_response(200)
        self.send_header("Content-Type", "text/xml")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        fin = time.monotonic() + secondes if secondes > 0 else None
        try:
            self.wfile.write(b"<liste>")
            while fin is None or time.monotonic() < fin:
                time.sleep(0.2)
                self.wfile.write(b" ")
                self.wfile.flush()
        except OSError:
            pass

    def fermer(self):
        self.close_connection = True
        try:
            self.connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def commande(ordre):
    nom = ordre.get("commande")
    if nom == "sourd":
        return {"port": port_sourd()}
    if nom == "journal":
        with ETAT.verrou:
            return {"journal": list(ETAT.journal)}
    if nom == "licencies":
        generee = licencies_generes(int(ordre["nombre"]))
        with ETAT.verrou:
            ETAT.generee = generee
        return {"octets": len(generee)}
    if nom == "oublier":
        ETAT.oublier()
    elif nom == "fixture":
        if not (FIXTURES / ordre["fichier"]).is_file():
            return {"erreur": "fixture absente : " + ordre["fichier"]}
        with ETAT.verrou:
            ETAT.fixtures[ordre["route"]] = ordre["fichier"]
    elif nom == "panne":
        with ETAT.verrou:
            if ordre["panne"] == "aucune":
                ETAT.pannes.pop(ordre["route"], None)
            else:
                ETAT.pannes[ordre["route"]] = ordre
    else:
        return {"erreur": "commande inconnue : " + str(nom)}
    return {"ok": True}


class Serveur(ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, requete, adresse):
        pass  # a client that gave up before the answer (the stall fault) is no error of ours


import championnat  # noqa: E402  the championship match choice's routes

championnat.installer(route, fixture, FIXTURES, MOT_DE_PASSE)


def main():
    serveur = Serveur(("127.0.0.1", 0), Requete)
    threading.Thread(target=serveur.serve_forever, daemon=True).start()
    print(json.dumps({"port": serveur.server_address[1]}), flush=True)
    for ligne in sys.stdin:
        if ligne.strip():
            print(json.dumps(commande(json.loads(ligne))), flush=True)
    serveur.shutdown()


if __name__ == "__main__":
    main()
