#pragma once

#include "exchange/ReglagesEchange.h"
#include "exchange/Transport.h"

#include <curl/curl.h>

#include <optional>

// One curl handle that the HTTP client and the FTP client prepare and run to its end on the thread
// that calls executer() (the window's for HTTP, the upload's worker for FTP): every time-out the
// library applies from the settings, the watch called about every 50 ms (false from it ends the
// transfer as cancelled), the transport's own message on failure. Kept for the run, so are its
// cookies.
class TransfertCurl {
public:
    // Who gives up a silent server: the library (its low-speed check, which averages over seconds and
    // sees only what it handed to the system, and its reply time-out), or the client, which ends the
    // transfer through its callbacks when nothing moved for the silence time-out or a reply did not
    // come within the reply time-out, the library then bounding a reply only by the whole exchange's
    // time-out.
    enum class Silence { Bibliotheque, Client };

    TransfertCurl();
    ~TransfertCurl();
    TransfertCurl(const TransfertCurl&) = delete;
    TransfertCurl& operator=(const TransfertCurl&) = delete;

    CURL* facile() const { return m_facile; }
    // Runs the transfer prepared on facile() within those time-outs; nothing when it ended well.
    std::optional<EchecReseau> executer(VeilleTransfert& veille, const DelaisEchange& delais,
                                        Silence silence = Silence::Bibliotheque);
    // Of the last transfer: the library's code (CURLE_OK when it ended well or was never run);
    // whether it lasted the whole exchange's time-out; whether it got past its connection (the
    // library called back before its request: for FTP, the greeting and the login done).
    CURLcode dernierCode() const { return m_code; }
    bool delaiTotalAtteint() const { return m_delaiTotalAtteint; }
    bool connexionOuverte() const { return m_connexionOuverte; }

private:
    CURL* m_facile = nullptr;
    CURLM* m_multi = nullptr;
    CURLcode m_code = CURLE_OK;
    bool m_connexionOuverte = false;
    bool m_delaiTotalAtteint = false;
    char m_erreur[CURL_ERROR_SIZE] = {};
};
