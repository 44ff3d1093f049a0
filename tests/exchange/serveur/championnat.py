"""Routes of the championship match choice: the signed pages of the cascade under /mobile/pxml/
and the match details page (also posted to by the club's identification), and the result page. Each answers the fixture named after the request's value
(championnat_<kind>_<value>.xml), an empty list when there is none, unless the test chose a fixture
for the route; a signed page refuses a request whose signature is wrong with 403."""

import hashlib
import hmac
import re


def installer(route, fixture, fixtures, mot_de_passe):
    def fichier(requete, genre, valeur):
        nom = f"championnat_{genre}_{valeur}.xml"
        if not (re.fullmatch(r"[A-Za-z0-9_-]*", valeur) and (fixtures / nom).is_file()):
            nom = "championnat_vide.xml"
        return 200, fixture(requete, nom)

    def signee(chemin):
        def enregistrer(fonction):
            def verifiee(requete):
                if requete["signature"] != "ok":
                    return 403, b"<html><body>Signature refusee</body></html>"
                return fonction(requete, dict(requete["parametres"]))
            route("/mobile/pxml/" + chemin + ".php")(verifiee)
            return fonction
        return enregistrer

    @signee("xml_organisme")
    def organismes(requete, valeurs):
        return fichier(requete, "organismes", valeurs.get("type", ""))

    @signee("xml_epreuve")
    def epreuves(requete, valeurs):
        return fichier(requete, "epreuves", valeurs.get("organisme", ""))

    @signee("xml_division")
    def divisions(requete, valeurs):
        return fichier(requete, "divisions", valeurs.get("epreuve", ""))

    @signee("xml_result_equ")
    def resultats(requete, valeurs):
        # The pool list of a division, or the matches of the pool its link names.
        if valeurs.get("action") == "poule":
            return fichier(requete, "poules", valeurs.get("D1", ""))
        return fichier(requete, "rencontres", valeurs.get("cx_poule", ""))

    @signee("xml_club_detail")
    def club(requete, valeurs):
        return fichier(requete, "club", valeurs.get("club", ""))

    @route("/sportif/apirencontre/info_rencontre.php")
    def rencontre(requete):
        # GET: the match's details; POST (the club's identification): its control identifier.
        if requete["methode"] == "POST":
            return fichier(requete, "controle", dict(requete["champs"]).get("idrencontre", ""))
        valeurs = dict(requete["parametres"])
        return fichier(requete, "rencontre", valeurs.get("idrencontre", ""))

    @route("/sportif/apirencontre/traitement_rencontre.php")
    def traitement(requete):
        # The result form: accepted only with the ccontrole of its control identifier.
        champs = dict(requete["champs"])
        cle = hashlib.md5(mot_de_passe.encode("cp1252")).hexdigest().encode("ascii")
        attendu = hmac.new(cle, champs.get("idcontrole", "").encode("cp1252"), hashlib.sha1).hexdigest()
        if not hmac.compare_digest(champs.get("ccontrole", ""), attendu):
            return 200, b"<html><body>&lt;traitement&gt;0&lt;/traitement&gt;&lt;erreur&gt;ccontrole&lt;/erreur&gt;</body></html>"
        return fichier(requete, "traitement", "accepte")
